import Pelorin

EditorDialog {
    title: "Call sign"
    icon: "broadcast"
    hint: "Up to 7 characters."
}
