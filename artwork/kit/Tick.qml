import QtQuick
import Pelorin

// A statement that the user ticks.
RadioRow {
    square: true
    Accessible.role: Accessible.CheckBox
}
