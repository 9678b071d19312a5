import QtQuick
import Pelorin

Stack {
    padding: Theme.gap

    Heading { topPadding: 0; text: "Ports" }
    Paragraph { size: 13; text: "Ports, marinas and anchorages are chosen on the layers page." }
}
