#include "puzzle_input.h"

#include <filesystem>

#include "command_table.h"
#include "puzzle_line_reader.h"

namespace command_line {

PuzzleInput::PuzzleInput(const std::string& name, std::istream& standardInput)
    : name_(name), standardInput_(standardInput)
{
    if (name == "-")
        return;
    std::error_code error;
    if (!std::filesystem::is_directory(name, error))
        file_.open(name, std::ios::binary);
    if (!file_.is_open())
        throw Refusal(name + ": cannot be read");
    // A binary file is refused before any of its "lines" is reported.
    if (std::filesystem::is_regular_file(name, error) && !BeginsAsText(file_))
        throw Refusal(name + ": not a text file");
}

}  // namespace command_line
