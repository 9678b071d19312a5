/*
 * Takes a command's arguments off the front of one string, so callers must ask for them in the
 * order of the line.
 */
#include "drive/Command.h"

namespace pelorin::drive {

Arguments::Arguments(QString text)
    : unread_(std::move(text))
{}

QString Arguments::word()
{
    const QString word = unread_.section(u' ', 0, 0, QString::SectionSkipEmpty);
    if (word.isEmpty())
        throw Refusal("an argument is missing");
    // Cuts through the one space after the word: "  12 34" is cut at 2 + 2 + 1 = 5 and leaves
    // "34". Further spaces stay for rest().
    unread_ = unread_.mid(unread_.indexOf(word) + word.size() + 1);
    return word;
}

double Arguments::number()
{
    const QString text = word();
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    if (!isNumber)
        throw Refusal("not a number: " + text);
    return value;
}

qint64 Arguments::count()
{
    const QString text = word();
    bool isWhole = false;
    const qint64 value = text.toLongLong(&isWhole);
    if (!isWhole || value < 0)
        throw Refusal("not a whole number from 0 up: " + text);
    return value;
}

QPointF Arguments::point()
{
    const double x = number();
    const double y = number();
    // number() lets "nan" and "inf" through, which cannot be places on a surface.
    if (!qIsFinite(x) || !qIsFinite(y))
        throw Refusal("not a point");
    return {x, y};
}

QString Arguments::rest()
{
    return std::exchange(unread_, {});
}

} // namespace pelorin::drive
