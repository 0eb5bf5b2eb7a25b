// What a screen reader says for a cell: its place on the board, and whether
// it is one of the problem's givens.
#include <QLineEdit>

#include "form1.h"

void TForm1::DescribeCell(QLineEdit* cell)
{
    const int index = TabOrder(cell) - 1;
    QString name = QStringLiteral("%1行%2列").arg(index / 9 + 1).arg(index % 9 + 1);
    if (cell->isReadOnly())
        name += QStringLiteral(" 問題");
    cell->setAccessibleName(name);
}
