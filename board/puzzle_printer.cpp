/*
 * Paints prepared puzzles onto any paged device, taking pages, slots and captions from the print
 * layout rules. PaintPuzzles walks PrintPlan's placements, starting a new page when a placement's
 * page differs from the last one. For each slot it draws the caption, then the digits or the
 * no-solution text, then the grid lines. Line widths and font sizes are fractions of the slot's
 * grid or caption, so the same code fits any number a page at any resolution.
 */
#include "puzzle_printer.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

#include "print_layout.h"
#include "program_font.h"

namespace {

QRectF ToRect(const rules::PrintRect& rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

// Thin lines between cells, thick ones round the boxes and the board.
void PaintGrid(QPainter& painter, const QRectF& grid)
{
    const double cell = grid.width() / 9;
    // Widths scale with the grid but have floors. Example: a 360-unit grid gives thin max(1, 0.9)
    // = 1 and thick max(2, 3) = 3.
    const double thin = std::max(1.0, grid.width() / 400);
    const double thick = std::max(2.0, grid.width() / 120);
    for (int line = 0; line <= 9; ++line) {
        painter.setPen(QPen(Qt::black, line % 3 ? thin : thick, Qt::SolidLine, Qt::SquareCap));
        const double x = grid.left() + line * cell;
        const double y = grid.top() + line * cell;
        painter.drawLine(QPointF(x, grid.top()), QPointF(x, grid.bottom()));
        painter.drawLine(QPointF(grid.left(), y), QPointF(grid.right(), y));
    }
}

// The givens black; on a solution page the digits found grey.
void PaintDigits(QPainter& painter, const QRectF& grid, const PrintedPuzzle& puzzle, bool solution)
{
    const double cell = grid.width() / 9;
    // The font is 62% of a cell and at least 1. Example: a 40-unit cell gives size 24.
    painter.setFont(ProgramFont(std::max(1, static_cast<int>(cell * 0.62))));
    for (int index = 0; index < 81; ++index) {
        const bool given = puzzle.cells[index] != 0;
        // On a puzzle page an empty cell gets 0 and is skipped. On a solution page it takes the
        // solution's digit, and an all-zero solution leaves it blank.
        const int digit = given ? puzzle.cells[index] : solution ? puzzle.solution[index] : 0;
        if (digit < 1 || digit > 9)
            continue;
        painter.setPen(given ? QColor(Qt::black) : QColor(0x60, 0x60, 0x60));
        // Cells run row by row. Example: index 10 is row 1, column 1.
        const QRectF box(grid.left() + index % 9 * cell, grid.top() + index / 9 * cell, cell, cell);
        painter.drawText(box, Qt::AlignCenter, QString::number(digit));
    }
}

// "解なし" or "解が複数" across an empty grid, where the solution would stand.
void PaintNoSolution(QPainter& painter, const QRectF& grid, const QString& text)
{
    painter.setFont(ProgramFont(std::max(1, static_cast<int>(grid.width() / 9 * 0.8))));
    painter.setPen(Qt::black);
    painter.drawText(grid, Qt::AlignCenter, text);
}

// Number and comment at the left, the rating at the right; the comment
// gives way when the line is too short for both.
void PaintCaption(QPainter& painter, const QRectF& caption, const QString& left, const QString& right)
{
    painter.setFont(ProgramFont(std::max(1, static_cast<int>(caption.height() * 0.5))));
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(painter.font());
    // The right text's width plus one line height of gap is kept free. The left text is cut with
    // an ellipsis to fit the rest.
    const double rightWidth = right.isEmpty() ? 0 : metrics.horizontalAdvance(right) + metrics.height();
    painter.drawText(caption, Qt::AlignRight | Qt::AlignVCenter, right);
    const QString shown = metrics.elidedText(left, Qt::ElideRight, caption.width() - rightWidth);
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter, shown);
}

}  // namespace

bool PaintPuzzles(QPagedPaintDevice& device, const std::vector<PrintedPuzzle>& puzzles, int perPage,
                  bool withSolutions)
{
    QPainter painter;
    // begin fails when the device cannot be painted on, and then no page is touched.
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    const double width = device.width();
    const double height = device.height();
    int page = 0;
    for (const rules::PrintPlacement& place :
         rules::PrintPlan(static_cast<int>(puzzles.size()), perPage, withSolutions)) {
        // Page 0 is the device's current page. A placement on any other page starts a new one.
        if (place.page != page) {
            device.newPage();
            page = place.page;
        }
        const PrintedPuzzle& puzzle = puzzles[place.puzzle];
        // Slot rectangles are in device units, worked out from the device's own width and height.
        const rules::SlotLayout slot = rules::LayoutSlot(perPage, place.slot, width, height);
        const std::string caption = place.solution ? rules::SolutionCaption(puzzle.number)
                                                   : rules::PuzzleCaption(puzzle.number, puzzle.comment.toStdString());
        PaintCaption(painter, ToRect(slot.caption), QString::fromStdString(caption),
                     place.solution ? puzzle.noSolution : puzzle.rating);
        // No solution to show: the givens are not repeated, the place says why.
        if (place.solution && !puzzle.noSolution.isEmpty())
            PaintNoSolution(painter, ToRect(slot.grid), puzzle.noSolution);
        else
            PaintDigits(painter, ToRect(slot.grid), puzzle, place.solution);
        // Drawn last, so the lines lie over the digits.
        PaintGrid(painter, ToRect(slot.grid));
    }
    // end reports whether the painting finished without error.
    return painter.end();
}
