#pragma once
// Printing and PDF files of puzzles, for the board window and the list
// window: how many a page and whether with solutions (a small dialog), then
// Qt's print dialog or a file name, then the pages (puzzle_printer.h).
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "puzzle_printer.h"

class QPrinter;
class QSettings;
class QWidget;

// A puzzle to print as the window has it: the givens and the comment.
struct PrintSource {
    int number = 1;
    PuzzleCells cells{};
    QString comment;
};

// Adds each puzzle's solution and rating (none for a puzzle without one
// solution). A search: run it off the window's thread. Nothing when a stop
// was requested.
std::optional<std::vector<PrintedPuzzle>> PreparePrintedPuzzles(const std::vector<PrintSource>& sources);

struct PrintChoice {
    int perPage = 1;
    bool withSolutions = true;
};

// The "印刷" dialog's question: puzzles a page and "解答を付ける". Remembered
// in `settings` (may be null). Nothing when cancelled.
std::optional<PrintChoice> AskPrintChoice(QWidget* parent, QSettings* settings);

// Qt's print dialog for `printer`, then the pages. False when cancelled or
// the printer could not be painted on.
bool PrintWithDialog(QWidget* parent, QPrinter& printer, const std::vector<PrintedPuzzle>& puzzles,
                     const PrintChoice& choice);

// Writes the pages to a PDF file with the page size and margins of
// `printer` (its page setup). False when the file could not be written.
bool WritePuzzlePdf(const QString& path, const QPrinter& printer, const std::vector<PrintedPuzzle>& puzzles,
                    const PrintChoice& choice);

// Asks for the name of a PDF file to write; empty when cancelled.
QString AskPdfFileName(QWidget* parent);
