#pragma once

#include "gravlo/core/PictureView.h"
#include "gravlo/core/TileCell.h"
#include "platform/Tween.h"

namespace gravlo {

/// One square of the map: a stack of picture layers, over an error picture if it has one.
/// Its object name is its key. It is hidden at opacity 0 and shown at 1.
class Tile : public PictureView
{
public:
    static constexpr QSize defaultSize{256, 256};
    /// How many tiles were ever made.
    static inline int count = 0;

    explicit Tile(pelorin::FrameClock &frames, const TileCell &cell = {});

    const TileCell &cell() const { return cell_; }
    /// Readies the tile for \a cell, hidden.
    virtual void init(const TileCell &cell);
    /// Empties the tile for its next use.
    virtual void destroy();

    /// Puts \a picture on top. A null picture makes an empty layer.
    void addLayer(const QImage &picture, bool smoothed);
    virtual void paintError(QSize size = defaultSize, bool background = true);

    bool isShowing() const { return opacity() == 1; }
    /// Fades in while the map around the tile has `issmooth` on; otherwise as showNow().
    virtual void show();
    void showNow();
    void hide();

private:
    bool isInSmoothMap() const;

    TileCell cell_;
    pelorin::Tween fade_;
};

/// A tile lives while a grid shows it or a painter queues, loads, caches or pools it.
using TilePtr = std::shared_ptr<Tile>;
/// Makes the tiles of one kind.
using TileClass = std::function<TilePtr(pelorin::FrameClock &)>;
/// True when the first tile is to be loaded before the second.
using TileOrder = std::function<bool(const Tile &, const Tile &)>;

template <std::derived_from<Tile> Kind>
TileClass tileClassOf()
{
    return [](pelorin::FrameClock &frames) { return std::make_shared<Kind>(frames); };
}

} // namespace gravlo
