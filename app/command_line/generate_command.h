#pragma once
// `sudoku --generate N`: the request the arguments make.
#include "command_table.h"
#include "generate_request.h"

namespace command_line {

// Throws Refusal with the reason when a value is wrong.
GenerateRequest GenerateRequestOf(const Arguments& arguments);

}  // namespace command_line
