/*
 * Decides whether a run is a command line, and if so dispatches it. RunCommandLine parses the
 * arguments and calls the command's run pointer. It turns any Refusal into one "sudoku: ..." line
 * and exit status 1. UsageText builds the help from the same tables the parser reads, so a new
 * entry appears in both, and RunHelp prints that text.
 */
#include "command_line.h"

#include <algorithm>
#include <string_view>

#include "argument_parser.h"
#include "parent_console.h"

namespace command_line {

bool IsCommandLine(int argc, const char* const argv[])
{
    if (argc < 2)
        return false;
    const std::string_view first = argv[1];
    // Only the first argument decides, and "-" alone counts as an operand, so "sudoku -" is not a
    // command line.
    return first.size() > 1 && first[0] == '-';
}

int RunCommandLine(int argc, const char* const argv[], std::istream& input, std::ostream& output,
                   std::ostream& errors)
{
    UseParentConsoleForOutput();
    Streams streams{input, output, errors};
    try {
        const Arguments arguments = ParseArguments(argc, argv);
        // command is set here, because ParseArguments refuses a run that names none.
        return arguments.command->run(arguments, streams);
    } catch (const Refusal& refusal) {
        errors << "sudoku: " << refusal.what() << '\n' << std::flush;
        return 1;
    }
}

std::string UsageText()
{
    std::string text = "使い方: sudoku [コマンド] [オプション]（順序は自由。引数なしでウィンドウを開く）\n\nコマンド:\n";
    for (const Command& command : AllCommands()) {
        std::string line = "  " + std::string(command.name);
        if (!command.operand.empty())
            line += " " + std::string(command.operand);
        for (std::string_view name : command.options) {
            // Every name in a command's option list has to be in the option table, because the
            // entry found is used without a check.
            const auto option = std::find_if(AllOptions().begin(), AllOptions().end(),
                                             [name](const Option& known) { return known.name == name; });
            line += " [" + std::string(name) + (option->value.empty() ? "" : " " + std::string(option->value)) + "]";
        }
        text += line + "\n      " + std::string(command.help) + "\n";
    }
    text += "\nオプション:\n";
    for (const Option& option : AllOptions()) {
        std::string line = "  " + std::string(option.name);
        if (!option.value.empty())
            line += " " + std::string(option.value);
        text += line + "\n      " + std::string(option.help) + "\n";
    }
    return text;
}

int RunHelp(const Arguments&, Streams& streams)
{
    streams.output << UsageText() << std::flush;
    // A write that failed, such as to a closed pipe, becomes a Refusal and so exit status 1.
    if (!streams.output)
        throw Refusal("standard output cannot be written");
    return 0;
}

}  // namespace command_line
