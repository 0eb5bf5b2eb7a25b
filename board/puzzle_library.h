#pragma once
// The puzzle library as the board window uses it: the list window to choose
// a stored puzzle, and the store to add one. The program's shell provides it.
#include <optional>
#include <string>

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
};
