/*
 * Turns a touch scroller with steps of one row height into a picker of rows, translating between
 * scroll offsets and rows counted from 1.
 */
#include "ui/widgets/WheelColumn.h"

namespace pelorin {
namespace {

constexpr double rowHeight = 40;

} // namespace

WheelColumn::WheelColumn(Surface &surface, FrameClock &frames, const View &view,
                         std::function<bool()> accepts)
    : view_(view)
    , elementScroll_(surface, frames, view["clipInside"], view["contentClip"],
                     {.scrollStep = rowHeight, .hasBar = false, .accepts = std::move(accepts)})
{
    connect(&elementScroll_, &TouchScroll::stepLocked, this, &WheelColumn::locked);
}

void WheelColumn::enable(const QStringList &items, int startRow)
{
    view_.set("items", items);
    elementScroll_.setTouchScroll(!items.isEmpty());
    // Row 1 lies at offset 0 and row 3 at 80.
    elementScroll_.scrollTo((startRow - 1) * rowHeight);
}

int WheelColumn::row() const
{
    // Rounds in mid-turn too: an offset of 95 is 2.375 rows, which gives row 3.
    return qRound(elementScroll_.offset() / rowHeight) + 1;
}

} // namespace pelorin
