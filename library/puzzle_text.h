#pragma once
// Puzzles as text, the way other Sudoku programs and the clipboard hold
// them: one 81-cell line, nine lines of nine cells, grids framed with
// | - + *, and .sdk files with # header lines and a [Puzzle] section.
// The reader is tolerant; the writer makes the one-line form.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text_encoding.h"

struct ParsedPuzzle {
    std::string puzzle;   // 81 bytes, '1'..'9' or a space for an empty cell
    std::string comment;  // UTF-8, one line, no '#' in front
    std::size_t line = 0; // where the puzzle starts, counted from 1
};

struct PuzzleTextScan {
    std::vector<ParsedPuzzle> puzzles;
    // Lines that held neither a puzzle nor anything a puzzle file may hold
    // around its puzzles (an unfinished grid counts once, at its first line).
    std::vector<std::size_t> skippedLines;
    std::size_t skippedCount = 0;
};

// Every puzzle in `utf8Text`, in order. Blanks may be written as any of
// 0 . * - _ x X or a space; full-width digits count as digits.
PuzzleTextScan ReadPuzzleText(std::string_view utf8Text);
// The first puzzle in `utf8Text`, if any (the clipboard's paste).
std::optional<ParsedPuzzle> FindFirstPuzzle(std::string_view utf8Text);

// The cells of a puzzle string: 1..9 for a digit, 0 for anything else.
std::array<std::int32_t, 81> PuzzleCells(std::string_view puzzle);
// The 81-byte puzzle string of a board: '1'..'9', a space for an empty cell.
std::string PuzzleString(const std::int32_t cells[81]);
// The board as one 81-character line, '.' for an empty cell (the copy).
std::string PuzzleLine(const std::int32_t cells[81]);
// A record as one line of an export file: the 81 cells ('.' for empty), and
// " # " with the UTF-8 comment when there is one. No line break.
std::string ExportLine(std::string_view puzzle, std::string_view utf8Comment);
