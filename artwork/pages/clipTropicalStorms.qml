import QtQuick
import Pelorin

Stack {
    padding: Theme.gap

    Heading { topPadding: 0; text: "Tropical storms" }
    Paragraph { size: 13; text: "The tracks of tropical storms come with the weather layers." }
}
