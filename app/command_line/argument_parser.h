#pragma once
// The one parser of the command line: a command, its operand and options,
// in any order, checked against the tables of command_table.h.
#include "command_table.h"

namespace command_line {

// The command and what goes with it; throws Refusal with the reason for
// an unknown option, a missing or extra operand or value, two commands, an
// option given twice or one the command does not take.
Arguments ParseArguments(int argc, const char* const argv[]);

// The value of --threads, 1 to 1024; every core when it is not given.
// Throws Refusal for another value.
int ThreadCount(const Arguments& arguments);

}  // namespace command_line
