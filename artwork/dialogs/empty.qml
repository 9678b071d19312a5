import QtQuick
import Pelorin

// The ground behind the captcha page, which has none of its own. Its text is dark, at night too.
Item {
    anchors.fill: parent

    Box { objectName: "bWindow"; anchors.fill: parent; color: Theme.light }
}
