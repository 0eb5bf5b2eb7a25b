// What a screen reader says for a cell: its place on the board, and whether
// it is one of the problem's givens.
#include <QLineEdit>

#include "cell_name.h"
#include "form1.h"

void TForm1::DescribeCell(QLineEdit* cell)
{
    cell->setAccessibleName(QString::fromStdString(rules::CellName(TabOrder(cell) - 1, cell->isReadOnly())));
}
