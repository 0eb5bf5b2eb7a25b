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

// Full-width digits, full stop and space as their ASCII forms, for reading
// the cells. `offsets` gets, for each byte of the result and one past its
// end, where it came from in `line`; it stays empty for a line of plain
// ASCII, which is returned as it is.
std::string_view Normalized(std::string_view line, std::string& scratch, std::vector<std::size_t>& offsets)
{
    offsets.clear();
    if (std::none_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        return line;
    scratch.clear();
    for (std::size_t i = 0; i < line.size(); ++i) {
        offsets.push_back(i);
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
    offsets.push_back(line.size());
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

// The text after a one-line puzzle, as the file wrote it. The white space
// before it (an ideographic space too) only separates it from the cells; a
// leading '#' is dropped with the one space that follows it, and further
// spaces belong to the comment.
std::string CommentAfterPuzzle(std::string_view rest)
{
    for (;;) {
        if (!rest.empty() && IsSpace(rest.front()))
            rest.remove_prefix(1);
        else if (rest.starts_with("\xE3\x80\x80"))
            rest.remove_prefix(3);
        else
            break;
    }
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

// A board without a single given is no puzzle, however its blanks are written.
bool HasGiven(std::string_view cells)
{
    return std::any_of(cells.begin(), cells.end(), IsGiven);
}

// The cells of a one-line puzzle and where the text after them starts.
struct LineCells {
    std::string puzzle;
    std::size_t end = 0;
};

// "1.3...": 81 cells written one after another, then perhaps a comment.
std::optional<LineCells> CompactLine(std::string_view line)
{
    if (line.size() < kCells)
        return std::nullopt;
    const std::string_view cells = line.substr(0, kCells);
    if (!std::all_of(cells.begin(), cells.end(), IsCell) || !HasGiven(cells))
        return std::nullopt;
    const std::string_view rest = line.substr(kCells);
    if (Trimmed(rest).empty())
        return LineCells{PuzzleOfCells(cells), kCells};
    // A comment stands apart from the cells: whatever follows them at once
    // is one more cell of a longer run (82 cells, a 16 x 16 board).
    if (!IsSpace(rest.front()) && rest.front() != '#')
        return std::nullopt;
    // A space before a comment separates it: as the last cell it would
    // make 81 cells of 80.
    if (cells.back() == ' ')
        return std::nullopt;
    return LineCells{PuzzleOfCells(cells), kCells};
}

// The length of the number written at `at` and standing alone (white
// space or the line's end after it); 0 when there is none.
std::size_t NumberAt(std::string_view line, std::size_t at)
{
    std::size_t end = at;
    while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end])))
        ++end;
    return end == line.size() || IsSpace(line[end]) ? end - at : 0;
}

// "1 . 3 ...": 81 cells with white space between them. `spacedOut` tells
// whether the line starts with 81 such cells, puzzle or not.
std::optional<LineCells> SpacedLine(std::string_view line, bool& spacedOut)
{
    spacedOut = false;
    std::string cells;
    std::size_t i = 0;
    while (cells.size() < kCells) {
        while (i < line.size() && IsSpace(line[i]))
            ++i;
        if (i >= line.size() || !IsCell(line[i]) || (i + 1 < line.size() && !IsSpace(line[i + 1])))
            return std::nullopt;
        cells += line[i++];
    }
    spacedOut = true;
    if (!HasGiven(cells))
        return std::nullopt;
    // One more lone symbol or number ("10" on a 16 x 16 board) is an 82nd
    // cell, not a comment.
    std::size_t next = i;
    while (next < line.size() && IsSpace(line[next]))
        ++next;
    const bool loneSymbol = next < line.size() && (next + 1 == line.size() || IsSpace(line[next + 1]))
                            && (IsCell(line[next]) || std::isalnum(static_cast<unsigned char>(line[next])));
    if (loneSymbol || NumberAt(line, next) > 0)
        return std::nullopt;
    return LineCells{PuzzleOfCells(cells), i};
}

// "5 3 0 12 ...": more than 81 numbers with white space between them, one of
// two digits: the cells of a larger board (16 x 16), whatever its first 81
// numbers are. An 81-cell line of cells one after another holds 41 such
// pieces at most.
bool LargerBoardOfNumbers(std::string_view line)
{
    std::size_t pieces = 0;
    bool twoDigits = false;
    for (std::size_t i = 0; i < line.size();) {
        if (IsSpace(line[i])) {
            ++i;
            continue;
        }
        const std::size_t digits = NumberAt(line, i);
        if (digits == 0 && !(IsCell(line[i]) && (i + 1 == line.size() || IsSpace(line[i + 1]))))
            return false;
        twoDigits = twoDigits || digits > 1;
        ++pieces;
        i += std::max<std::size_t>(digits, 1);
    }
    return twoDigits && pieces > kCells;
}

std::optional<LineCells> OneLinePuzzle(std::string_view line)
{
    if (LargerBoardOfNumbers(line))
        return std::nullopt;
    bool spacedOut = false;
    if (auto spaced = SpacedLine(line, spacedOut))
        return spaced;
    // Cells spaced out are never read again as cells one after another.
    if (spacedOut)
        return std::nullopt;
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
        // The cells are read from the normalised line; comments and
        // headings are taken from the line as written.
        const std::string_view line = Normalized(raw, scratch_, offsets_);
        const auto asWritten = [&](std::size_t from) { return raw.substr(offsets_.empty() ? from : offsets_[from]); };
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
            Header(Trimmed(asWritten(static_cast<std::size_t>(trimmed.data() - line.data()))));
            return;
        }
        if (trimmed.front() == '[' && trimmed.back() == ']') {
            EndGrid();
            std::string name(trimmed.substr(1, trimmed.size() - 2));
            for (char& c : name)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // A board in play ([State] of an .sdk file) or a solution is no
            // puzzle; any other heading ([Puzzle], [Easy], [1]) only names
            // the puzzles after it.
            ignoring_ = name == "state" || name == "solution";
            return;
        }
        if (auto cells = OneLinePuzzle(line)) {
            EndGrid();
            if (!ignoring_)
                Emit(ParsedPuzzle{std::move(cells->puzzle), CommentAfterPuzzle(asWritten(cells->end)), number});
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
    // date, ...) say nothing about the puzzle that a comment needs. The code
    // is one letter: "#Comment: ..." is a word, the file's own remark.
    void Header(std::string_view line)
    {
        if (line.size() < 2 || (line[1] != 'C' && line[1] != 'D') ||
            (line.size() > 2 && std::isalpha(static_cast<unsigned char>(line[2]))))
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
            // Nine rows without a given: no puzzle, and said so unless they
            // were only lines of spaces.
            if (!HasGiven(rows_))
                EndGrid();
            else if (!ignoring_)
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
    std::vector<std::size_t> offsets_;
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
