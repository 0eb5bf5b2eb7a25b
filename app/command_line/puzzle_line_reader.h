#pragma once
// Puzzle lines read one at a time, the way the published rater reads them:
// a puzzle is a line's first 81 characters (1-9, '.' or '0' for an empty
// cell), whatever follows. A byte order mark before the first line and the
// CR of a CR LF are passed over. Nothing is held but the line being read,
// and a line is held only up to kLongestLine characters, so that a file of
// any size, or a device that never ends, takes no more memory.
#include <array>
#include <cstddef>
#include <istream>
#include <ostream>
#include <string>

namespace command_line {

// What is kept of a line; the rest of a longer line is read past.
inline constexpr std::size_t kLongestLine = 4096;

struct PuzzleLine {
    std::size_t number = 0;   // the line's number, from 1
    std::string text;         // the 81 characters as written
    std::array<int, 81> cells{};  // 0 for an empty cell
};

// False when the start of a seekable `file` (its first 64 KiB) holds a
// control character no text holds (NUL...), as a binary file does; the
// file is then refused before any line of it is reported. The file is
// left at its start.
bool BeginsAsText(std::istream& file);

class PuzzleLineReader {
public:
    enum class Kind {
        Puzzle,     // `puzzle` holds it
        NotPuzzle,  // a line that is neither a puzzle, blank nor a '#' comment
        End,        // the input is at its end
        NotText,    // a control character no text holds (NUL...): a binary file; reading stops
    };

    explicit PuzzleLineReader(std::istream& input) : input_(input) {}

    // The next puzzle or line without one; blank lines and lines starting
    // with '#' are passed over. After End or NotText, the same again.
    Kind Next();
    const PuzzleLine& puzzle() const { return puzzle_; }
    std::size_t lineNumber() const { return number_; }

private:
    enum class Line { Read, End, NotText };
    Line ReadLine();

    std::istream& input_;
    std::string line_;
    std::size_t number_ = 0;
    PuzzleLine puzzle_;
    Kind stopped_ = Kind::Puzzle;  // Puzzle while reading goes on
};

// Lines without a puzzle, told on standard error: the first few by their
// number, the rest counted in one line, so that a file of anything else
// does not flood the screen.
class BadLines {
public:
    static constexpr std::size_t kNamed = 10;

    explicit BadLines(std::ostream& errors) : errors_(errors) {}
    void Report(std::size_t lineNumber);
    // The count of the lines not named, if any.
    void Finish();

private:
    std::ostream& errors_;
    std::size_t count_ = 0;
};

}  // namespace command_line
