#pragma once

#include "dialogs/Dialog.h"

namespace pelorin {

class DialogView;

/// One text entry of an account form: a drawn box and text, over which a native field lies only while the
/// user edits it. It keeps its text for the life of the app; leaving its dialog ends the editing.
class FormEntry : public QObject
{
    Q_OBJECT

public:
    struct Needs {
        Surface &surface;
        Clock &clock;
        DialogView &dialogs;
    };

    struct Kind {
        QString dialog;
        /// The instance name of the native field.
        QString name;
        /// The paths of the EntryRow, and of the text in it.
        QString box;
        QString anchor;
        Keyboard keyboard = Keyboard::Default;
        /// For a password: whether it shows as bullets just now.
        std::function<bool()> isMasked;
        double inset = 36;
    };

    /// Between Enter and what it leads to: the next entry, or the form's action.
    static constexpr Millis enterPause = 500ms;

    FormEntry(const Needs &needs, Kind kind);

    /// Follows every keystroke.
    QString text() const { return field_.text(); }
    void setText(const QString &text);
    bool isEditing() const { return isEditing_; }

    /// For the dialog's description. The box takes a tap unless it is being edited or the form is busy.
    FieldPlacement placement();
    TapEntry tapEntry();

    /// Both do nothing unless the entry's dialog is open.
    void edit();
    void draw() const;
    /// Ends the editing without a signal.
    void reset();

signals:
    /// The editing has begun or ended, and the entry has drawn itself.
    void changed();
    void focusedIn();
    /// Enter has ended the editing.
    void entered();

private:
    void setEditing(bool editing);

    DialogView &dialogs_;
    Kind kind_;
    TextField field_;
    bool isEditing_ = false;
};

} // namespace pelorin
