#pragma once

#include "platform/Clock.h"
#include "platform/View.h"

#include <QObject>

namespace pelorin {

class Surface;
struct KeyPress;

enum class Keyboard { Default, Email, Number };

/// A field for real text input, laid over an anchor of the artwork.
///
/// It keeps its text for the life of the app, but has a view only while it is placed.
class TextField : public QObject
{
    Q_OBJECT

public:
    enum class ReturnKey { Default, Go, Search };

    struct Kind {
        /// The instance name of the field's view.
        QString name;
        ReturnKey returnKey = ReturnKey::Default;
        /// In UTF-16 units. A longer text is cut at whole characters.
        std::optional<int> maxLength;
        bool isMultiLine = false;
        /// Enter in a field that holds text leaves it the focus; only an empty one gives the focus up.
        bool keepsFocusWithText = false;
    };

    TextField(Surface &surface, Clock &clock, Kind kind);
    ~TextField() override;

    QString text() const { return text_; }
    void setText(const QString &text);

    /// Covers \a anchor from \a inset units on, and follows it wherever it moves.
    void placeStageText(const View &anchor, Keyboard keyboard, bool isPassword, double inset = 0);
    /// Takes the field off the screen. It loses the focus without a signal.
    void hideStageText();
    /// A hidden field loses the focus.
    void setVisible(bool visible);

    /// Gives the field the focus a moment from now, which raises the soft keyboard.
    void mySetFocus();
    bool hasFocus() const;

signals:
    void focusedIn();
    void focusedOut();
    /// Enter was pressed in a one-line field, which has given up the focus.
    void entered();

private slots:
    void readText();

private:
    void createView(const View &anchor);
    void takeFocus();
    void handleFocusIn();
    void handleKey(const KeyPress &press);

    Surface &surface_;
    Kind kind_;
    QString text_;
    View view_;
    Timer focusDelay_;
    Timer caretDelay_;
};

} // namespace pelorin
