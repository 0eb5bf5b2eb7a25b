/*
 * Paints a read-only 9×9 board for a position, with an optional step and chain. Show and Clear
 * only store the data and schedule a repaint. paintEvent draws the placed digits large, then every
 * remaining candidate small, coloured by whether the step strikes or places it. It then draws the
 * grid lines, and finally the chain on top. CellRect is the one source of geometry and is shared
 * with the chain painter.
 */
#include "step_board_view.h"

#include <QPainter>
#include <algorithm>

#include "candidate_overlay.h"
#include "chain_painter.h"
#include "program_font.h"

namespace {

constexpr int kMargin = 4;

// Matches only an exact cell and digit pair in the list.
bool Marks(const std::vector<logic::Candidate>& candidates, int cell, int digit)
{
    return std::find(candidates.begin(), candidates.end(), logic::Candidate{cell, digit}) != candidates.end();
}

}  // namespace

StepBoardView::StepBoardView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("StepBoardView"));
    setMinimumSize(280, 280);
}

void StepBoardView::Show(const logic::CandidateGrid& position, const std::optional<logic::Step>& step,
                         const rules::ChainDrawing& chain)
{
    position_ = position;
    step_ = step;
    chain_ = chain;
    update();
}

void StepBoardView::Clear()
{
    position_.reset();
    step_.reset();
    chain_ = {};
    update();
}

QRectF StepBoardView::CellRect(int cell) const
{
    // The board stays square in the smaller dimension: at 370 by 370, side is (370 - 8) / 9 ≈
    // 40.2.
    const qreal side = (std::min(width(), height()) - 2 * kMargin) / 9.0;
    return {kMargin + side * (cell % 9), kMargin + side * (cell / 9), side, side};
}

void StepBoardView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The union of the first and last cell is the whole board's square.
    const QRectF board = CellRect(0).united(CellRect(80));
    painter.fillRect(board, Qt::white);
    if (position_) {
        const qreal side = CellRect(0).width();
        QFont big = ProgramFont(int(side * 0.7));
        // At side 40.2 this gives int(11.2) = 11; the size is never under 6.
        QFont small = ProgramFont(std::max(6, int(side / 3.6)));
        for (int cell = 0; cell < 81; ++cell) {
            const QRectF rect = CellRect(cell);
            const int value = position_->Value(cell);
            if (value) {
                painter.setFont(big);
                painter.setPen(Qt::black);
                painter.drawText(rect, Qt::AlignCenter, QString::number(value));
                // A placed digit leaves the cell's candidates undrawn.
                continue;
            }
            for (int digit = 1; digit <= 9; ++digit) {
                if (!position_->HasCandidate(cell, digit))
                    continue;
                const bool strike = step_ && Marks(step_->eliminations, cell, digit);
                const bool place = step_ && Marks(step_->placements, cell, digit);
                // Marked candidates are bold as well as coloured; when a candidate is both struck
                // and placed, the strike colour wins.
                small.setBold(strike || place);
                painter.setFont(small);
                painter.setPen(strike   ? CandidateOverlay::kStrikeColour
                               : place ? CandidateOverlay::kPlaceColour
                                       : CandidateOverlay::kCandidateColour);
                const QPointF centre = CandidateCentre(rect, {cell, digit});
                painter.drawText(QRectF(centre - QPointF(side / 6, side / 6), QSizeF(side / 3, side / 3)),
                                 Qt::AlignCenter, QString::number(digit));
            }
        }
    }
    for (int line = 0; line <= 9; ++line) {
        // Every third line is thicker, outlining the 3×3 boxes.
        painter.setPen(QPen(Qt::black, line % 3 == 0 ? 2 : 1));
        const qreal x = CellRect(0).x() + CellRect(0).width() * line;
        const qreal y = CellRect(0).y() + CellRect(0).height() * line;
        painter.drawLine(QPointF(x, board.top()), QPointF(x, board.bottom()));
        painter.drawLine(QPointF(board.left(), y), QPointF(board.right(), y));
    }
    PaintChain(painter, chain_, [this](int cell) { return CellRect(cell); });
}
