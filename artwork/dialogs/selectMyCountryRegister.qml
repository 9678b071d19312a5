import Pelorin

SearchListDialog {
    placeholder: "Country"
    hint: "Type the first letters of your country."
    emptyText: "No country begins like that."
}
