import Pelorin

NoticeDialog {
    icon: "flag-fill"
    title: "Reporting has stopped"
    text: "Your voyage is saved. Look at it now, or carry on where you left off."
    closable: true
    buttons: [
        Button { objectName: "bReviewVoyage"; text: "Past voyages" },
        Button { objectName: "bKeepCruising"; kind: "tonal"; text: "Keep cruising" }
    ]
}
