#pragma once
// Import of puzzle files into the library and export of the library as
// text that other Sudoku programs read. The messages are the program's own,
// in Japanese, as UTF-8.
#include "puzzle_store.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Larger files are refused rather than read: the library would not hold
// their puzzles comfortably anyway.
inline constexpr std::uintmax_t kImportFileLimit = 64u << 20;

struct ImportResult {
    enum class Status {
        Imported,          // every puzzle found is in the library (perhaps none)
        FileUnreadable,    // the chosen file could not be read
        NotText,           // it holds NUL bytes: a binary file
        TooLarge,          // beyond kImportFileLimit
        LibraryUnreadable, // sudoku.db could not be read: nothing imported
        LibraryNotWritten, // sudoku.db could not be written: nothing imported
    };
    Status status = Status::Imported;
    std::size_t imported = 0;
    std::size_t skipped = 0;
    std::vector<std::size_t> firstSkippedLines;
};

// Every puzzle of `fileBytes` (UTF-8 or Shift-JIS) appended to the library
// with one rewrite, each with its comment converted to code page 932.
ImportResult ImportPuzzleText(PuzzleStore& store, std::string_view fileBytes);
ImportResult ImportPuzzleFile(PuzzleStore& store, const std::filesystem::path& file);
std::string ImportMessage(const ImportResult& result);

struct ExportResult {
    enum class Status {
        Exported,
        LibraryUnreadable,
        FileNotWritten,
        FileIsTheLibrary, // the chosen file is sudoku.db itself: left alone
    };
    Status status = Status::Exported;
    std::size_t exported = 0;
};

// The records of the library, each as one ExportLine, in UTF-8 with CR LF.
std::string ExportText(const PuzzleStore& store);
// Reloads the library and writes ExportText to `file`.
ExportResult ExportLibrary(PuzzleStore& store, const std::filesystem::path& file);
std::string ExportMessage(const ExportResult& result);
