#include "puzzle_line_reader.h"

#include <algorithm>
#include <string_view>

namespace command_line {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsCell(char c) { return c == '.' || (c >= '0' && c <= '9'); }

// A control character that no text file holds: NUL and the others below
// the space, apart from tab, line and page breaks and the old end-of-file
// mark (Ctrl+Z).
bool IsBinary(unsigned char c) { return c < 0x20 && !(c >= '\t' && c <= '\r') && c != 0x1A; }

}  // namespace

bool BeginsAsText(std::istream& file)
{
    std::string start(64 << 10, '\0');
    file.read(start.data(), std::streamsize(start.size()));
    start.resize(std::size_t(file.gcount()));
    file.clear();
    file.seekg(0);
    return std::none_of(start.begin(), start.end(), [](char c) { return IsBinary((unsigned char)c); });
}

// One line into line_, without its line break; at most kLongestLine
// characters are kept, the rest of a longer line is read past.
PuzzleLineReader::Line PuzzleLineReader::ReadLine()
{
    std::streambuf& bytes = *input_.rdbuf();
    line_.clear();
    bool any = false;
    for (;;) {
        const int c = bytes.sbumpc();
        if (c == std::char_traits<char>::eof())
            return any ? Line::Read : Line::End;
        any = true;
        if (IsBinary((unsigned char)c))
            return Line::NotText;
        if (c == '\n')
            break;
        if (line_.size() <= kLongestLine)
            line_.push_back(char(c));
    }
    return Line::Read;
}

PuzzleLineReader::Kind PuzzleLineReader::Next()
{
    while (stopped_ == Kind::Puzzle) {
        const Line read = ReadLine();
        if (read == Line::End)
            return stopped_ = Kind::End;
        if (read == Line::NotText)
            return stopped_ = Kind::NotText;
        ++number_;
        std::string_view line = line_;
        if (number_ == 1 && line.starts_with(kByteOrderMark))
            line.remove_prefix(kByteOrderMark.size());
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string_view::npos || line[start] == '#')
            continue;
        line.remove_prefix(start);
        if (line.size() < 81)
            return Kind::NotPuzzle;
        puzzle_.number = number_;
        puzzle_.text = line.substr(0, 81);
        for (int i = 0; i < 81; ++i) {
            const char c = line[std::size_t(i)];
            if (!IsCell(c))
                return Kind::NotPuzzle;
            puzzle_.cells[std::size_t(i)] = c == '.' ? 0 : c - '0';
        }
        return Kind::Puzzle;
    }
    return stopped_;
}

void BadLines::Report(std::size_t lineNumber)
{
    if (++count_ <= kNamed)
        errors_ << "sudoku: line " << lineNumber << ": not a puzzle of 81 cells (1-9, . or 0), skipped\n";
}

void BadLines::Finish()
{
    if (count_ > kNamed)
        errors_ << "sudoku: " << count_ - kNamed << " more lines without a puzzle skipped\n";
}

}  // namespace command_line
