/*
 * Builds the editors that the vessel and voyage forms share: a line of text, a set of spinners for
 * measures, and picker lists. The describe() methods only return dialogs, which the caller defines
 * and later opens by id. Each editor is given references to the fields it edits, fills itself from
 * them when it is set up, and writes to them on OK or on a choice. It then calls backToForm, which
 * shows the form again with the new value.
 */
#include "reporting/forms/FormEditors.h"

#include "dialogs/DialogView.h"
#include "dialogs/LineEditor.h"
#include "format/Texts.h"
#include "reporting/records/CodeTables.h"
#include "reporting/records/RecordKinds.h"

namespace pelorin {
namespace {

constexpr Millis formGivesWay = 100ms;

} // namespace

QString acceptedName(const QString &typed)
{
    return replaceInvalidCharacters(cutText(typed, longestName));
}

void showValue(const View &label, const QString &value, const QString &placeholder)
{
    label.setText(value.isEmpty() ? placeholder : value);
    label.setOpacity(value.isEmpty() ? placeholderOpacity : 1);
}

PickerList listOf(const CodeTable &table, QString &name, QString &code)
{
    PickerList list{.type = table.pickerType.toString(), .title = table.title.toString(), .current = name};
    // Names and codes are copied into the rows, so a table put together just for this call may go
    // away afterwards.
    for (const CodedName &row : table.rows)
        list.rows.append({row.name.toString(), row.code.toString()});
    // The two fields are captured by reference and written when the user chooses, so they must
    // outlive the list.
    list.choose = [&name, &code](const PickerRow &row) {
        name = row.name;
        code = row.value;
    };
    return list;
}

FormEditors::FormEditors(const Needs &needs)
    : use_(needs)
{}

Dialog FormEditors::describe(const Line &line, const Action &backToForm)
{
    Dialog dialog = use_.lineEditor.describe({
        .id = line.id,
        .keyboard = line.keyboard,
        .store = [line](const QString &typed) { line.value = line.accept ? line.accept(typed) : typed; },
        .backToForm = backToForm,
    });
    dialog.artwork = line.artwork;
    dialog.setUp = [this, line] { use_.lineEditor.stFleetName.setText(line.value); };
    return dialog;
}

Dialog FormEditors::describe(const QString &id, const std::vector<Measure> &measures,
                             const Action &backToForm)
{
    const Action store = [this, measures] {
        // Spinners and measures are matched by position alone, which holds because addSliders()
        // appends one spinner for each measure in the same order.
        for (qsizetype index = 0; const Measure &measure : measures)
            measure.value = spinners_[index++]->slidervalue();
    };
    // OK reads the spinners at once and leaves after tapDelay, while Close only leaves and so
    // keeps the old values.
    const TapSteps leave = after(tapDelay, backToForm);
    return {
        .id = id,
        .background = true,
        .opensWithoutFade = true,
        .nextOpensWithoutFade = true,
        .holdsFrameRate = true,
        .setUp = [this, measures] { addSliders(measures); },
        .taps = {{"bClose", leave}, {"bOK", atOnce(store) + leave}},
    };
}

Dialog FormEditors::describeLengthWidth(const QString &id, double &length, double &width,
                                        const Action &backToForm)
{
    Dialog dialog = describe(
        id, {{"sliderLengthClip", length, mostLength}, {"sliderWidthClip", width, mostWidth}}, backToForm);
    dialog.artwork = "setLengthWidth";
    return dialog;
}

void FormEditors::addSliders(const std::vector<Measure> &measures)
{
    // The list is shared by all editors for measures. Without clearing it, the store step would
    // read the spinners of an editor opened earlier.
    spinners_.clear();
    for (const Measure &measure : measures) {
        const NumberSpinner::Settings settings{
            .slidervalue = measure.value,
            .slidermax = measure.most,
            .sliderstep = measure.step,
            .sliderunit = " m",
            .accepts = [this] { return use_.dialogs.acceptsPresses(); },
        };
        spinners_.append(&use_.dialogs.keep<NumberSpinner>(use_.surface, use_.frames,
                                                           use_.dialogs[measure.spinner], settings));
    }
}

void FormEditors::editLine(const QString &id)
{
    use_.frames.clock().after(tapDelay, this, [this, id] { use_.dialogs.showMessage(id); });
}

void FormEditors::pick(PickerList list, Action backToForm)
{
    // The form is hidden 100 ms after the picker is asked for, so that the picker is already over
    // it. The timer only runs later, so it doesn't matter that it is set first.
    use_.frames.clock().after(formGivesWay, this, [this] {
        // A quick Back has brought the form back already.
        if (use_.picker.isScrollList())
            use_.dialogs.doHideMessageClip();
    });
    list.reopenForm = std::move(backToForm);
    use_.picker.setScrollListValue(std::move(list));
}

} // namespace pelorin
