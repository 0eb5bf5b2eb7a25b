// The board window's engine commands: solve, restore and hint. Each search
// goes through one function of the rules (SolveProblemInteractively,
// FirstSolutionOfProblem).
#include <QLineEdit>

#include "cell_binding.h"
#include "engine_commands.h"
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
    rules::SolveProblemInteractively();
    ShowAllCells();
}

// Puts back the board as it was last captured.
void TForm1::RecoveryMenuClick()
{
    rules::BoardWindowState state = CurrentState();
    rules::RestoreProblem(state);
    Show(state);
}

void TForm1::hintPMenuClick()
{
    HintAllCells();
}

void TForm1::HintAllCells()
{
    const int cell = rules::HintTarget(CurrentState());
    if (cell != rules::kNoCell)
        ShowHint(cell);
}

void TForm1::HintCell(QLineEdit* cell)
{
    const int index = TabOrder(cell) - 1;
    if (rules::HintTarget(CurrentState()) == index)
        ShowHint(index);
}

// Shows the digit the first solution of problem has in the cell; the board
// is left exactly as it was.
void TForm1::ShowHint(int cell)
{
    const std::optional<rules::Solution> solution = rules::FirstSolutionOfProblem();
    AppMessageBox(this, QString::fromStdString(rules::HintText(solution, cell)),
                  QString::fromUtf8(kResolverCaption), MessageButtons::Ok);
}
