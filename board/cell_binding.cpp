// Moving whole boards between the 81 cells and the board arrays.
#include <QLineEdit>

#include "cell_binding.h"
#include "form1.h"

int TForm1::ReadCell(QLineEdit* cell)
{
    // TabOrder(cell) - 1 turns the cell's tab position into a board index counted from 0.
    return rules::ReadCell(CurrentState(), TabOrder(cell) - 1);
}

void TForm1::ReadAllCells()
{
    rules::ReadAllCells(CurrentState());
}

void TForm1::ShowCell(QLineEdit* cell)
{
    // Each change works on a copy of the window's state, and Show puts the changed copy back on
    // the cells.
    rules::BoardWindowState state = CurrentState();
    rules::ShowCell(state, TabOrder(cell) - 1);
    Show(state);
}

void TForm1::ShowAllCells()
{
    rules::BoardWindowState state = CurrentState();
    rules::ShowAllCells(state);
    Show(state);
}

void TForm1::ClearAllCells()
{
    rules::BoardWindowState state = CurrentState();
    rules::ClearAllCells(state);
    Show(state);
}
