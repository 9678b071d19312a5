/*
 * Shows a list as an overlay, turns taps into marks and choices, and takes the overlay down again.
 * Opening fills the rows, marks them and scrolls to the marked row or the top. A single choice
 * marks the row, reports it at once and leaves after the tap delay, while a multiple choice only
 * changes the marks. The view handle doubles as the open state, and the marks are positions in the
 * list's rows.
 */
#include "ui/entry/OptionPicker.h"

#include "platform/Surface.h"
#include "ui/ViewMotion.h"
#include "ui/touch/TapDispatcher.h"

namespace pelorin {

OptionPicker::OptionPicker(const Needs &needs)
    : use_(needs)
    , rows_(needs.surface, needs.frames, {})
    , fade_(needs.frames)
{}

void OptionPicker::setScrollListValue(PickerList list)
{
    // Clears the marks that markAtFirst() appends to and, unlike doHideScrollListClip(), emits no
    // closed().
    tearDown();
    list_ = std::move(list);
    view_ = use_.surface.create("stage/OptionPicker", use_.layer);
    view_["fasaUp.titletext"].setText(list_.title);
    view_["fasaUp.bOk"].setVisible(list_.isMultipleChoice);
    view_["fasaUp.bClose"].setVisible(!list_.isMultipleChoice);

    rows_.bind(view_);
    for (const PickerRow &row : std::as_const(list_.rows))
        rows_.add("kit/PickerRow", {{"compact", list_.isCompact}})["line1"].setText(row.name);
    markAtFirst();
    drawMarks();
    restoreScrollList();

    if (!list_.isCompact) {
        view_.setOpacity(0);
        fade_.fade(view_, 1, fadeTime);
    }
}

void OptionPicker::markAtFirst()
{
    for (qsizetype index = 0; index < list_.rows.size(); ++index) {
        const PickerRow &row = list_.rows[index];
        // With equal names the last row wins, as each match replaces the mark.
        if (!list_.isMultipleChoice && row.name == list_.current)
            marked_ = {index};
        else if (list_.isMultipleChoice && list_.preselected.contains(row.value))
            marked_.append(index);
    }
}

void OptionPicker::drawMarks() const
{
    for (qsizetype index = 0; index < rows_.listList().size(); ++index)
        rows_.listList()[index].set("selected", marked_.contains(index));
}

void OptionPicker::restoreScrollList()
{
    view_.settleLayout();
    // Without a mark, value(0) falls back to 0, the first row.
    rows_.restoreList(list_.isMultipleChoice ? 0 : marked_.value(0));
}

void OptionPicker::tearDown()
{
    fade_.stop();
    rows_.unbind();
    view_.destroy();
    list_ = {};
    marked_.clear();
}

void OptionPicker::doHideScrollListClip()
{
    if (!isScrollList())
        return;
    tearDown();
    emit closed();
}

void OptionPicker::leave()
{
    // Copied, so that the action survives a change of list_ while it runs.
    if (const Action reopenForm = list_.reopenForm)
        reopenForm();
    doHideScrollListClip();
}

void OptionPicker::checkScrollListClicks(QPointF point)
{
    const bool isSingle = !list_.isMultipleChoice;
    const TapTable taps{
        {"fasaUp.bClose", leaveLater()},
        {"fasaUp.bOk"},
        {.control = RowList::container,
         .flashes = isSingle && !list_.isCompact,
         .row = std::bind_front(isSingle ? &OptionPicker::chooseRow : &OptionPicker::toggleRow, this)},
    };
    use_.taps.dispatch(taps, view_, point);
}

TapSteps OptionPicker::chooseRow(int index)
{
    marked_ = {index};
    drawMarks();
    if (list_.choose)
        list_.choose(list_.rows[index]);
    return leaveLater();
}

TapSteps OptionPicker::toggleRow(int index)
{
    // Marks stay in the order of the taps: with {1, 3}, two taps on row 1 give {3, 1}.
    if (!marked_.removeOne(index))
        marked_.append(index);
    drawMarks();
    return {};
}

TapSteps OptionPicker::leaveLater()
{
    return after(tapDelay, [this] { leave(); });
}

} // namespace pelorin
