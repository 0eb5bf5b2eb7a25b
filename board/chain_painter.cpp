/*
 * Draws a chain over the board with QPainter, going through each arrow and then each node. Each
 * arrow runs between the centres of two candidates, trimmed at both ends by a ring's radius and
 * finished with a filled triangular head. Each node gets an unfilled ring, drawn after all arrows
 * so the rings lie over the arrow ends. Candidate positions come from a 3×3 grid inside each cell
 * rectangle that the caller's cellRect supplies. The painter's state is saved before the pass and
 * restored after it.
 */
#include "chain_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

const QColor kOnColour(0, 150, 0);
const QColor kOffColour(30, 90, 220);

// Arrows stop short of the ring so that the digit inside stays readable.
qreal NodeRadius(const QRectF& cell)
{
    // The smaller side decides the radius: a 30×45 cell gives 30/7 ≈ 4.3.
    return std::min(cell.width(), cell.height()) / 7.0;
}

}  // namespace

QPointF CandidateCentre(const QRectF& cell, logic::Candidate candidate)
{
    const rules::CandidatePlace place = rules::PlaceOf(candidate);
    // The cell is split into a 3×3 grid and the candidate sits at the middle of its square: column
    // 2 in a 30-wide cell at x = 0 gives 30·2.5/3 = 25.
    return {cell.x() + cell.width() * (place.column + 0.5) / 3.0, cell.y() + cell.height() * (place.row + 0.5) / 3.0};
}

QColor BranchColour(int branch)
{
    static const QColor kColours[] = {QColor(200, 60, 0), QColor(130, 0, 170), QColor(0, 120, 140),
                                      QColor(160, 110, 0), QColor(190, 0, 90)};
    // The colours repeat by remainder, so branch 7 takes the same colour as branch 2.
    return kColours[branch % int(std::size(kColours))];
}

void PaintChain(QPainter& painter, const rules::ChainDrawing& drawing, const CellRects& cellRect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const rules::ChainArrow& arrow : drawing.arrows) {
        const QRectF fromCell = cellRect(arrow.from.cell);
        const QRectF toCell = cellRect(arrow.to.cell);
        const QPointF from = CandidateCentre(fromCell, arrow.from);
        const QPointF to = CandidateCentre(toCell, arrow.to);
        const QLineF whole(from, to);
        // Both ends are trimmed by the target cell's radius.
        const qreal radius = NodeRadius(toCell);
        // This also keeps the fractions below from dividing by a zero length when both ends meet.
        if (whole.length() <= 2 * radius)
            continue;  // two candidates of one cell side by side: the rings tell it
        QLineF shaft = whole;
        // pointAt takes a fraction of the line, so radius/length moves each end inwards by exactly
        // one radius.
        shaft.setP1(whole.pointAt(radius / whole.length()));
        shaft.setP2(whole.pointAt(1 - radius / whole.length()));
        QPen pen(BranchColour(arrow.branch), 2);
        pen.setStyle(arrow.style == rules::LinkStyle::Strong ? Qt::SolidLine : Qt::DashLine);
        // Flat caps stop the dashed or solid shaft at its end point, under the head.
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawLine(shaft);
        // The head: a filled triangle at the end, solid for both kinds.
        const qreal angle = qDegreesToRadians(shaft.angle());
        const qreal head = radius * 1.2;
        const QPointF tip = shaft.p2();
        // Each wing is 1.2 radii long and lies π/7 (about 25.7°) off the shaft.
        const QPointF left = tip + QPointF(-head * std::cos(angle - M_PI / 7), head * std::sin(angle - M_PI / 7));
        const QPointF right = tip + QPointF(-head * std::cos(angle + M_PI / 7), head * std::sin(angle + M_PI / 7));
        painter.setPen(Qt::NoPen);
        painter.setBrush(BranchColour(arrow.branch));
        painter.drawPolygon(QPolygonF{tip, left, right});
    }
    for (const rules::ChainNode& node : drawing.nodes) {
        const QRectF cell = cellRect(node.candidate.cell);
        const qreal radius = NodeRadius(cell);
        painter.setPen(QPen(node.on ? kOnColour : kOffColour, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(CandidateCentre(cell, node.candidate), radius, radius);
    }
    painter.restore();
}
