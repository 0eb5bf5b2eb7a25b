#pragma once
// The puzzle library of the board window, served by the list window and its
// store.
#include "puzzle_library.h"

class TFileForm;

class ListWindowLibrary : public PuzzleLibrary {
public:
    explicit ListWindowLibrary(TFileForm* listWindow);

    std::optional<std::string> ChoosePuzzle() override;
    bool AddPuzzle(const std::string& puzzle, const std::string& comment) override;
    bool AddPuzzles(const std::vector<std::pair<std::string, std::string>>& records) override;

private:
    TFileForm* listWindow;
};
