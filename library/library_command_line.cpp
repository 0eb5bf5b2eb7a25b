// Import and export from the command line.
#include "library_command_line.h"

#include "library_transfer.h"
#include "parent_console.h"

#include <string_view>

namespace {

// The message on one line.
std::string OneLine(std::string text)
{
    // A message of several lines becomes one, for example "a\nb" gives "a b".
    for (char& c : text) {
        if (c == '\n')
            c = ' ';
    }
    return text;
}

} // namespace

std::optional<int> RunLibraryCommandLine(int argc, const char* const argv[], std::ostream& output,
                                         std::ostream& errors)
{
    // Arguments that are not these commands return nothing before a console is attached.
    if (argc < 2)
        return std::nullopt;
    const std::string_view command = argv[1];
    if (command != "--import" && command != "--export")
        return std::nullopt;
    UseParentConsoleForOutput();
    if (argc != 3) {
        errors << "sudoku: " << command << " FILE: one file name is needed\n";
        return 1;
    }
    // The command line builds its own store for the single import or export.
    PuzzleStore store;
    if (command == "--import") {
        const ImportResult result = ImportPuzzleFile(store, argv[2]);
        // Every status other than Imported is reported on `errors` with status 1.
        if (result.status != ImportResult::Status::Imported) {
            errors << "sudoku: " << argv[2] << ": " << OneLine(ImportMessage(result)) << "\n";
            return 1;
        }
        output << OneLine(ImportMessage(result)) << "\n";
        return 0;
    }
    const ExportResult result = ExportLibrary(store, argv[2]);
    // Every status other than Exported is reported on `errors` with status 1.
    if (result.status != ExportResult::Status::Exported) {
        errors << "sudoku: " << argv[2] << ": " << OneLine(ExportMessage(result)) << "\n";
        return 1;
    }
    output << OneLine(ExportMessage(result)) << "\n";
    return 0;
}
