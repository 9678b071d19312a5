import QtQuick
import Pelorin

Stack {
    padding: Theme.gap

    Heading { topPadding: 0; text: "Density maps" }
    Paragraph { size: 13; text: "Density maps show where vessels have sailed. They come with a plan." }
}
