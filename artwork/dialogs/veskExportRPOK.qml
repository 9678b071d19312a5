import Pelorin

NoticeDialog {
    icon: "signpost-split-fill"
    tone: "success"
    title: "Voyage exported"
    text: "It is now a route in the route planner."
    closable: true
    buttons: Button { objectName: "bShowInRP"; text: "OK" }
}
