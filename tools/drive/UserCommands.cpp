/*
 * Turns command lines into gestures and keys of the session's Hand, and into looks at the screen.
 * tap and type are refused when they find no target, while view and state fill the answer that
 * goes back to the caller.
 */
#include "drive/Command.h"

#include <QImage>
#include <QJsonArray>

namespace pelorin::drive {
namespace {

void tap(Call &call)
{
    const QString path = call.arguments.word();
    if (!call.session.hand.tap(path))
        throw Refusal("no visible view at " + path);
}

void drag(Call &call)
{
    // "100 200 100 900 300" drags from (100, 200) to (100, 900) with 300 ms as the last argument.
    // Both points are named first because C++ leaves the order of a call's arguments open.
    const QPointF from = call.arguments.point();
    const QPointF to = call.arguments.point();
    call.session.hand.drag(from, to, Millis(call.arguments.count()));
}

void wheel(Call &call)
{
    // Taken before the call for the same reason as in drag(): inside it, the second point could be
    // read first.
    const QPointF point = call.arguments.point();
    call.session.hand.turnWheel(point, call.arguments.point());
}

void touchpad(Call &call)
{
    const QPointF point = call.arguments.point();
    call.session.hand.swipeTouchpad(point, call.arguments.point());
}

void type(Call &call)
{
    // rest() keeps the spaces within and after the words, so the text is typed as it stands.
    if (!call.session.hand.type(call.arguments.rest()))
        throw Refusal("no text field has the focus");
}

void view(Call &call)
{
    const QString path = call.arguments.word();
    const View view = call.session.hand.find(path);
    // Being visible is not required here, as it is for tap(); it is reported in "visible" instead.
    if (!view)
        throw Refusal("no view at " + path);
    const QRectF rect = view.surfaceRect();
    call.answer = {
        {"visible", view.isVisible()},
        {"opacity", view.opacity()},
        {"text", view.text()},
        {"segment", view.segment()},
        {"rect", QJsonArray{rect.x(), rect.y(), rect.width(), rect.height()}},
    };
}

void shot(Call &call)
{
    // The rest of the line, so that the path may hold spaces; the format is PNG whatever the
    // ending.
    const QString file = call.arguments.rest();
    if (!call.device.surface.grab().save(file, "PNG"))
        throw Refusal("cannot write " + file);
}

} // namespace

std::vector<Command> userCommands()
{
    return {
        {"wait", [](Call &call) { call.device.wait(Millis(call.arguments.count())); }},
        {"tap", tap},
        {"drag", drag},
        {"wheel", wheel},
        {"touchpad", touchpad},
        {"type", type},
        {"key back", [](Call &call) { call.session.hand.pressKey(Qt::Key_Back); }},
        {"key enter", [](Call &call) { call.session.hand.pressKey(Qt::Key_Return); }},
        {"view", view},
        {"state", [](Call &call) { call.answer = stateOf(call.session); }},
        {"shot", shot},
    };
}

} // namespace pelorin::drive
