// The board window's library commands: save the set problem, open a stored one.
#include <QDialog>
#include <QLineEdit>
#include <string>

#include "board_state.h"
#include "comment_form.h"
#include "form1.h"
#include "message_box.h"
#include "puzzle_library.h"

namespace {

// The puzzle string of the given cells: their digit, a space everywhere else.
std::string GivenCellsPuzzle(const std::array<QLineEdit*, 81>& cells)
{
    std::string puzzle(81, ' ');
    for (QLineEdit* cell : cells) {
        const QString text = cell->text();
        if (cell->isReadOnly() && !text.isEmpty() && text[0] >= u'1' && text[0] <= u'9')
            puzzle[TForm1::TabOrder(cell) - 1] = static_cast<char>(text[0].unicode());
    }
    return puzzle;
}

}  // namespace

// Stores the set problem with a comment. The board keeps the user's entries
// until the library has really been written.
void TForm1::SaveMenuClick()
{
    if (!library || CommentForm->exec() != QDialog::Accepted)
        return;
    const std::string puzzle = GivenCellsPuzzle(Edit);
    if (!library->AddPuzzle(puzzle, CommentForm->CommentBytes())) {
        AppMessageBox(this, QStringLiteral("問題を保存できませんでした"),
                      QString::fromUtf8(kSolverCaption), MessageButtons::Ok);
        return;
    }
    CommentForm->SetCommentBytes(std::string());
    ClearAllCells();
    ReadAllCells();
}

// Replaces the board by the puzzle chosen in the list window and sets it.
void TForm1::QTableMenuClick()
{
    if (!library)
        return;
    const std::optional<std::string> chosen = library->ChoosePuzzle();
    if (!chosen)
        return;
    const std::string& puzzle = *chosen;

    unlockmenuClick();
    ClearAllCells();
    // A damaged record can be shorter than a board: the rest stays empty.
    for (std::size_t index = 0; index < 81; ++index) {
        int value = 0;
        if (index < puzzle.size() && puzzle[index] != ' ')
            value = static_cast<signed char>(puzzle[index]) - '0';
        problem[index] = value;
        grid[index] = value;
    }
    ShowAllCells();
    lockmenuClick();
}
