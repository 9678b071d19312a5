import QtQuick
import Pelorin

// A group of things under a tick that says whether all, some or none of them are chosen.
Control {
    id: row

    // The row leads to the group's members, and counts those that are left out.
    property bool hasMembers: true

    height: 50
    flashOverhang: Theme.gap

    // Without members to lead to, the whole row is its tick's button.
    Control {
        objectName: "bMore"
        x: row.hasMembers ? 11 - width / 2 : 0
        width: row.hasMembers ? Theme.reach : row.width
        height: row.height
        text: row.text
        Accessible.role: Accessible.CheckBox
        Accessible.checked: tick.checked
    }
    ChoiceMark {
        id: tick
        objectName: "tickClip"

        property string segment: "off" // or "on", or "some"

        anchors.verticalCenter: parent.verticalCenter
        square: true
        checked: segment === "on"

        Box { anchors.centerIn: parent; visible: tick.segment === "some"; width: 12; height: 12; radius: 3; color: Theme.accent }
    }
    Label { id: label; objectName: "typeText"; x: 34; width: (badge.visible ? badge.x : row.width - 16) - x; height: row.height; text: row.text }
    Box {
        id: badge
        objectName: "filtersClip"
        x: row.width - width - 18
        anchors.verticalCenter: parent.verticalCenter
        visible: false
        width: 26
        height: 22
        radius: 11
        color: Theme.action

        Label { objectName: "ftext"; anchors.centerIn: parent; size: 13; strong: true; tone: "light" }
    }
    Chevron { visible: row.hasMembers }
    Divider { x: label.x; y: row.height - 1; width: row.width - x }
}
