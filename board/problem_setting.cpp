// Setting the digits on the board as the problem, releasing them, and
// clearing the board.
#include <QLineEdit>

#include "board_history.h"
#include "cell_binding.h"
#include "form1.h"
#include "problem_setting.h"

void TForm1::lockmenuClick()
{
    // Held for the whole command, so the board's history sees the board before and after setting
    // the problem as one step.
    const BoardHistory::Step step(*history);
    rules::BoardWindowState state = CurrentState();
    rules::SetProblem(state);
    Show(state);
}

void TForm1::unlockmenuClick()
{
    const BoardHistory::Step step(*history);
    rules::BoardWindowState state = CurrentState();
    rules::ReleaseProblem(state);
    Show(state);
}

void TForm1::Clear1Click()
{
    const BoardHistory::Step step(*history);
    ClearAllCells();
}

// These helpers open no history step of their own.
void TForm1::LockAllCells()
{
    rules::BoardWindowState state = CurrentState();
    rules::LockAllCells(state);
    Show(state);
}

void TForm1::LockCell(QLineEdit* cell)
{
    rules::BoardWindowState state = CurrentState();
    // The cell's TabOrder less one is the index the rules take.
    rules::LockCell(state, TabOrder(cell) - 1);
    Show(state);
}

void TForm1::UnlockAllCells()
{
    rules::BoardWindowState state = CurrentState();
    rules::UnlockAllCells(state);
    Show(state);
}

void TForm1::UnlockCell(QLineEdit* cell)
{
    rules::BoardWindowState state = CurrentState();
    rules::UnlockCell(state, TabOrder(cell) - 1);
    Show(state);
}
