import Pelorin

EditorDialog {
    title: "Rename voyage"
    icon: "compass"
    placeholder: "Name of the voyage"
    hint: "An exported file is named after it."
    accept: "Rename"
}
