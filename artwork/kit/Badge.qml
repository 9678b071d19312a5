import QtQuick
import Pelorin

// An icon on a tinted disc.
Box {
    id: badge

    property alias icon: glyph.name
    property string tone: "accent" // or "error", "success", "warning"

    width: 56
    height: width
    radius: width / 2
    color: ({ error: Theme.dangerTint, success: Theme.successTint, warning: Theme.warningTint })[tone] ?? Theme.actionTint

    Icon { id: glyph; anchors.centerIn: parent; size: badge.width / 2; color: Theme[badge.tone] }
}
