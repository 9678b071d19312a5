import Pelorin

// The box in which the user explains a reason for deleting the account.
EntryRow {
    objectName: "userinputMC"
    icon: "chat-left-text"
    placeholder: "Please tell us more"
    valueName: "userinput"
}
