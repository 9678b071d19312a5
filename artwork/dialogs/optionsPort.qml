import QtQuick
import Pelorin

SearchListDialog {
    backable: true
    placeholder: "Port"
    hint: "The ports that your last search found are listed here."
    emptyText: hint
}
