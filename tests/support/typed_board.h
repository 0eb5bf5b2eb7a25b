#pragma once
// A board put into the window's cells as typing would, and read back from
// grid, as 81 characters with '.' for an empty cell.
#include <QLineEdit>
#include <QString>

#include "board_state.h"
#include "form1.h"
#include "form1_test_access.h"

inline void TypeBoard(TForm1& window, const QString& board)
{
    for (int i = 0; i < 81; ++i) {
        const bool digit = board[i] != u'.';
        window.Cells()[i]->setText(digit ? QString(board[i]) : QStringLiteral(" "));
        grid[i] = digit ? board[i].digitValue() : 0;
    }
    TForm1TestAccess::CheckCompletion(window);
}

inline QString GridText()
{
    QString board;
    for (int i = 0; i < 81; ++i)
        board += grid[i] ? QChar(u'0' + grid[i]) : QChar(u'.');
    return board;
}
