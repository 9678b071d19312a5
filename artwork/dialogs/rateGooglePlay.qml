import Pelorin

StoreRatingDialog {
    store: "Google Play"
}
