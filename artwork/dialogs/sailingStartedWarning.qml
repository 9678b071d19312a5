import Pelorin

NoticeDialog {
    icon: "broadcast"
    tone: "success"
    title: "Reporting has started"
    text: "Pelorin needs a GPS fix and an internet connection to report. It does not replace AIS, a radio or a lookout."
    closable: true
    buttons: Button { objectName: "bOK"; text: "OK" }

    Tick { objectName: "bDontShow"; text: "Don't show this again" }
}
