import QtQuick
import Pelorin

FormDialog {
    id: dialog

    property var lines: [] // each has a `label` and a `value`

    title: "User statistics"
    spacing: 0

    Repeater {
        model: dialog.lines

        ValueRow { caption: modelData.label; text: modelData.value }
    }
}
