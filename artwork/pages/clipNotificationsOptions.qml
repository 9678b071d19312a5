import QtQuick
import Pelorin

Stack {
    padding: Theme.gap

    SwitchRow { objectName: "bEnable"; icon: "bell"; text: "Notifications" }
    SwitchRow { objectName: "bAutoAlerts"; text: "Automatic alerts"; divided: false }
}
