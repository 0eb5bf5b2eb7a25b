#pragma once
// The puzzle library as the board window uses it: the list window to choose
// a stored puzzle, and the store to add one. The program's shell provides it.
#include <optional>
#include <string>
#include <utility>
#include <vector>

class PuzzleLibrary {
public:
    virtual ~PuzzleLibrary() = default;

    // Shows the list. The chosen record's puzzle string (code page 932 bytes,
    // possibly damaged or short), or nothing when the user closed the list
    // or chose no line.
    virtual std::optional<std::string> ChoosePuzzle() = 0;
    // Appends a puzzle with its comment. False when the library could not be
    // written.
    virtual bool AddPuzzle(const std::string& puzzle, const std::string& comment) = 0;
    // Appends several puzzles with their comments in one rewrite: all or
    // none. False when the library could not be written; a library that
    // cannot store several at once refuses them.
    virtual bool AddPuzzles(const std::vector<std::pair<std::string, std::string>>& /*records*/) { return false; }
};
