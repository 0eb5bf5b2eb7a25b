// Setting the digits on the board as the problem, releasing them, and
// clearing the board. The set state lives only in the five menu items'
// enabled flags and the cells' read-only flags.
#include <QLineEdit>
#include <QPalette>

#include "form1.h"
#include "ui_form1.h"

namespace {

const QColor kGivenColour(166, 202, 240);  // sky blue
const QColor kReleasedColour(255, 255, 255);

void SetCellColour(QLineEdit* cell, const QColor& colour)
{
    QPalette palette = cell->palette();
    palette.setColor(QPalette::Base, colour);
    cell->setPalette(palette);
}

}  // namespace

void TForm1::lockmenuClick()
{
    ui->lockmenu->setEnabled(false);
    ui->unlockmenu->setEnabled(true);
    ui->Resolvemenu->setEnabled(true);
    ui->SaveMenu->setEnabled(true);
    Hint1->setEnabled(true);
    LockAllCells();
    // The givens just fixed are the problem that the hint and the restore
    // work from.
    ReadAllCells();
}

void TForm1::unlockmenuClick()
{
    ui->lockmenu->setEnabled(true);
    ui->unlockmenu->setEnabled(false);
    ui->Resolvemenu->setEnabled(false);
    ui->SaveMenu->setEnabled(false);
    Hint1->setEnabled(false);
    UnlockAllCells();
}

void TForm1::Clear1Click()
{
    ClearAllCells();
}

void TForm1::LockAllCells()
{
    for (QLineEdit* cell : Edit)
        LockCell(cell);
}

void TForm1::LockCell(QLineEdit* cell)
{
    // Only the first character decides: a cell becomes a given when it is '1'..'9'.
    const QString text = cell->text();
    if (text.isEmpty() || text.front() < u'1' || text.front() > u'9')
        return;
    SetCellColour(cell, kGivenColour);
    cell->setReadOnly(true);
    DescribeCell(cell);
}

void TForm1::UnlockAllCells()
{
    for (QLineEdit* cell : Edit)
        UnlockCell(cell);
}

void TForm1::UnlockCell(QLineEdit* cell)
{
    if (!cell->isReadOnly())
        return;
    // Released cells are pure white, not the system's window colour.
    SetCellColour(cell, kReleasedColour);
    cell->setReadOnly(false);
    DescribeCell(cell);
}
