/*
 * Turns argv into an Arguments record by matching each argument against the command and option
 * tables, then checks the result against the command that was found. ParseArguments does this in
 * two passes. The loop collects operands and option values, and it refuses unknown, repeated or
 * valueless options and a second command. The checks after the loop need the command, and options
 * and operands may come before it. ThreadCount reads --threads from the parsed record. Every
 * problem leaves as a Refusal with a one-line reason.
 */
#include "argument_parser.h"

#include <algorithm>
#include <charconv>
#include <thread>
#include <vector>

namespace command_line {

namespace {

// The pointer returned points into the static command table, so ParseArguments can tell commands
// apart by comparing pointers.
const Command* FindCommand(std::string_view name)
{
    for (const Command& command : AllCommands()) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

const Option* FindOption(std::string_view name)
{
    for (const Option& option : AllOptions()) {
        if (option.name == name)
            return &option;
    }
    return nullptr;
}

// An option or a command, as opposed to an operand ("-" is standard input).
bool LooksLikeOption(std::string_view argument) { return argument.size() > 1 && argument[0] == '-'; }

}  // namespace

Arguments ParseArguments(int argc, const char* const argv[])
{
    Arguments arguments;
    std::vector<std::string> operands;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        // "-h" is renamed to the table's name so that it is found as the --help command.
        if (argument == "-h")
            argument = "--help";
        if (!LooksLikeOption(argument)) {
            operands.emplace_back(argument);
        } else if (const Command* command = FindCommand(argument)) {
            // The same command given twice is accepted, and only two different ones are refused:
            // "--rate --rate" passes, "--rate --path" does not.
            if (arguments.command && arguments.command != command)
                throw Refusal(std::string(arguments.command->name) + " and " + std::string(argument) +
                              ": give one command");
            arguments.command = command;
        } else if (const Option* option = FindOption(argument)) {
            if (arguments.Has(option->name))
                throw Refusal(std::string(argument) + ": given twice");
            std::string value;
            if (!option->value.empty()) {
                if (i + 1 >= argc)
                    throw Refusal(std::string(argument) + " " + std::string(option->value) + ": a value is needed");
                // The next argument is taken as the value as it stands, even when it begins with
                // '-', so "--seed -5" stores "-5" and leaves the range checks to the command.
                value = argv[++i];
            }
            arguments.values.emplace(option->name, std::move(value));
        } else {
            throw Refusal(std::string(argument) + ": unknown option (sudoku --help lists them)");
        }
    }
    const Command* command = arguments.command;
    if (!command)
        throw Refusal("no command given (sudoku --help lists them)");
    const std::string usage = std::string(command->name) + (command->operand.empty() ? "" : " ") +
                              std::string(command->operand);
    // These checks wait until the loop is over because an operand may come before its command, as
    // in "sudoku data.txt --rate".
    if (command->operand.empty() && !operands.empty())
        throw Refusal(usage + ": " + operands.front() + ": unexpected argument");
    if (!command->operand.empty() && operands.empty())
        throw Refusal(usage + ": " + std::string(command->operandNeeded) + " is needed");
    if (operands.size() > 1)
        throw Refusal(usage + ": only one " + std::string(command->operand));
    if (!operands.empty())
        arguments.operand = operands.front();
    // Options are checked against the command only here, for the same reason: "--format F --path
    // X" is refused only after --path is seen.
    for (const auto& [name, value] : arguments.values) {
        if (std::find(command->options.begin(), command->options.end(), name) == command->options.end())
            throw Refusal(name + ": not an option of " + std::string(command->name));
    }
    return arguments;
}

int ThreadCount(const Arguments& arguments)
{
    // hardware_concurrency may report 0 when the count is unknown, so max keeps at least one
    // thread.
    if (!arguments.Has("--threads"))
        return std::max(1, int(std::thread::hardware_concurrency()));
    const std::string value = arguments.Value("--threads");
    int threads = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), threads);
    // A value must be entirely a number: "8x" stops at 'x' so end falls short, and "0" and "2000"
    // fall outside the range.
    if (error != std::errc() || end != value.data() + value.size() || threads < 1 || threads > 1024)
        throw Refusal("--threads " + value + ": the number of threads must be 1 to 1024");
    return threads;
}

}  // namespace command_line
