// The board window's engine commands: solve, restore and hint.
#include <QLineEdit>
#include <algorithm>
#include <array>
#include <cstdint>

#include "board_state.h"
#include "form1.h"
#include "message_box.h"

MessageAnswer TForm1::ShowMessage(const std::string& text, const std::string& caption,
                                  MessageButtons buttons)
{
    return AppMessageBox(this, QString::fromStdString(text), QString::fromStdString(caption),
                         buttons);
}

// Captures the whole board, entries included, and steps through its solutions.
void TForm1::ResolvemenuClick()
{
    ReadAllCells();
    Solve(true);
    ShowAllCells();
}

// Puts back the board as it was last captured.
void TForm1::RecoveryMenuClick()
{
    std::copy(std::begin(problem), std::end(problem), std::begin(grid));
    ShowAllCells();
}

void TForm1::hintPMenuClick()
{
    HintAllCells();
}

void TForm1::HintAllCells()
{
    for (QLineEdit* cell : Edit)
        HintCell(cell);
}

// Shows the digit the first solution of problem has in the focused editable
// cell; the board is left exactly as it was.
void TForm1::HintCell(QLineEdit* cell)
{
    if (cell->isReadOnly() || !CellHasFocus(cell))
        return;
    const int index = TabOrder(cell) - 1;

    std::array<std::int32_t, 81> kept;
    std::copy(std::begin(grid), std::end(grid), kept.begin());
    Solve(false);
    const std::int32_t digit = grid[index];
    // A search that finds nothing leaves grid equal to problem, which then
    // still has an empty cell; any solution fills every cell.
    const bool solved = std::find(std::begin(grid), std::end(grid), 0) == std::end(grid);
    std::copy(kept.begin(), kept.end(), std::begin(grid));

    const QString text = solved
        ? QStringLiteral("ヒント!\n\n   ここには、『 ") + QString::number(digit)
              + QStringLiteral(" 』が入ります\n\n")
        : QStringLiteral("ヒント!\n\n   この問題には解がありません\n\n");
    AppMessageBox(this, text, QString::fromUtf8(kResolverCaption), MessageButtons::Ok);
}
