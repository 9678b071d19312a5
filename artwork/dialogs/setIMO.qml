import Pelorin

EditorDialog {
    title: "IMO number"
    icon: "hash"
    hint: "The seven digits on the ship's papers."
}
