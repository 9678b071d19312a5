import QtQuick
import Pelorin

// The one-line input that the app lays over an EntryLabel.
TextInput {
    property real inset: 0
    property bool password: false
    property string keyboard // "email", "number" or empty
    property string returnKey // "go", "search", "next", "done" or empty

    anchors { fill: parent; leftMargin: inset }
    clip: true
    color: Theme.entry
    selectionColor: Theme.action
    selectedTextColor: Theme.light
    font.family: "Inter"
    font.pixelSize: 18
    font.hintingPreference: Font.PreferNoHinting
    verticalAlignment: TextInput.AlignVCenter
    selectByMouse: true
    echoMode: password ? TextInput.Password : TextInput.Normal
    passwordCharacter: "•"
    inputMethodHints: password ? Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        : keyboard === "email" ? Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        : keyboard === "number" ? Qt.ImhDigitsOnly : Qt.ImhNone
    EnterKey.type: ({ go: Qt.EnterKeyGo, search: Qt.EnterKeySearch, next: Qt.EnterKeyNext, done: Qt.EnterKeyDone })[returnKey]
        ?? Qt.EnterKeyDefault

    Accessible.role: Accessible.EditableText
    Accessible.name: parent?.placeholder ?? ""
    Accessible.passwordEdit: password

    Rectangle { anchors.fill: parent; z: -1; color: Theme.card }
    Label {
        anchors.fill: parent
        z: -1
        visible: parent.displayText === ""
        text: parent.Accessible.name
        tone: "pale"
    }
}
