import QtQuick
import Pelorin

FormDialog {
    title: "Register"
    actions: BarButton { objectName: "bLogin"; text: "Log in" }
    spacing: Theme.gutter

    Gap { visible: !Theme.sideways; height: 48 }
    Badge { anchors.horizontalCenter: parent.horizontalCenter; icon: "person-plus-fill" }
    Paragraph { centered: true; size: 19; strong: true; tone: "text"; text: "Put your boat on the map" }
    Paragraph { centered: true; text: "Choose how to create your Quendrix account." }
    Cells {
        stacked: !Theme.sideways

        Button { objectName: "bLoginGoogle"; kind: "tonal"; icon: "google"; text: "Continue with Google" }
        Button { objectName: "bRegisterEmail"; icon: "envelope"; text: "Register with e-mail" }
    }
}
