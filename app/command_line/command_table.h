#pragma once
// The commands and options of the command line, as one table each: the
// parser, the usage text and the commands read them from here, so adding
// a command is one entry and one run function.
#include <istream>
#include <map>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace command_line {

struct Streams {
    std::istream& input;
    std::ostream& output;
    std::ostream& errors;
};

// Why a command line cannot go on: printed as "sudoku: <reason>" on one
// line, with exit status 1. Every command refuses this one way.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Command;

// What the parser found: the command, its operand and the options given.
struct Arguments {
    const Command* command = nullptr;
    std::string operand;  // FILE or N; empty when the command takes none
    std::map<std::string, std::string, std::less<>> values;  // option → value ("" for a flag)

    bool Has(std::string_view option) const { return values.find(option) != values.end(); }
    // The option's value; `otherwise` when it was not given.
    std::string Value(std::string_view option, std::string otherwise = {}) const
    {
        const auto found = values.find(option);
        return found == values.end() ? otherwise : found->second;
    }
};

struct Option {
    std::string_view name;   // "--threads"
    std::string_view value;  // "N" as shown in the usage; empty for a flag
    std::string_view help;   // one line, for the usage text
};

struct Command {
    std::string_view name;     // "--rate"
    std::string_view operand;  // "FILE", "N", or empty
    std::string_view operandNeeded;  // what is missing without it
    std::string_view help;     // one line, for the usage text
    std::vector<std::string_view> options;  // the options it takes
    int (*run)(const Arguments& arguments, Streams& streams);
};

std::span<const Option> AllOptions();
std::span<const Command> AllCommands();

// The commands (command_table.cpp lists them).
int RunRate(const Arguments& arguments, Streams& streams);
int RunPath(const Arguments& arguments, Streams& streams);
int RunCanonical(const Arguments& arguments, Streams& streams);
int RunGenerate(const Arguments& arguments, Streams& streams);
int RunImport(const Arguments& arguments, Streams& streams);
int RunExport(const Arguments& arguments, Streams& streams);
int RunHelp(const Arguments& arguments, Streams& streams);

// The usage text `sudoku --help` prints: every command and option.
std::string UsageText();

}  // namespace command_line
