import Pelorin

EditorDialog {
    title: "Vessel name"
    icon: "tag"
    hint: "Up to 20 characters, without accents."
}
