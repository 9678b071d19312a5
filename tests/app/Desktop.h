#pragma once

/// What the tests of the app on a desktop share: an X display of their own, and where the driver finds the
/// views that a hand on that display then reaches.

#include "support/ChildProcess.h"
#include "support/RealTime.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPoint>
#include <QRectF>
#include <QSize>
#include <QStandardPaths>

#include <optional>

namespace pelorin {

/// Starts an X display of \a size in \a display. Gives false when the machine has no Xvfb.
inline bool openDisplay(std::optional<ChildProcess> &display, QSize size)
{
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    if (xvfb.isEmpty())
        return false;
    const QString screen = QString("%1x%2x24").arg(size.width()).arg(size.height());
    display.emplace(xvfb, QStringList{"-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp"});
    return eventually([&] { return display->output().endsWith('\n'); });
}

/// The centre of each view that the driver's \a output tells the place of, in surface pixels.
inline QList<QPoint> viewCentres(const QString &output)
{
    QList<QPoint> found;
    for (const QByteArray &line : output.toUtf8().split('\n')) {
        const QJsonArray rect = QJsonDocument::fromJson(line)["rect"].toArray();
        if (rect.size() == 4)
            found.append(
                QRectF(rect[0].toDouble(), rect[1].toDouble(), rect[2].toDouble(), rect[3].toDouble())
                    .center()
                    .toPoint());
    }
    return found;
}

} // namespace pelorin
