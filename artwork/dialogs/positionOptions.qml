import Pelorin

// The own position's options, of which nothing is chosen here yet.
NoticeDialog {
    icon: "geo-alt-fill"
    title: "My position"
}
