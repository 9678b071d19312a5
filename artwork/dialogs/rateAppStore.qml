import Pelorin

StoreRatingDialog {
    store: "the App Store"
}
