import Pelorin

RecordListDialog {
    title: "My vessels"
    empty: EmptyNotice {
        objectName: "noVesselsClip"
        icon: "life-preserver"
        text: "You have no vessel yet."

        Button { objectName: "bRegisterVessel"; kind: "text"; text: "Register a vessel" }
    }
    tools: [
        Button { objectName: "bNew"; kind: "tonal"; text: "New" },
        Button { objectName: "bEdit"; kind: "tonal"; text: "Edit" },
        Button { objectName: "bDelete"; kind: "danger"; text: "Delete" }
    ]
    buttons: Button { objectName: "bDone"; text: "Done" }
}
