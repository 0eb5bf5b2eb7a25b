#pragma once
// Paints puzzles on pages: a printer or a PDF file (any QPagedPaintDevice),
// 1, 2, 4 or 6 a page with their number, comment and rating, and their
// solutions on the pages after (rules/print_layout.h decides the places).
#include <QString>
#include <vector>

#include "puzzle_generator.h"

class QPagedPaintDevice;

struct PrintedPuzzle {
    int number = 1;         // as the caption shows it
    PuzzleCells cells{};    // the givens
    PuzzleCells solution{}; // all 0 when the puzzle has no single solution
    QString comment;
    QString rating;         // "ER 2.3 EP 1.2 ED 1.2", or empty
    // In the solution's place when there is no single one: "解なし" or
    // "解が複数"; empty otherwise.
    QString noSolution;
};

// Paints from the device's current page on, starting new pages as needed.
// False when the device could not be painted on (a file not writable).
bool PaintPuzzles(QPagedPaintDevice& device, const std::vector<PrintedPuzzle>& puzzles, int perPage,
                  bool withSolutions);
