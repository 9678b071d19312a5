#pragma once

#include "dialogs/Dialog.h"
#include "ui/entry/OptionPicker.h"
#include "ui/widgets/NumberSpinner.h"

namespace pelorin {

class DialogView;
class LineEditor;
struct CodeTable;

/// The most characters that the service takes for a vessel's name or a destination.
inline constexpr int longestName = 20;

/// Cuts a typed name to length, and only then drops the characters that the service refuses.
QString acceptedName(const QString &typed);
/// Shows a form's value, or faintly its placeholder while it is empty.
void showValue(const View &label, const QString &value, const QString &placeholder);
inline constexpr double placeholderOpacity = 0.3;

/// A picker list of \a table, whose choice goes into \a name and \a code.
PickerList listOf(const CodeTable &table, QString &name, QString &code);

/// The kinds of editor that the vessel and voyage forms open for one of their values.
class FormEditors : public QObject
{
public:
    struct Needs {
        Surface &surface;
        FrameClock &frames;
        DialogView &dialogs;
        LineEditor &lineEditor;
        OptionPicker &picker;
    };

    /// An editor for one line of text.
    struct Line {
        QString id;
        QString &value;
        /// Turns the typed text into the value. Without it, the text is taken as typed.
        std::function<QString(const QString &typed)> accept;
        Keyboard keyboard = Keyboard::Default;
        /// The file in artwork/dialogs/, where it is not named after the id.
        QString artwork;
    };

    /// One spinner of an editor for measures in metres. It counts from 0.
    struct Measure {
        QString spinner;
        double &value;
        double most = 0;
        double step = 1;
    };

    explicit FormEditors(const Needs &needs);

    // These are ready to be defined. Both OK and Close lead to \a backToForm.
    Dialog describe(const Line &line, const Action &backToForm);
    Dialog describe(const QString &id, const std::vector<Measure> &measures, const Action &backToForm);
    Dialog describeLengthWidth(const QString &id, double &length, double &width, const Action &backToForm);

    /// Opens a line editor, a moment from now.
    void editLine(const QString &id);
    /// Opens the picker over the form, which then gives way.
    void pick(PickerList list, Action backToForm);

private:
    void addSliders(const std::vector<Measure> &measures);

    Needs use_;
    /// Those of the open editor, in the order of its measures.
    QList<QPointer<NumberSpinner>> spinners_;
};

} // namespace pelorin
