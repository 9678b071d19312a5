import QtQuick
import Pelorin

// A button with a label and, if wanted, an icon before it.
Control {
    id: button

    // On a panel "filled", "tonal", "danger" or "text"; on the stage also "glass" and "stop".
    property string kind: "filled"
    property string icon
    property alias labelName: label.objectName

    readonly property var look: ({
        filled: { ground: Theme.action, ink: Theme.light },
        tonal: { ground: Theme.card, ink: Theme.accent },
        danger: { ground: Theme.card, ink: Theme.night ? Theme.error : Qt.darker(Theme.error, 1.05) },
        text: { ground: "transparent", ink: Theme.accent },
        glass: { ground: Theme.glass, ink: Theme.light },
        stop: { ground: Theme.danger, ink: Theme.light }
    })[kind]

    height: kind === "text" ? Theme.reach : 48
    flashColor: look.ink
    Accessible.name: label.text

    Box { anchors.fill: parent; radius: button.radius; color: button.look.ground }
    Icon {
        x: label.x + (label.width - label.contentWidth) / 2 - width - Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        name: button.icon
        size: 18
        color: button.look.ink
    }
    Label {
        id: label
        anchors { fill: parent; leftMargin: button.icon ? 34 : 8; rightMargin: 8 }
        text: button.text
        strong: true
        color: button.look.ink
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
    }
}
