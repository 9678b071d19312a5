#pragma once

#include "platform/Clock.h"
#include "platform/View.h"

#include <memory>

namespace pelorin {

class FrameClock;
class Surface;
class TouchScroll;

/// Shows the flag of a country code in a row; a code without a flag shows none.
void putFlag(const View &row, const QString &code);

/// How a row of records (kit/RecordRow) shows that it is selected.
enum class SelectionLook {
    /// A filled background and the mark, with its texts in light ink.
    Whole,
    /// A tinted background and the mark; the texts keep their ink.
    Marked,
    /// A tinted background alone.
    Backed,
};

/// The rows of a dialog or of the picker, named "clip1" onwards, and the scroller that moves them.
///
/// While it is bound to no list window, it holds no rows and ignores every change.
class RowList
{
public:
    /// The path of the rows' container, for a tap entry.
    static constexpr QLatin1String container{"listClipInside.clipcontainer"};

    /// \a acceptsPresses says whether a press is the scroller's to take.
    RowList(Surface &surface, FrameClock &frames, std::function<bool()> acceptsPresses);
    ~RowList();

    /// Takes over the window `listClip` below \a scope, if there is one.
    void bind(const View &scope);
    void unbind() { bind({}); }

    /// Appends a row, made from the given file of the artwork. Only a row of records takes a \a look.
    View add(const QString &artwork, QVariantMap properties = {}, SelectionLook look = SelectionLook::Whole);
    /// Removes all rows, and returns to the top.
    void removeList();
    const QList<View> &listList() const { return rows_; }

    /// Marks the row at \a index, from 0, and no other; an index outside the list marks none.
    void selectOneList(qsizetype index) const;
    void unselectAllList() const { selectOneList(-1); }
    /// Brings the row to the top of the window, or as near to it as the list allows.
    void restoreList(qsizetype index);

private:
    Surface &surface_;
    FrameClock &frames_;
    std::function<bool()> acceptsPresses_;
    View window_;
    View container_;
    QList<View> rows_;
    std::unique_ptr<TouchScroll> listScroll_;
};

} // namespace pelorin
