/*
 * Decides which results a batch command writes and where, and writes them. The constructor parses
 * --part before --resume, because Resume compares OUT's last line with this run's part. Resume
 * scans OUT with Look and then does one of two things: it cuts OUT back to its last complete
 * result and opens it for appending, or it marks the run complete when OUT already ends with this
 * part's trailer. After that, Takes is asked index by index, Write is called for each taken
 * result, and Finish adds the trailer and turns any write failure into a Refusal.
 */
#include "result_output.h"

#include <charconv>
#include <filesystem>

namespace command_line {

namespace {

// Only plain digits covering the whole text count. The empty text, a sign such as "-1", trailing
// characters as in "3x", or a value too large for size_t all give nothing.
std::optional<std::size_t> Number(std::string_view text)
{
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// What a look through an earlier output finds.
struct EarlierOutput {
    std::size_t results = 0;     // complete lines or blocks
    // Used as the length OUT is cut to, so an unfinished last line or block is dropped.
    std::uintmax_t kept = 0;     // bytes up to the end of the last of them
    std::string lastLine;        // the last complete line
    bool text = true;
};

EarlierOutput Look(std::istream& in, ResultShape shape)
{
    EarlierOutput found;
    std::string line;  // the line being read, up to a bound
    std::uintmax_t offset = 0;
    bool lineEmpty = true;
    // The file is read in 64 KiB pieces, so an OUT of any size takes the same memory.
    char block[1 << 16];
    while (in.read(block, sizeof block) || in.gcount() > 0) {
        for (std::streamsize i = 0; i < in.gcount(); ++i, ++offset) {
            const char c = block[i];
            if (c == '\0')
                found.text = false;
            if (c != '\n') {
                lineEmpty = false;
                // Only the first 256 bytes of a line are kept; that is enough for the "#part "
                // test on lastLine.
                if (line.size() < 256)
                    line.push_back(c);
                continue;
            }
            // A line ends: a result for lines; an empty line ends a block.
            if (shape == ResultShape::Line || lineEmpty) {
                ++found.results;
                found.kept = offset + 1;
            }
            // Updated for every complete line, also inside a block, so a trailer written after the
            // last block is still found.
            found.lastLine = line;
            line.clear();
            lineEmpty = true;
        }
    }
    return found;
}

}  // namespace

Part ParsePart(std::string_view text)
{
    const std::size_t slash = text.find('/');
    const auto index = Number(text.substr(0, slash));
    // Text without a slash has no count, so "3" is refused like "4/4" or "0/0".
    const auto count = slash == std::string_view::npos ? std::nullopt : Number(text.substr(slash + 1));
    if (!index || !count || *index >= *count)
        throw Refusal("--part " + std::string(text) + ": write K/N with 0 <= K < N, as 0/4");
    return {*index, *count};
}

std::string PartTrailer(const Part& part, std::size_t results)
{
    return "#part " + std::to_string(part.index) + "/" + std::to_string(part.count) + " " + std::to_string(results);
}

ResultOutput::ResultOutput(const Arguments& arguments, std::ostream& standardOutput, ResultShape shape)
    : output_(&standardOutput)
{
    if (arguments.Has("--part"))
        part_ = ParsePart(arguments.Value("--part"));
    if (arguments.Has("--resume"))
        Resume(arguments.Value("--resume"), shape);
}

void ResultOutput::Resume(const std::string& name, ResultShape shape)
{
    namespace fs = std::filesystem;
    name_ = name;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(name, error);
    // symlink_status looks at the link itself, so a link to a regular file is refused too.
    if (status.type() == fs::file_type::symlink)
        throw Refusal(name + ": a link; the output is not written through it");
    if (fs::exists(status) && status.type() != fs::file_type::regular)
        throw Refusal(name + ": not a regular file");
    if (fs::exists(status)) {
        // Checked by its mode, which the administrator's writes would pass by.
        if ((status.permissions() & fs::perms::owner_write) == fs::perms::none)
            throw Refusal(name + ": read-only");
        std::ifstream in(name, std::ios::binary);
        if (!in)
            throw Refusal(name + ": cannot be read");
        const EarlierOutput earlier = Look(in, shape);
        if (in.bad())
            throw Refusal(name + ": cannot be read");
        if (!earlier.text)
            throw Refusal(name + ": not an output of this command (a NUL byte in it)");
        if (earlier.lastLine.starts_with("#part ")) {
            const std::string ours =
                part_ ? "#part " + std::to_string(part_->index) + "/" + std::to_string(part_->count) + " " : "";
            if (!part_ || !earlier.lastLine.starts_with(ours))
                throw Refusal(name + ": ends with the trailer of another part (" + earlier.lastLine + ")");
            // Output stays on standard output and no file is opened; Takes then refuses every
            // index and Finish writes no trailer.
            complete_ = true;
            return;
        }
        // Drops the unfinished tail. With Line shape, "a\nb\nc" is cut to "a\nb\n", with kept 4
        // and 2 results kept.
        fs::resize_file(name, earlier.kept, error);
        if (error)
            throw Refusal(name + ": cannot be written");
        kept_ = earlier.results;
    }
    // Append mode creates OUT when it did not exist, and kept_ then stays 0.
    file_.open(name, std::ios::binary | std::ios::app);
    if (!file_)
        throw Refusal(name + ": cannot be written");
    output_ = &file_;
}

bool ResultOutput::Takes(std::size_t index)
{
    if (complete_ || (part_ && index % part_->count != part_->index))
        return false;
    // The first kept_ indexes of this part are passed over. For part 1/4 with kept_ 2, indexes 1
    // and 5 return false and 9 is the first written.
    if (passed_ < kept_) {
        ++passed_;
        return false;
    }
    return true;
}

bool ResultOutput::Write(std::string_view result, bool flush)
{
    *output_ << result << '\n';
    if (flush)
        output_->flush();
    // Failure sticks: once the stream has failed, no later result is counted, even if the stream
    // would take it.
    failed_ = failed_ || !*output_;
    written_ += failed_ ? 0 : 1;
    return !failed_;
}

void ResultOutput::Finish()
{
    if (!complete_ && part_ && !failed_)
        Write(PartTrailer(*part_, kept_ + written_), false);
    if (failed_ || !output_->flush())
        throw Refusal(file_.is_open() ? name_ + ": cannot be written" : "standard output cannot be written");
}

void CheckWritten(std::ostream& output)
{
    if (!output.flush())
        throw Refusal("standard output cannot be written");
}

}  // namespace command_line
