import QtQuick
import Pelorin

// A port that a search has found.
SearchRow {
    Gap { width: Theme.gap }
    Icon { objectName: "portClip"; name: "geo-alt"; size: 18 }
}
