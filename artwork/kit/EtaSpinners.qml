import Pelorin

// The five spinners of a date and a time. An EtaEntry works them.
Cells {
    spacing: 4

    Spinner { objectName: "sliderDayClip"; caption: "Day" }
    Spinner { objectName: "sliderMonthClip"; caption: "Month" }
    Spinner { objectName: "sliderYearClip"; caption: "Year" }
    Spinner { objectName: "sliderHourClip"; caption: "Hour" }
    Spinner { objectName: "sliderMinutesClip"; caption: "Minute" }
}
