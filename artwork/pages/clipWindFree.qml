import QtQuick
import Pelorin

Stack {
    padding: Theme.gap

    SwitchRow { objectName: "bWeather"; icon: "cloud-sun"; text: "Weather"; detail: "Wind over the sea" }
    SwitchRow { objectName: "bAnimated"; text: "Animated"; divided: false }
}
