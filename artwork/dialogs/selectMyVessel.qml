import Pelorin

SearchListDialog {
    placeholder: "Your boat's name"
    hint: "Type at least three letters of your boat's name."
    emptyText: "No boat of that name was found. You can register it as a new one."
    buttons: [
        Button { objectName: "bRegisterNew"; text: "Register a new boat" }
    ]
}
