import Pelorin

EditorDialog {
    title: "Destination"
    icon: "geo-alt"
    hint: "Up to 20 characters, without accents."
}
