#include "result_output.h"

namespace command_line {

bool ResultOutput::Write(std::string_view result, bool flush)
{
    output_ << result << '\n';
    if (flush)
        output_.flush();
    failed_ = failed_ || !output_;
    return !failed_;
}

void ResultOutput::Finish()
{
    if (failed_)
        throw Refusal("standard output cannot be written");
    CheckWritten(output_);
}

void CheckWritten(std::ostream& output)
{
    if (!output.flush())
        throw Refusal("standard output cannot be written");
}

}  // namespace command_line
