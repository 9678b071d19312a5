import QtQuick
import Pelorin

// The title of a section of a form or a page.
Paragraph {
    topPadding: 18
    bottomPadding: Theme.gap
    size: 14
    strong: true
    tone: "navy"

    Accessible.role: Accessible.Heading
}
