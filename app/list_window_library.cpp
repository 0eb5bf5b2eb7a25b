/*
 * Serves the board window's puzzle library through the list window. ChoosePuzzle shows the list
 * window modally and returns the puzzle on its chosen line, and each add goes straight to the
 * window's Store.
 */
#include "list_window_library.h"

#include "file_form.h"

ListWindowLibrary::ListWindowLibrary(TFileForm* listWindow) : listWindow(listWindow) {}

std::optional<std::string> ListWindowLibrary::ChoosePuzzle()
{
    if (listWindow->exec() != QDialog::Accepted)
        return std::nullopt;
    const int line = listWindow->ChosenLine();
    const auto& puzzles = listWindow->Store.PuzzleList();
    // A chosen line outside the stored list gives no puzzle, as a cancelled dialog does.
    if (line < 0 || line >= static_cast<int>(puzzles.size()))
        return std::nullopt;
    return puzzles[line];
}

bool ListWindowLibrary::AddPuzzle(const std::string& puzzle, const std::string& comment)
{
    return listWindow->Store.AddPuzzle(puzzle, comment);
}

bool ListWindowLibrary::AddPuzzles(const std::vector<std::pair<std::string, std::string>>& records)
{
    return listWindow->Store.AddPuzzles(records);
}
