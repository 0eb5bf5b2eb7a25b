// The board window's engine commands: solve, restore, hint and 誤りを探す.
// Every search runs off the window's thread through the SearchRunner; a
// cancelled one leaves the board arrays and the window as they were before
// the command.
#include <QLineEdit>

#include "background_solve.h"
#include "board_history.h"
#include "board_state.h"
#include "cell_binding.h"
#include "engine_commands.h"
#include "form1.h"
#include "message_box.h"
#include "saved_boards.h"

MessageAnswer TForm1::ShowMessage(const std::string& text, const std::string& caption,
                                  MessageButtons buttons)
{
    return AppMessageBox(this, QString::fromStdString(text), QString::fromStdString(caption),
                         buttons);
}

void TForm1::SetSearchSeam(std::function<void()> seam)
{
    searchSeam = std::move(seam);
}

std::function<void()> TForm1::WithSeam(std::function<void()> search) const
{
    if (!searchSeam)
        return search;
    return [seam = searchSeam, search = std::move(search)] {
        seam();
        search();
    };
}

// Captures the whole board, entries included, and steps through its solutions.
void TForm1::ResolvemenuClick()
{
    const BoardHistory::Step step(*history);  // the whole solve
    const rules::BoardWindowState shown = CurrentState();
    const SavedBoards before;  // before ReadAllCells changes problem
    ReadAllCells();
    if (!SolveInBackground(searchRunner, *this, WithSeam(rules::SolveProblemInteractively),
                           before)) {
        // The solutions shown on the way go too.
        Show(shown);
        return;
    }
    ShowAllCells();
}

// Puts back the board as it was last captured.
void TForm1::RecoveryMenuClick()
{
    const BoardHistory::Step step(*history);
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
// is left exactly as it was, and so is it after a cancel.
void TForm1::ShowHint(int cell)
{
    const SavedBoards before;
    std::optional<rules::Solution> solution;
    if (!searchRunner.Run(WithSeam([&solution] { solution = rules::FirstSolutionOfProblem(); }))) {
        before.Restore();
        return;
    }
    AppMessageBox(this, QString::fromStdString(rules::HintText(solution, cell)),
                  QString::fromUtf8(kResolverCaption), MessageButtons::Ok);
}

// Names the fewest cells whose emptying makes the board solvable, in red
// until the board next changes.
void TForm1::FindWrongMenuClick()
{
    std::array<std::int32_t, 81> board;
    std::copy(std::begin(grid), std::end(grid), board.begin());
    const rules::BoardWindowState shown = CurrentState();
    std::array<bool, 81> givens{};
    for (int cell = 0; cell < rules::kCells; ++cell)
        givens[cell] = rules::IsGiven(shown, cell);
    const WrongDigitFinder find = [this, givens](const std::array<std::int32_t, 81>& cells) {
        if (searchSeam)
            searchSeam();
        return FindWrongDigitsEntriesFirst(cells, givens);
    };
    const std::optional<WrongDigitResult> result =
        FindWrongDigitsInBackground(searchRunner, board, find);
    if (!result)
        return;
    QList<QLineEdit*> cells;
    for (const int index : result->cells)
        cells.append(Edit[index]);
    marks.Mark(cells);
    const QString text = WrongDigitText(*result);
    if (!text.isEmpty())  // empty when the board has a filling after all
        AppMessageBox(this, text, QString::fromUtf8(kWrongDigitsCaption), MessageButtons::Ok);
}
