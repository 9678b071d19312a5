import QtQuick
import Pelorin

// Shows a password in the clear while it is "on".
IconButton {
    text: checked ? "Hide password" : "Show password"
    icon: checked ? "eye-slash" : "eye"
    color: Theme.muted
}
