// `sudoku --import FILE` and `sudoku --export FILE`: the list window's
// import and export on sudoku.db in the current directory, without a
// window; what was done on one line.
#include "command_table.h"
#include "library_transfer_text.h"
#include "result_output.h"

namespace command_line {

namespace {

// The message on one line.
std::string OneLine(std::string text)
{
    for (char& c : text) {
        if (c == '\n')
            c = ' ';
    }
    return text;
}

int Report(bool done, const std::string& file, const std::string& message, Streams& streams)
{
    if (!done)
        throw Refusal(file + ": " + OneLine(message));
    streams.output << OneLine(message) << '\n';
    CheckWritten(streams.output);
    return 0;
}

}  // namespace

int RunImport(const Arguments& arguments, Streams& streams)
{
    PuzzleStore store;
    const ImportResult result = ImportPuzzleFile(store, arguments.operand);
    return Report(result.status == ImportResult::Status::Imported, arguments.operand, ImportMessage(result), streams);
}

int RunExport(const Arguments& arguments, Streams& streams)
{
    PuzzleStore store;
    const ExportResult result = ExportLibrary(store, arguments.operand);
    return Report(result.status == ExportResult::Status::Exported, arguments.operand, ExportMessage(result), streams);
}

}  // namespace command_line
