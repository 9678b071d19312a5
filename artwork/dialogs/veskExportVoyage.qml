import Pelorin

NoticeDialog {
    icon: "file-earmark-arrow-down-fill"
    title: "Export this voyage"
    text: "Its track is saved in your documents folder as a GPX file, which chart plotters and map apps can open."
    closable: true
    buttons: Button { objectName: "bGPX"; text: "Save as GPX" }
}
