import Pelorin

CardDialog {
    title: "Note"
    high: true

    Box {
        objectName: "addNote"
        width: parent.width
        height: 120
        clip: true
        radius: Theme.radius
        borderColor: Theme.accent
        borderWidth: 2
    }
}
