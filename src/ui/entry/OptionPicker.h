#pragma once

#include "platform/Tween.h"
#include "ui/entry/RowList.h"
#include "ui/touch/TapEntry.h"

#include <QObject>

namespace pelorin {

class TapDispatcher;

struct PickerRow {
    QString name;
    QString value;
};

/// A closed list to choose from, and what becomes of the choice.
struct PickerList {
    QString type;
    QString title;
    QList<PickerRow> rows;
    /// The name of the row that is marked at first.
    QString current;
    /// Rows of 30 units in place of 50, for long lists.
    bool isCompact = false;
    /// Rows are marked and unmarked by taps; the list stays open until Back.
    bool isMultipleChoice = false;
    /// The values that are marked at first in a multiple choice.
    QStringList preselected;
    /// Called at the tap.
    std::function<void(const PickerRow &row)> choose;
    /// Called just before the picker closes, after a choice, Close or Back.
    Action reopenForm;
};

/// The overlay in which the user chooses one entry of a list. While open, it takes every tap.
class OptionPicker : public QObject
{
    Q_OBJECT

public:
    struct Needs {
        Surface &surface;
        FrameClock &frames;
        TapDispatcher &taps;
        View layer;
    };

    explicit OptionPicker(const Needs &needs);

    /// Opens the picker, in place of any list that it shows.
    void setScrollListValue(PickerList list);
    /// Brings the marked row back into view, as after a rotation.
    void restoreScrollList();
    void doHideScrollListClip();
    /// Returns to the list's form without a choice.
    void leave();
    void checkScrollListClicks(QPointF point);

    bool isScrollList() const { return bool(view_); }
    /// Empty while the picker is closed.
    QString scrollListType() const { return list_.type; }
    /// The marked rows, from 0.
    const QList<qsizetype> &scrollListSelectedList() const { return marked_; }

signals:
    void closed();

private:
    void tearDown();
    void markAtFirst();
    void drawMarks() const;
    TapSteps chooseRow(int index);
    TapSteps toggleRow(int index);
    TapSteps leaveLater();

    Needs use_;
    PickerList list_;
    QList<qsizetype> marked_;
    View view_;
    RowList rows_;
    Tween fade_;
};

} // namespace pelorin
