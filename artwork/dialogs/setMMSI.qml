import Pelorin

EditorDialog {
    title: "MMSI"
    icon: "hash"
    hint: "The nine digits of the boat's radio licence. Leave it empty if there are none."
}
