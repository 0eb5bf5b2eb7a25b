#pragma once
// Import of puzzle files into the library and export of the library as
// text that other Sudoku programs read. They return what happened; the
// words for it are board/rules/library_transfer_text.h.
#include "puzzle_store.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Larger files are refused rather than read: the library would not hold
// their puzzles comfortably anyway.
inline constexpr std::uintmax_t kImportFileLimit = 64u << 20;
// How long an import or export waits for sudoku.db while another operation
// (another copy of the program) holds it, before it says the library is busy.
inline constexpr std::chrono::milliseconds kLibraryBusyWait{3000};

struct ImportResult {
    enum class Status {
        Imported,          // every puzzle found is in the library (perhaps none)
        FileUnreadable,    // the chosen file could not be read
        NotText,           // it holds NUL bytes: a binary file
        TooLarge,          // beyond kImportFileLimit
        LibraryUnreadable, // sudoku.db could not be read: nothing imported
        LibraryNotWritten, // sudoku.db could not be written: nothing imported
        LibraryBusy,       // sudoku.db stayed held by another operation: nothing imported
        FileIsTheLibrary,  // the chosen file is sudoku.db itself: nothing imported
    };
    Status status = Status::Imported;
    std::size_t imported = 0;
    std::size_t skipped = 0;
    std::vector<std::size_t> firstSkippedLines;
};

// Every puzzle of `fileBytes` (UTF-8, Shift-JIS or UTF-16, TextAsUtf8) appended to the library
// with one rewrite, each with its comment converted to code page 932.
ImportResult ImportPuzzleText(PuzzleStore& store, std::string_view fileBytes);
ImportResult ImportPuzzleFile(PuzzleStore& store, const std::filesystem::path& file);

struct ExportResult {
    enum class Status {
        Exported,
        LibraryUnreadable,
        FileNotWritten,
        FileIsTheLibrary, // the chosen file is sudoku.db itself: left alone
        LibraryBusy,      // sudoku.db stayed held by another operation
    };
    Status status = Status::Exported;
    std::size_t exported = 0;
};

// The records of the library, each as one ExportLine, in UTF-8 with CR LF.
std::string ExportText(const PuzzleStore& store);
// Reloads the library and writes ExportText to `file`: to a temporary file
// beside it first, which takes its place only when it is whole, so that a
// failed export leaves an older file of that name as it was.
ExportResult ExportLibrary(PuzzleStore& store, const std::filesystem::path& file);
