// Moving whole boards between the 81 cells and the board arrays.
#include <QLineEdit>

#include "board_state.h"
#include "form1.h"

int TForm1::ReadCell(QLineEdit* cell)
{
    // Only the first character counts; anything but '1'..'9' reads 0.
    const QString text = cell->text();
    const char16_t first = text.isEmpty() ? u' ' : text.front().unicode();
    const int value = first >= u'1' && first <= u'9' ? first - u'0' : 0;
    problem[TabOrder(cell) - 1] = value;
    return value;
}

void TForm1::ReadAllCells()
{
    for (QLineEdit* cell : Edit)
        ReadCell(cell);
}

void TForm1::ShowCell(QLineEdit* cell)
{
    const int value = grid[TabOrder(cell) - 1];
    cell->setText(value >= 1 && value <= 9 ? QString(QChar('0' + value)) : QStringLiteral(" "));
}

void TForm1::ShowAllCells()
{
    for (QLineEdit* cell : Edit)
        ShowCell(cell);
}

void TForm1::ClearCell(QLineEdit* cell)
{
    if (cell->isReadOnly())
        return;
    cell->setText(QStringLiteral(" "));
    const int index = TabOrder(cell) - 1;
    grid[index] = 0;
    problem[index] = 0;
}

void TForm1::ClearAllCells()
{
    SetStatusText(QString());
    for (QLineEdit* cell : Edit)
        ClearCell(cell);
}
