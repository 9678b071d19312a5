import QtQuick
import Pelorin

// The text of an entry while nobody types. The app lays a NativeField over it, from `inset` on.
Label {
    id: label

    property real inset: 0
    property string placeholder

    height: 40
    leftPadding: inset
    size: 18
    tone: "entry"

    Label {
        anchors { fill: parent; leftMargin: label.inset }
        visible: label.text === ""
        text: label.placeholder
        tone: "pale"
    }
}
