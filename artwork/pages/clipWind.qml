import QtQuick
import Pelorin

Stack {
    padding: Theme.gap

    SwitchRow { objectName: "bWeather"; icon: "cloud-sun"; text: "Weather"; divided: false }
    Heading { text: "Layer" }
    Repeater {
        model: [
            ["bWind", "Wind"], ["bWindFlow", "Wind flow"], ["bWindGust", "Wind gusts"], ["bBarbs", "Wind barbs"],
            ["bArrows", "Wind arrows"], ["bWaves", "Waves"], ["bWavesHeight", "Wave height"],
            ["bWindWavePeriod", "Wind wave period"], ["bSwellPeriod", "Swell period"], ["bSwellHeight", "Swell height"],
            ["bTemperature", "Temperature"], ["bMaxTemperature", "Highest temperature"],
            ["bMinTemperature", "Lowest temperature"], ["bCloudsPrecipitation", "Clouds and precipitation"],
            ["bPrecipitation", "Precipitation"], ["bPrecipitationProbability", "Chance of precipitation"],
            ["bVisibility", "Visibility"], ["bSnowfall", "Snowfall"], ["bPressure", "Pressure"],
            ["bCloudCover", "Cloud cover"], ["bHumidity", "Humidity"], ["bRisk", "Risk"], ["bCurrents", "Currents"]
        ]

        SwitchRow {
            required property var modelData

            objectName: modelData[0]
            text: modelData[1]
        }
    }
    Heading { text: "Drawing" }
    SwitchRow { objectName: "bSmooth"; text: "Smooth" }
    SwitchRow { objectName: "bAnimated"; text: "Animated" }
    SwitchRow { objectName: "bSimpleMap"; text: "Simple map"; divided: false }
}
