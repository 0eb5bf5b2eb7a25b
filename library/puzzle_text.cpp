// Reading puzzles from text and writing the one-line form.
#include "puzzle_text.h"

#include "code_page_932.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr std::size_t kCells = 81;
constexpr std::size_t kRowCells = 9;
// A comment longer than this cannot reach the 58 bytes of a comment field
// any more; a line of megabytes keeps no more than this.
constexpr std::size_t kCommentLimit = 240;

bool IsGiven(char c)
{
    return c >= '1' && c <= '9';
}

bool IsBlank(char c)
{
    switch (c) {
    case '0': case '.': case '*': case '-': case '_': case 'x': case 'X': case ' ':
        return true;
    default:
        return false;
    }
}

bool IsCell(char c)
{
    return IsGiven(c) || IsBlank(c);
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (IsSpace(text.front()) || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() && (IsSpace(text.back()) || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// Full-width digits, full stop and space as their ASCII forms. Lines that
// are plain ASCII are returned as they are.
std::string_view Normalized(std::string_view line, std::string& scratch)
{
    if (std::none_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        return line;
    scratch.clear();
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto b0 = static_cast<unsigned char>(line[i]);
        if (i + 2 < line.size()) {
            const auto b1 = static_cast<unsigned char>(line[i + 1]);
            const auto b2 = static_cast<unsigned char>(line[i + 2]);
            if (b0 == 0xEF && b1 == 0xBC && b2 >= 0x90 && b2 <= 0x99) { // U+FF10..U+FF19
                scratch += static_cast<char>('0' + (b2 - 0x90));
                i += 2;
                continue;
            }
            if (b0 == 0xEF && b1 == 0xBC && b2 == 0x8E) { // U+FF0E
                scratch += '.';
                i += 2;
                continue;
            }
            if (b0 == 0xE3 && b1 == 0x80 && b2 == 0x80) { // U+3000
                scratch += ' ';
                i += 2;
                continue;
            }
        }
        scratch += line[i];
    }
    return scratch;
}

// The comment as kept: at most kCommentLimit bytes, cut before a UTF-8
// sequence, control characters as spaces, no spaces after it (nor before
// it, unless they are asked to stay).
std::string CleanComment(std::string_view text, bool keepLeadingSpaces = false)
{
    if (!keepLeadingSpaces) {
        while (!text.empty() && IsSpace(text.front()))
            text.remove_prefix(1);
    }
    if (text.size() > kCommentLimit) {
        std::size_t cut = kCommentLimit;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            --cut;
        text = text.substr(0, cut);
    }
    std::string comment(text);
    for (char& c : comment) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    }
    while (!comment.empty() && comment.back() == ' ')
        comment.pop_back();
    return comment;
}

// The text after a one-line puzzle. A leading '#' is dropped with the one
// space that follows it; further spaces belong to the comment.
std::string CommentAfterPuzzle(std::string_view rest)
{
    while (!rest.empty() && IsSpace(rest.front()))
        rest.remove_prefix(1);
    if (rest.empty() || rest.front() != '#')
        return CleanComment(rest);
    rest.remove_prefix(1);
    if (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);
    return CleanComment(rest, true);
}

std::string PuzzleOfCells(std::string_view cells)
{
    std::string puzzle(kCells, ' ');
    for (std::size_t i = 0; i < kCells; ++i)
        puzzle[i] = IsGiven(cells[i]) ? cells[i] : ' ';
    return puzzle;
}

// A line that is made of cells only in the way a separator line is.
bool OnlySeparatorLike(std::string_view cells)
{
    return std::all_of(cells.begin(), cells.end(), [](char c) { return c == ' ' || c == '-' || c == '*'; });
}

// "1.3...": 81 cells written one after another, then perhaps a comment.
std::optional<ParsedPuzzle> CompactLine(std::string_view line)
{
    if (line.size() < kCells)
        return std::nullopt;
    const std::string_view cells = line.substr(0, kCells);
    if (!std::all_of(cells.begin(), cells.end(), IsCell) || OnlySeparatorLike(cells))
        return std::nullopt;
    // More cells right after: a longer run than a board.
    if (line.size() > kCells && (IsGiven(line[kCells]) || line[kCells] == '.' || line[kCells] == '0'))
        return std::nullopt;
    return ParsedPuzzle{PuzzleOfCells(cells), CommentAfterPuzzle(line.substr(kCells)), 0};
}

// "1 . 3 ...": 81 cells with white space between them.
std::optional<ParsedPuzzle> SpacedLine(std::string_view line)
{
    std::string cells;
    std::size_t i = 0;
    while (cells.size() < kCells) {
        while (i < line.size() && IsSpace(line[i]))
            ++i;
        if (i >= line.size() || !IsCell(line[i]) || (i + 1 < line.size() && !IsSpace(line[i + 1])))
            return std::nullopt;
        cells += line[i++];
    }
    if (OnlySeparatorLike(cells))
        return std::nullopt;
    return ParsedPuzzle{PuzzleOfCells(cells), CommentAfterPuzzle(line.substr(i)), 0};
}

std::optional<ParsedPuzzle> OneLinePuzzle(std::string_view line)
{
    if (auto spaced = SpacedLine(line))
        return spaced;
    return CompactLine(line);
}

// One row of a grid: nine cells, perhaps framed with '|' and spaced out.
std::optional<std::string> GridRow(std::string_view line)
{
    std::string unframed;
    for (char c : line) {
        if (c != '|')
            unframed += c;
        if (unframed.size() > 4 * kRowCells)
            return std::nullopt;
    }
    // Spaces may be blanks: "1 3  5   " is a row.
    if (unframed.size() == kRowCells && std::all_of(unframed.begin(), unframed.end(), IsCell)
        && Trimmed(unframed).size() > 0)
        return unframed;
    // Or they only stand between the cells: "1 . 3 | . . 5".
    std::string cells;
    for (char c : unframed) {
        if (IsSpace(c))
            continue;
        if (!IsCell(c))
            return std::nullopt;
        cells += c;
    }
    if (cells.size() == kRowCells)
        return cells;
    return std::nullopt;
}

// "---+---+---", "*-----------*", "|---+---+---|": the frame between rows.
bool IsSeparator(std::string_view line)
{
    bool stroke = false;
    for (char c : line) {
        if (c == '-' || c == '=' || c == '+')
            stroke = true;
        else if (c != '*' && c != '|' && c != ':' && !IsSpace(c))
            return false;
    }
    return stroke;
}

class Scanner {
public:
    explicit Scanner(bool firstOnly) : firstOnly_(firstOnly) {}

    bool Done() const { return firstOnly_ && !scan_.puzzles.empty(); }

    void Line(std::string_view raw, std::size_t number)
    {
        if (!raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);
        const std::string_view line = Normalized(raw, scratch_);
        const std::string_view trimmed = Trimmed(line);
        // Nine spaces may be a row of empty cells.
        if (line.size() == kRowCells && trimmed.empty()) {
            AddRow(std::string(line), number);
            return;
        }
        if (trimmed.empty()) {
            EndGrid();
            return;
        }
        if (trimmed.front() == '#') {
            EndGrid();
            Header(trimmed);
            return;
        }
        if (trimmed.front() == '[' && trimmed.back() == ']') {
            EndGrid();
            std::string name(trimmed.substr(1, trimmed.size() - 2));
            for (char& c : name)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // Only the puzzle section holds puzzles; [State] holds a board
            // in play, and other sections other things.
            ignoring_ = name != "puzzle";
            return;
        }
        if (auto puzzle = OneLinePuzzle(line)) {
            EndGrid();
            if (!ignoring_) {
                puzzle->line = number;
                Emit(std::move(*puzzle));
            }
            return;
        }
        if (auto row = GridRow(line)) {
            AddRow(*row, number);
            return;
        }
        if (IsSeparator(trimmed))
            return;
        EndGrid();
        if (!ignoring_)
            Skip(number);
    }

    PuzzleTextScan Finish()
    {
        EndGrid();
        return std::move(scan_);
    }

private:
    // .sdk header lines: #C comment, #D description; others (#A author, #B
    // date, ...) say nothing about the puzzle that a comment needs.
    void Header(std::string_view line)
    {
        if (line.size() < 2 || (line[1] != 'C' && line[1] != 'D'))
            return;
        const std::string text = CleanComment(line.substr(2));
        if (text.empty())
            return;
        if (!headerComment_.empty())
            headerComment_ += ' ';
        headerComment_ += text;
        headerComment_ = CleanComment(headerComment_);
    }

    void AddRow(const std::string& row, std::size_t number)
    {
        if (rows_.empty())
            gridLine_ = number;
        rows_ += row;
        if (rows_.size() == kCells) {
            if (!ignoring_)
                Emit(ParsedPuzzle{PuzzleOfCells(rows_), std::move(headerComment_), gridLine_});
            rows_.clear();
            headerComment_.clear();
        }
    }

    // An unfinished grid is skipped, unless it was only lines of spaces.
    void EndGrid()
    {
        if (!ignoring_ && rows_.find_first_not_of(' ') != std::string::npos)
            Skip(gridLine_);
        rows_.clear();
    }

    void Emit(ParsedPuzzle puzzle)
    {
        scan_.puzzles.push_back(std::move(puzzle));
        headerComment_.clear();
    }

    void Skip(std::size_t line)
    {
        ++scan_.skippedCount;
        // Enough line numbers to point at the trouble, not a list of millions.
        if (scan_.skippedLines.size() < 100)
            scan_.skippedLines.push_back(line);
    }

    bool firstOnly_;
    bool ignoring_ = false;
    std::string rows_;
    std::size_t gridLine_ = 0;
    std::string headerComment_;
    std::string scratch_;
    PuzzleTextScan scan_;
};

PuzzleTextScan Scan(std::string_view text, bool firstOnly)
{
    Scanner scanner(firstOnly);
    std::size_t number = 1;
    while (!scanner.Done()) {
        const std::size_t end = text.find('\n');
        scanner.Line(text.substr(0, end), number++);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return scanner.Finish();
}

} // namespace

PuzzleTextScan ReadPuzzleText(std::string_view utf8Text)
{
    return Scan(utf8Text, false);
}

std::optional<ParsedPuzzle> FindFirstPuzzle(std::string_view utf8Text)
{
    PuzzleTextScan scan = Scan(utf8Text, true);
    if (scan.puzzles.empty())
        return std::nullopt;
    return std::move(scan.puzzles.front());
}

std::array<std::int32_t, 81> PuzzleCells(std::string_view puzzle)
{
    std::array<std::int32_t, 81> cells{};
    for (std::size_t i = 0; i < kCells && i < puzzle.size(); ++i)
        cells[i] = IsGiven(puzzle[i]) ? puzzle[i] - '0' : 0;
    return cells;
}

std::string PuzzleString(const std::int32_t cells[81])
{
    std::string puzzle(kCells, ' ');
    for (std::size_t i = 0; i < kCells; ++i) {
        if (cells[i] >= 1 && cells[i] <= 9)
            puzzle[i] = static_cast<char>('0' + cells[i]);
    }
    return puzzle;
}

std::string PuzzleLine(const std::int32_t cells[81])
{
    std::string line = PuzzleString(cells);
    std::replace(line.begin(), line.end(), ' ', '.');
    return line;
}

std::string ExportLine(std::string_view puzzle, std::string_view utf8Comment)
{
    std::string line(kCells, '.');
    for (std::size_t i = 0; i < kCells && i < puzzle.size(); ++i) {
        if (IsGiven(puzzle[i]))
            line[i] = puzzle[i];
    }
    std::string comment(utf8Comment);
    for (char& c : comment) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    }
    while (!comment.empty() && comment.back() == ' ')
        comment.pop_back();
    if (!comment.empty())
        line += " # " + comment;
    return line;
}

bool IsUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        std::uint32_t code = 0;
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
            code = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            code = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            code = b & 0x07;
        } else {
            return false;
        }
        if (i + length > bytes.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
        if (overlong || surrogate || code > 0x10FFFF)
            return false;
        i += length;
    }
    return true;
}

TextEncoding DetectEncoding(std::string_view bytes)
{
    if (IsUtf8(bytes))
        return TextEncoding::Utf8;
    return IsCodePage932(bytes) ? TextEncoding::ShiftJis : TextEncoding::Utf8;
}

std::string TextAsUtf8(std::string_view bytes)
{
    if (DetectEncoding(bytes) == TextEncoding::ShiftJis)
        return CodePage932ToUtf8(bytes);
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    return std::string(bytes);
}
