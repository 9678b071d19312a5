#include "account/FormEntry.h"

#include "dialogs/DialogView.h"
#include "format/Texts.h"

namespace pelorin {

FormEntry::FormEntry(const Needs &needs, Kind kind)
    : dialogs_(needs.dialogs)
    , kind_(std::move(kind))
    , field_(needs.surface, needs.clock, {.name = kind_.name})
{
    connect(&field_, &TextField::focusedIn, this, &FormEntry::focusedIn);
    connect(&field_, &TextField::focusedOut, this, [this] { setEditing(false); });
    connect(&field_, &TextField::entered, this, &FormEntry::entered);
    connect(&dialogs_, &DialogView::opening, this, &FormEntry::reset);
    connect(&dialogs_, &DialogView::closed, this, &FormEntry::reset);
}

void FormEntry::setText(const QString &text)
{
    field_.setText(text);
    draw();
}

FieldPlacement FormEntry::placement()
{
    return {
        .field = &field_,
        .anchor = kind_.anchor,
        .keyboard = kind_.keyboard,
        .inset = kind_.inset,
        .isPassword = kind_.isMasked,
        .isVisible = [this] { return isEditing_; },
    };
}

TapEntry FormEntry::tapEntry()
{
    return {
        .control = kind_.box,
        .steps = atOnce([this] { edit(); }),
        .when = [this] { return !isEditing_ && !dialogs_.isBusy(); },
        .flashes = false,
    };
}

void FormEntry::edit()
{
    if (!dialogs_.isOpen(kind_.dialog))
        return;
    dialogs_.placeStageTexts();
    setEditing(true);
    field_.mySetFocus();
}

void FormEntry::draw() const
{
    if (!dialogs_.isOpen(kind_.dialog))
        return;
    dialogs_[kind_.box].setSegment(isEditing_ ? QStringLiteral("focused") : QStringLiteral("idle"));
    dialogs_[kind_.anchor].setText(kind_.isMasked && kind_.isMasked() ? showAsPassword(text()) : text());
}

void FormEntry::reset()
{
    isEditing_ = false;
    field_.hideStageText();
}

void FormEntry::setEditing(bool editing)
{
    isEditing_ = editing;
    field_.setVisible(editing);
    draw();
    emit changed();
}

} // namespace pelorin
