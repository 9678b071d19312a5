import Pelorin

SearchListDialog {
    placeholder: "Flag country"
    hint: "Type the first letters of the country."
    emptyText: "No country begins like that."
}
