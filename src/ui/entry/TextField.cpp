#include "ui/entry/TextField.h"

#include "format/Texts.h"
#include "platform/Surface.h"

#include <QQmlProperty>
#include <QQuickItem>

#include <array>

namespace pelorin {
namespace {

constexpr Millis focusPause = 50ms;
constexpr Millis caretPause = 100ms;

// As the artwork names them, in the order of the enumerations.
constexpr std::array keyboardNames{QLatin1String(""), QLatin1String("email"), QLatin1String("number")};
constexpr std::array returnKeyNames{QLatin1String(""), QLatin1String("go"), QLatin1String("search")};

} // namespace

TextField::TextField(Surface &surface, Clock &clock, Kind kind)
    : surface_(surface)
    , kind_(std::move(kind))
    , focusDelay_(clock)
    , caretDelay_(clock)
{
    connect(&surface, &Surface::keyPressed, this, &TextField::handleKey);
}

TextField::~TextField()
{
    hideStageText();
}

void TextField::setText(const QString &text)
{
    text_ = kind_.maxLength ? cutText(text, *kind_.maxLength) : text;
    if (view_.text() != text_)
        view_.setText(text_);
}

void TextField::readText()
{
    setText(view_.text());
}

void TextField::placeStageText(const View &anchor, Keyboard keyboard, bool isPassword, double inset)
{
    if (!view_ || view_.parent() != anchor)
        createView(anchor);
    view_.set("returnKey", returnKeyNames[size_t(kind_.returnKey)]);
    if (kind_.isMultiLine)
        return;
    view_.set("inset", inset);
    view_.set("password", isPassword);
    view_.set("keyboard", keyboardNames[size_t(keyboard)]);
}

void TextField::createView(const View &anchor)
{
    hideStageText();
    view_ = surface_.create(kind_.isMultiLine ? QStringLiteral("kit/NativeNote")
                                              : QStringLiteral("kit/NativeField"),
                            anchor, {{"objectName", kind_.name}, {"text", text_}});
    if (!view_)
        return;
    QQmlProperty(view_.item(), "text").connectNotifySignal(this, SLOT(readText()));
    connect(view_.item(), &QQuickItem::focusChanged, this, [this](bool focused) {
        if (focused)
            handleFocusIn();
        else
            emit focusedOut();
    });
}

void TextField::hideStageText()
{
    if (!view_)
        return;
    view_.item()->disconnect(this);
    view_.item()->setFocus(false);
    view_.hide();
    // The view may be in the middle of an event of its own.
    view_.item()->deleteLater();
    view_.item()->setParentItem(nullptr);
    view_ = {};
}

void TextField::setVisible(bool visible)
{
    if (!visible && hasFocus())
        surface_.clearFocus();
    view_.setVisible(visible);
}

bool TextField::hasFocus() const
{
    return view_ && view_.item()->hasFocus();
}

void TextField::mySetFocus()
{
    // A field that has the focus keeps it meanwhile, or what is typed in that moment would be lost.
    if (!hasFocus())
        surface_.clearFocus();
    focusDelay_.start(focusPause, [this] { takeFocus(); });
}

void TextField::takeFocus()
{
    if (hasFocus())
        handleFocusIn();
    else if (view_.isVisible())
        view_.item()->forceActiveFocus();
}

void TextField::handleFocusIn()
{
    // The caret goes behind what the field held when it took the focus, not behind what came since.
    const qsizetype length = text_.size();
    emit focusedIn();
    caretDelay_.start(caretPause, [this, length] { view_.set("cursorPosition", length); });
}

void TextField::handleKey(const KeyPress &press)
{
    if (press.key != Key::Enter || kind_.isMultiLine || !hasFocus())
        return;
    if (kind_.keepsFocusWithText && !text_.isEmpty())
        return;
    surface_.clearFocus();
    emit entered();
}

} // namespace pelorin
