// The board window's library commands: save the set problem, open a stored one.
#include <QDialog>
#include <string>

#include "board_history.h"
#include "comment_form.h"
#include "form1.h"
#include "message_box.h"
#include "puzzle_library.h"
#include "puzzle_record.h"
#include "saved_problem.h"
#include "solver_messages.h"

// Stores the set problem with a comment. The board keeps the user's entries
// until the library has really been written.
void TForm1::SaveMenuClick()
{
    if (!library || !commentDialog || commentDialog->exec() != QDialog::Accepted)
        return;
    const std::string puzzle = rules::GivenCellsPuzzle(CurrentState());
    if (!library->AddPuzzle(puzzle, commentDialog->CommentBytes())) {
        AppMessageBox(this, QStringLiteral("問題を保存できませんでした"),
                      QString::fromUtf8(rules::kSolverCaption), MessageButtons::Ok);
        return;
    }
    commentDialog->SetCommentBytes(std::string());
    const BoardHistory::Step step(*history);  // the entries cleared can come back
    rules::BoardWindowState state = CurrentState();
    rules::ClearAfterSave(state);
    Show(state);
}

// Replaces the board by the puzzle chosen in the list window and sets it.
void TForm1::QTableMenuClick()
{
    if (!library)
        return;
    const std::optional<std::string> chosen = library->ChoosePuzzle();
    if (!chosen)
        return;
    const BoardHistory::Step step(*history);
    rules::BoardWindowState state = CurrentState();
    rules::OpenPuzzle(state, *chosen);
    Show(state);
}
