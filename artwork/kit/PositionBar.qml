import QtQuick

// A scroller's position bar. The scroller sizes, colours, places and fades it.
Rectangle {
    objectName: "positionBar"
    z: 1
    radius: width / 2
    opacity: 0
}
