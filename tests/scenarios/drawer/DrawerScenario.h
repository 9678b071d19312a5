#pragma once

#include "drive/device/Hand.h"
#include "support/Sailing.h"

namespace pelorin {

/// A scenario in the settings drawer. On the usual screen a unit is three pixels.
struct DrawerScenario : Sailing {
    static constexpr double openEdge = 840;

    QString drawer() { return state("drawer").toString(); }
    QRectF rect(const QString &path) { return hand().find(path).surfaceRect(); }
    double edge() { return rect("leftClip").right(); }
    double opacity(const QString &path) { return hand().find(path).opacity(); }

    void openDrawer()
    {
        tap("bSetup");
        wait(600ms);
    }

    void openRow(const QString &row)
    {
        openDrawer();
        tap("leftClip." + row);
        wait(500ms);
    }

    /// Those of the numbered buttons that are on.
    QList<int> chosen(const QString &stem, int count)
    {
        QList<int> numbers;
        for (int number = 1; number <= count; ++number) {
            if (segment(stem + QString::number(number)) == "on")
                numbers.append(number);
        }
        return numbers;
    }
};

} // namespace pelorin
