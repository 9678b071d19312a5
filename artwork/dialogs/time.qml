import Pelorin

NoticeDialog {
    icon: "clock-fill"
    title: "Time format"
    text: "Choose how times are shown."
    closable: true

    RadioRow { objectName: "bDefault"; text: "Default" }
    RadioRow { objectName: "bUTC"; text: "UTC" }
    RadioRow { objectName: "bLocal"; text: "Local time at the position" }
    RadioRow { objectName: "bMyLocal"; text: "My local time" }
    RadioRow { objectName: "bDifferential"; text: "Time from now" }
}
