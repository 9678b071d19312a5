import QtQuick
import Pelorin

NoticeDialog {
    title: "Registering your boat"
    text: "This takes only a moment."

    BusyMark { objectName: "loadingClip"; anchors.horizontalCenter: parent.horizontalCenter }
}
