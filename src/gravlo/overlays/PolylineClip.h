#pragma once

#include "gravlo/core/PictureView.h"
#include "gravlo/overlays/Overlay.h"
#include "gravlo/overlays/Polyline.h"

#include <QPen>

#include <list>

namespace gravlo {

/// A layer of lines. It begins between its map's tiles and markers, and the map owns it.
///
/// The lines are drawn into one picture, which is only moved and scaled while the map is in motion.
class PolylineClip : public Overlay
{
public:
    explicit PolylineClip(Map &map);

    /// Follows a zoom by scaling the drawing, not by redrawing it.
    bool scaleZoom = true;

    /// An earlier line with the same id stays drawn, but can no longer be reached by it.
    void addPolyline(const Polyline &polyline);
    /// Null for an unknown id.
    const Polyline *getPolyline(const QString &id) const;
    void removePolyline(const QString &id);
    void removePolylines();

    /// Redraws all lines, if that is due.
    void updatePolylines();
    /// Draws one line over the others, until the next redraw.
    void updatePolyline(const Polyline &polyline);
    /// The layer stops following its map.
    void killPolylineListeners();

protected:
    void onMapEvent(const MapEvent &event) override;

private:
    /// A line as it is drawn: in the layer's space, and cut back to its reach.
    struct Stroke {
        QPen pen;
        bool keepsThickness = false;
        QList<QLineF> segments;
    };

    void onZoomedBy();
    Stroke strokeOf(const Polyline &polyline) const;
    QPen scaledPen(const Stroke &stroke) const;
    QRect drawnArea() const;
    void paintStrokes();

    std::list<Polyline> polylines_;
    QHash<QString, std::list<Polyline>::iterator> polylinesByName_;
    QList<Stroke> strokes_;
    PictureView drawing_{this};
};

} // namespace gravlo
