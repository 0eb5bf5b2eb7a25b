#pragma once
// Where a batch command's results go, one a line, and the check that they
// could be written: a full disk or a closed pipe ends the command with
// status 1 instead of a quiet success.
#include <ostream>
#include <string>
#include <string_view>

#include "command_table.h"

namespace command_line {

class ResultOutput {
public:
    explicit ResultOutput(std::ostream& output) : output_(output) {}

    // One result and its line break; flushed at once when `flush`, so that
    // a reader of a pipe sees it as it comes. False when it was not written.
    bool Write(std::string_view result, bool flush);
    // Flushes; throws Refusal when anything could not be written.
    void Finish();

private:
    std::ostream& output_;
    bool failed_ = false;
};

// Throws Refusal when `output` could not be written (after a flush).
void CheckWritten(std::ostream& output);

}  // namespace command_line
