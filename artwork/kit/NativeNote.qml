import QtQuick
import Pelorin

// The input of several lines that the app lays over an anchor. The anchor clips it: it moves up to keep
// the caret in sight.
TextEdit {
    property real inset: 0
    property bool password: false // a note is never masked
    property string keyboard
    property string returnKey

    readonly property real room: parent?.height ?? 0

    x: inset
    y: Math.min(0, room - cursorRectangle.y - cursorRectangle.height)
    width: (parent?.width ?? 0) - inset
    height: Math.max(room, contentHeight)
    color: Theme.entry
    selectionColor: Theme.action
    selectedTextColor: Theme.light
    font.family: "Inter"
    font.pixelSize: 18
    font.hintingPreference: Font.PreferNoHinting
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    selectByMouse: true
    EnterKey.type: returnKey === "go" ? Qt.EnterKeyGo : Qt.EnterKeyDefault

    Accessible.role: Accessible.EditableText
    Accessible.name: "Note"

    Rectangle { anchors.fill: parent; z: -1; color: Theme.card }
}
