/*
 * Gives the scenarios about forms their common steps: reading and pressing controls in the open
 * message, listing the vessels, and sailing long enough to send reports. The helpers act on
 * whatever dialog is open, so a scenario has to open the right one first.
 */
#pragma once

#include "service/Chart.h"
#include "support/SetUp.h"

namespace pelorin {

class FormsScenario : public SetUpScenario
{
protected:
    QString shown(const QString &path) { return text("messageClip." + path); }
    double opacity(const QString &path)
    {
        return run("view messageClip." + path).value("opacity").toDouble();
    }
    QString picker() { return state("picker").toString(); }

    void choose(const QString &control, int row)
    {
        press(control);
        tap("scrollListClip.clip" + QString::number(row));
    }

    void step(const QString &button, int times = 1)
    {
        while (times-- > 0)
            press(button);
    }

    /// Opens the list of vessels and reads its rows: "ALBA 237012345", with a star if it is selected.
    QStringList vessels()
    {
        // Opening the list replaces the dialog that was open, so a caller who needs that one must
        // open it again.
        run("open dialog myVessels");
        QStringList rows;
        // Rows count from 1, and the first one that is not visible ends the list.
        for (QString row = "clip1"; isVisible("messageClip." + row);
             row = "clip" + QString::number(rows.size() + 1)) {
            const bool isSelected = isVisible("messageClip." + row + ".selectedClip");
            rows << shown(row + ".line1") + u' ' + shown(row + ".line2")
                        + QLatin1String(isSelected ? "*" : "");
        }
        return rows;
    }

    /// Starts from the voyage form, and lets enough fixes come for the first reports.
    void startReporting()
    {
        run("open dialog voyageDetails");
        press("bStartCruising");
        wait(1s);
        back();
        sail();
    }

    void sail()
    {
        // Sends one fix a second for 70 seconds.
        for (int second = 0; second < 70; ++second) {
            run(QStringLiteral("fix %1 %2 5 3 0")
                    .arg(standin::atSea.latitude + second * 1e-5)
                    .arg(standin::atSea.longitude));
            wait(1s);
        }
    }

    QJsonObject lastStatic() const { return service.last(Route::Static).json; }
};

} // namespace pelorin
