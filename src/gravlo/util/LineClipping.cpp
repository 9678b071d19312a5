/*
 * Cuts a segment back to a rectangle, one edge after another: lineIntersectLine() finds whether
 * the segment meets an edge, and cut() then drops the part beyond it.
 */
#include "gravlo/util/LineClipping.h"

namespace gravlo {
namespace {

double cross(QPointF a, QPointF b)
{
    return a.x() * b.y() - a.y() * b.x();
}

/// One side of a rectangle.
struct Edge {
    QLineF line;
    QPointF outward;

    /// Positive for a point outside.
    double distanceTo(QPointF point) const { return QPointF::dotProduct(point - line.p1(), outward); }
};

/// Moves the outer end of \a line, which meets \a edge, onto that edge.
QLineF cut(const QLineF &line, const Edge &edge)
{
    const double first = edge.distanceTo(line.p1());
    const double second = edge.distanceTo(line.p2());
    // The signed distances give the crossing's share of the way: 3 outside and 1 inside make 3 /
    // (3 + 1), or 0.75. The caller has ruled out parallel lines, for which the divisor would be 0.
    const QPointF crossing = line.pointAt(first / (first - second));
    return first > second ? QLineF(crossing, line.p2()) : QLineF(line.p1(), crossing);
}

} // namespace

bool lineIntersectLine(const QLineF &first, const QLineF &second)
{
    const QPointF along = first.p2() - first.p1();
    const QPointF across = second.p2() - second.p1();
    const QPointF gap = first.p1() - second.p1();
    const double divisor = cross(along, across);
    const auto isWithin = [](double share) { return share >= 0 && share <= 1; };
    // The two quotients are the crossing's places along the first and the second segment, 0 at the
    // start and 1 at the end. Testing the divisor first keeps parallel lines from dividing by
    // zero.
    return divisor != 0 && isWithin(cross(across, gap) / divisor) && isWithin(cross(along, gap) / divisor);
}

std::optional<QLineF> clipLineToRect(const QLineF &line, const QRectF &rect)
{
    const Edge edges[] = {
        {{rect.topLeft(), rect.bottomLeft()}, {-1, 0}},
        {{rect.bottomLeft(), rect.bottomRight()}, {0, 1}},
        {{rect.topLeft(), rect.topRight()}, {0, -1}},
        {{rect.topRight(), rect.bottomRight()}, {1, 0}},
    };
    // For a square from 0 to 10, a line from (-5, 5) to (15, 5) is cut at the left edge to start
    // at (0, 5), then at the right edge to end at (10, 5).
    QLineF clipped = line;
    for (const Edge &edge : edges) {
        if (edge.distanceTo(line.p1()) > 0 && edge.distanceTo(line.p2()) > 0)
            return std::nullopt;
        if (lineIntersectLine(clipped, edge.line))
            clipped = cut(clipped, edge);
    }
    return clipped;
}

} // namespace gravlo
