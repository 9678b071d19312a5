import Pelorin

NoticeDialog {
    icon: "shield-lock-fill"
    title: "Authenticating"
    text: "A short security check is loading."
}
