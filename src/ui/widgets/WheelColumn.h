#pragma once

#include "ui/tovakit/utils/scroll/TouchScroll.h"

#include <QStringList>

namespace pelorin {

/// Rolls a list of texts through a `Wheel` view and brings one to rest on its middle row.
class WheelColumn : public QObject
{
    Q_OBJECT

public:
    /// \a accepts is asked about each press on the view: whether it is this column's to take.
    WheelColumn(Surface &surface, FrameClock &frames, const View &view, std::function<bool()> accepts = {});

    /// Replaces the rows and stands on \a startRow, or as near as there are rows. Rows count from 1.
    void enable(const QStringList &items, int startRow = 1);
    void disable() { enable({}); }
    /// The row nearest to the middle.
    int row() const;

signals:
    /// The wheel has been turned and has come to rest.
    void locked();

private:
    View view_;
    TouchScroll elementScroll_;
};

} // namespace pelorin
