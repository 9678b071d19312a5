/*
 * Keeps the rows of a list window and the scroller that moves them. Binding drops the old rows and
 * scroller before it looks up the new window, and without a container no scroller is made. Rows
 * are then created in the container and numbered as they are appended.
 */
#include "ui/entry/RowList.h"

#include "core/reference/Countries.h"
#include "platform/Surface.h"
#include "ui/tovakit/utils/scroll/TouchScroll.h"

namespace pelorin {

void putFlag(const View &row, const QString &code)
{
    row["flagclip"].set("code", hasFlag(code) ? code : QString());
}

RowList::RowList(Surface &surface, FrameClock &frames, std::function<bool()> acceptsPresses)
    : surface_(surface)
    , frames_(frames)
    , acceptsPresses_(std::move(acceptsPresses))
{}

// Defined here because the header only declares TouchScroll, and unique_ptr needs the full type to
// delete it.
RowList::~RowList() = default;

void RowList::bind(const View &scope)
{
    removeList();
    listScroll_.reset();
    window_ = scope["listClip"];
    container_ = window_[container];
    if (container_) {
        listScroll_ = std::make_unique<TouchScroll>(
            surface_, frames_, window_, window_["listClipInside"],
            TouchScroll::Settings{.bar = {.barWidth = 3, .barColor = 0x888888}, .accepts = acceptsPresses_});
    }
}

View RowList::add(const QString &artwork, QVariantMap properties, SelectionLook look)
{
    if (look != SelectionLook::Whole)
        properties.insert("look", look == SelectionLook::Marked ? "marked" : "backed");
    const View row = surface_.create(artwork, container_, properties);
    if (row) {
        rows_.append(row);
        // Numbered after the append, so the first row is "clip1".
        row.setName(QStringLiteral("clip%1").arg(rows_.size()));
    }
    return row;
}

void RowList::removeList()
{
    while (!rows_.isEmpty())
        rows_.takeLast().destroy();
    if (listScroll_)
        listScroll_->scrollTo(0);
}

void RowList::selectOneList(qsizetype index) const
{
    for (qsizetype at = 0; at < rows_.size(); ++at)
        rows_[at].set("selected", at == index);
}

void RowList::restoreList(qsizetype index)
{
    window_.settleLayout();
    // An index outside the list gives an empty View here.
    if (listScroll_)
        listScroll_->scrollTo(rows_.value(index).y());
}

} // namespace pelorin
