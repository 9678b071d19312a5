import QtQuick
import Pelorin

// The ground behind the captcha page, which has none of its own.
Item {
    anchors.fill: parent

    Box { objectName: "bWindow"; anchors.fill: parent; color: Theme.panel }
}
