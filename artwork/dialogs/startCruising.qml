import Pelorin

NoticeDialog {
    icon: "compass-fill"
    title: "Ready to sail?"
    text: "Start a new voyage, or look back on an earlier one."
    closable: true
    buttons: [
        Button { objectName: "bStartCruising"; text: "Start a voyage" },
        Button { objectName: "bPastVoyages"; kind: "tonal"; text: "Past voyages" }
    ]
}
