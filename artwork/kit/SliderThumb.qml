import QtQuick
import Pelorin

// The thumb of a slider. Its position is that of its centre.
Box {
    id: thumb

    property bool white: true

    width: 28
    height: 28
    radius: 14
    color: white ? Theme.light : Theme.action
    borderColor: Theme.action
    borderWidth: 2
    transform: Translate { x: -thumb.width / 2; y: -thumb.height / 2 }
}
