import Pelorin

SearchListDialog {
    placeholder: "State or province"
    hint: "Type the first letters of your state."
    emptyText: "No state begins like that."
}
