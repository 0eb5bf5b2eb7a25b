#pragma once
// Internal to the file layer: asks the test seam whether the next step of a
// rewrite may go ahead.
#include <cstddef>

bool RewriteHookAllows(std::size_t bytesWritten);
