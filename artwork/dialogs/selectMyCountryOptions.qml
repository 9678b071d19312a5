import QtQuick
import Pelorin

SearchListDialog {
    placeholder: "Flag"
    hint: "Type the name or the code of a country."
}
