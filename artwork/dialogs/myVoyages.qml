import Pelorin

RecordListDialog {
    title: "Past voyages"
    empty: EmptyNotice {
        objectName: "noVoyagesClip"
        icon: "compass-fill"
        text: "No voyages yet. One is recorded each time you report your position."
    }
    tools: [
        Button { objectName: "bDelete"; kind: "danger"; text: "Delete" },
        Button { objectName: "bRename"; kind: "tonal"; text: "Rename" },
        Button { objectName: "bExport"; text: "Export" }
    ]
}
