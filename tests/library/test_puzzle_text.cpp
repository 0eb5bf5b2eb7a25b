// The reader and writer of puzzles as text, as tables of inputs.
#include "puzzle_text.h"

#include "code_page_932.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// A 17-clue puzzle, '.' for an empty cell, and its rows.
const std::string kDots = ".................1.....2.3......3.2...1.4......5....6..3......4.7..8...962...7...";

// Builds one 17-clue puzzle in many text layouts and checks, through parameterised tables, that
// FindFirstPuzzle returns the same 81-byte puzzle string and comment, or refuses the text. It also
// checks that ReadPuzzleText reports each puzzle's line and the lines it skipped. Every layout is
// made from kDots, so each expected puzzle is kPuzzle: the dot string with its blanks turned into
// spaces. More tables cover ExportLine round trips, conversion between cells and strings, encoding
// detection into UTF-8 and code page 932 conversion. Single tests pin the limits on comment
// length, cuts at character boundaries and how many skipped line numbers are kept.
std::string PuzzleStringOf(std::string dots)
{
    std::replace(dots.begin(), dots.end(), '.', ' ');
    return dots;
}

// Every expected puzzle below is this string: 81 bytes, with digits where kDots has them and a
// space for each '.'. Finder output is therefore compared against spaces, never dots.
const std::string kPuzzle = PuzzleStringOf(kDots);

// Cuts row r out of kDots at offset r*9 and writes its blanks as `blank`. For example, Row(1)
// takes characters 9..17 and gives "........1", and Row(1, '0') gives "000000001".
std::string Row(int r, char blank = '.')
{
    std::string row = kDots.substr(static_cast<std::size_t>(r) * 9, 9);
    std::replace(row.begin(), row.end(), '.', blank);
    return row;
}

// Used to write blanks as '0', '5' or another mark while the digits stay where they are.
std::string Replaced(std::string text, char from, char to)
{
    std::replace(text.begin(), text.end(), from, to);
    return text;
}

// Nine rows, each made by `row`, joined with `eol`.
template <typename RowText>
std::string Rows(RowText row, const std::string& eol = "\n")
{
    std::string text;
    // Every row, the last one included, gets `eol`, so the text always ends with a line break.
    for (int r = 0; r < 9; ++r)
        text += row(r) + eol;
    return text;
}

// A row of three boxes with `bar` between them and `gap` between cells.
std::string FramedRow(int r, const std::string& bar, const std::string& gap, const std::string& edge)
{
    // Lays out row r's nine cells with `bar` after cells 2 and 5, `gap` after every other cell
    // except the last, and `edge` at both ends. For example, FramedRow(0, "|", "", "") gives
    // "...|...|...".
    const std::string cells = Row(r);
    std::string row = edge;
    for (int c = 0; c < 9; ++c) {
        row += cells[static_cast<std::size_t>(c)];
        if (c == 2 || c == 5)
            row += bar;
        else if (c < 8)
            row += gap;
    }
    return row + edge;
}

std::string FullWidth(const std::string& text)
{
    std::string out;
    // Turns each ASCII digit into a three-byte sequence whose last byte is 0x90 plus the digit, so
    // '7' ends in 0x97. Every other byte is copied as it is, so there are still 81 cells even
    // though the byte count grows.
    for (char c : text) {
        if (c >= '0' && c <= '9')
            out += std::string("\xEF\xBC") + static_cast<char>(0x90 + (c - '0'));
        else
            out += c;
    }
    return out;
}

std::string SsFile()
{
    std::string text;
    for (int r = 0; r < 9; ++r) {
        // The divider line goes in before rows 3 and 6 only, which gives three bands with no outer
        // frame and '\n' line endings.
        if (r == 3 || r == 6)
            text += "---+---+---\n";
        text += FramedRow(r, "|", "", "") + "\n";
    }
    return text;
}

std::string SsClipboard()
{
    // Unlike SsFile, a star-cornered frame surrounds the grid, each row has '|' at both ends, and
    // every line ends in "\r\n".
    std::string text = "*-----------*\r\n";
    for (int r = 0; r < 9; ++r) {
        if (r == 3 || r == 6)
            text += "|---+---+---|\r\n";
        text += FramedRow(r, "|", "", "|") + "\r\n";
    }
    return text + "*-----------*\r\n";
}

std::string SpacedFramed()
{
    std::string text = "+-------+-------+-------+\n";
    for (int r = 0; r < 9; ++r) {
        // Each row has spaces between its cells and around the inner bars. One border line stands
        // above the first row and another follows every third row (r % 3 == 2), so the grid spans
        // 13 lines.
        text += FramedRow(r, " | ", " ", "| ").substr(0) + "\n";
        if (r % 3 == 2)
            text += "+-------+-------+-------+\n";
    }
    return text;
}

std::string SdkFile()
{
    // The [Puzzle] grid holds kDots, while the [State] grid writes every empty cell as '5', so a
    // reader that took the second grid would not give kPuzzle. The expected comment joins the #D
    // and #C texts with one space and leaves out the #A and #B lines.
    return "#A Someone\n#D A seventeen\n#C clue puzzle\n#B 2024-01-01\n[Puzzle]\n" + Rows([](int r) { return Row(r); })
           + "[State]\n" + Rows([](int r) { return Replaced(Row(r), '.', '5'); });
}

// One row of the table: the text given to FindFirstPuzzle, the 81-byte puzzle it must find (or
// nullopt when it must find none), and the expected comment.
struct FirstPuzzleCase {
    const char* name;
    std::string text;
    std::optional<std::string> puzzle; // the 81-byte puzzle string
    // Compared only when a puzzle is expected; an empty string means the finder must report no
    // comment.
    std::string comment;
};

// GoogleTest prints a parameter through this overload, so a failure shows the case name instead of
// a text that can run to hundreds of bytes.
void PrintTo(const FirstPuzzleCase& c, std::ostream* out)
{
    *out << c.name;
}

std::vector<FirstPuzzleCase> FirstPuzzleCases()
{
    // Spaces around the comment are trimmed, but only one space after '#' is dropped: " #
    // indented" comes back as "  indented". Repeated givens such as "11" at the start of a row are
    // still accepted, so the finder is not expected to check the rules of the game.
    std::vector<FirstPuzzleCase> cases = {
        {"Dots", kDots, kPuzzle, ""},
        {"DotsWithLineBreak", kDots + "\r\n", kPuzzle, ""},
        {"SpaceAsBlank", kPuzzle, kPuzzle, ""},
        {"HashComment", kDots + " # hard one ", kPuzzle, "hard one"},
        {"HashCommentKeepsLeadingSpaces", kDots + " #   indented", kPuzzle, "  indented"},
        {"TextAfterTheCells", kDots + "\t17 clues", kPuzzle, "17 clues"},
        {"TextBeforeThePuzzle", "Here is one:\n\n" + kDots + "\n", kPuzzle, ""},
        {"CellsSpacedOut", [] {
             // Each of the 81 cells is followed by a space, 162 bytes in all, before the '#'
             // comment.
             std::string s;
             for (char c : kDots) s += std::string(1, c) + " ";
             return s + "# spaced";
         }(), kPuzzle, "spaced"},
        {"FullWidthDigits", FullWidth(Replaced(kDots, '.', '0')), kPuzzle, ""},
        {"RepeatedGivensAccepted", "11" + kDots.substr(2), "11" + kPuzzle.substr(2), ""},
        {"NineLinesOfNine", Rows([](int r) { return Row(r); }), kPuzzle, ""},
        {"NineLinesOfNineCrLf", Rows([](int r) { return Row(r, '0'); }, "\r\n"), kPuzzle, ""},
        {"NineLinesSpacesAsBlanks", Rows([](int r) { return Row(r, ' '); }), kPuzzle, ""},
        {"NineLinesCellsSpacedOut", Rows([](int r) { return FramedRow(r, " ", " ", ""); }), kPuzzle, ""},
        {"SsFile", SsFile(), kPuzzle, ""},
        {"SsClipboard", SsClipboard(), kPuzzle, ""},
        {"FramedWithSpaces", SpacedFramed(), kPuzzle, ""},
        {"SdkFile", SdkFile(), kPuzzle, "A seventeen clue puzzle"},
        {"Empty", "", std::nullopt, ""},
        {"Prose", "no puzzle here\nnor here\n", std::nullopt, ""},
        {"EightyCells", kDots.substr(1), std::nullopt, ""},
        {"EightyTwoCells", kDots + "1", std::nullopt, ""},
        {"EightRows", Rows([](int r) { return r == 8 ? std::string("a line of prose") : Row(r); }), std::nullopt, ""},
        {"RowsOfTen", Rows([](int r) { return Row(r) + "1"; }), std::nullopt, ""},
        {"OnlyFrames", "*-----------*\n|---+---+---|\n", std::nullopt, ""},
        {"Binary", std::string("\x00\x01\x02\xFF\xFE", 5) + std::string(200, '\x7F'), std::nullopt, ""},
        // Only the cells are read with full-width forms as ASCII; the comment
        // stays as it was written.
        {"CommentKeepsFullWidthForms", kDots + " 第１２問　難易度．", kPuzzle, "第１２問　難易度．"},
        {"FullWidthCellsFullWidthComment", FullWidth(Replaced(kDots, '.', '0')) + "　第１２問", kPuzzle, "第１２問"},
        {"HashCommentKeepsFullWidthForms", kDots + " # ＃１　２", kPuzzle, "＃１　２"},
        // A comment stands apart from the cells.
        {"EightyCellsSpaceComment", kDots.substr(1) + " comment", std::nullopt, ""},
        {"EightyCellsSpaceHashComment", kDots.substr(1) + " # comment", std::nullopt, ""},
        {"EightyOneCellsLetterAfter", kDots + "abc", std::nullopt, ""},
        {"EightyOneCellsHashAfter", kDots + "#abc", kPuzzle, "abc"},
        {"SixteenBySixteen", [] {
             // kDots is padded with letters, digits and dots to 256 characters. When the line runs
             // on like this, its first 81 cells must not be taken as a puzzle.
             std::string line = kDots;
             while (line.size() < 256)
                 line += "ABCDEFG.12.";
             return line.substr(0, 256);
         }(), std::nullopt, ""},
        {"SpacedEightyTwoCells", [] {
             // A lone 'x' is one of the blank marks tested further down, so after 81 spaced cells
             // it reads as an 82nd cell. The words in the next case read as a comment instead.
             std::string s;
             for (char c : kDots) s += std::string(1, c) + " ";
             return s + "x";
         }(), std::nullopt, ""},
        {"SpacedCellsShortComment", [] {
             std::string s;
             for (char c : kDots) s += std::string(1, c) + " ";
             return s + "hard one";
         }(), kPuzzle, "hard one"},
        // A 16 x 16 board written as numbers 0..16 with spaces between: no
        // puzzle, wherever its first two-digit number stands.
        {"SixteenBySixteenNumbersTenAfterEightyOne", [] {
             // 81 single-digit numbers, with '0' for blanks, are followed by 175 numbers from 10
             // to 16, 256 in all. The first two-digit number therefore comes right after the 81st
             // cell.
             std::string s;
             for (char c : kDots) s += std::string(1, c == '.' ? '0' : c) + " ";
             for (int k = 0; k < 175; ++k) s += std::to_string(10 + k % 7) + " ";
             return s;
         }(), std::nullopt, ""},
        {"SixteenBySixteenNumbersTwelveEarly", [] {
             // Here 12 is the third number; k from 3 to 255 adds 253 more numbers in 0..16, again
             // 256 in all.
             std::string s = "5 3 12";
             for (int k = 3; k < 256; ++k) s += " " + std::to_string(k % 17);
             return s;
         }(), std::nullopt, ""},
        {"SixteenBySixteenNumbersTenFirst", [] {
             // The two-digit number stands first and is followed by 255 single digits.
             std::string s = "10";
             for (int k = 1; k < 256; ++k) s += " " + std::to_string(k % 10);
             return s;
         }(), std::nullopt, ""},
        // .sdk header codes are one letter; a word after '#' is a remark.
        {"HashWordIsNoHeader", "#Comment: hello\n#Description\n" + Rows([](int r) { return Row(r); }), kPuzzle, ""},
        {"HeaderCodeThenDigits", "#C17 clues\n" + Rows([](int r) { return Row(r); }), kPuzzle, "17 clues"},
        // Nine rows without a given.
        {"EmptyGrid", Rows([](int) { return std::string(9, '.'); }), std::nullopt, ""},
        {"EmptyGridOfSpaces", Rows([](int) { return std::string(9, ' '); }), std::nullopt, ""},
    };
    // No given: an empty board is no puzzle, however its blanks are written
    // and however long the run.
    for (char blank : std::string("0.*-_xX")) {
        // std::string("0.*-_xX") holds seven marks without the terminating null. For each mark,
        // runs of 81, 82 and 100 blanks with no digit must all be refused.
        for (std::size_t length : {81u, 82u, 100u}) {
            cases.push_back({"NoGiven", std::string(length, blank), std::nullopt, ""});
            cases.push_back({"NoGivenThenComment", std::string(81, blank) + " # empty", std::nullopt, ""});
        }
    }
    // One more cell written as a blank after 81 cells.
    for (char blank : std::string("0.*-_xX")) {
        // kDots plus one blank mark makes 82 cells, which is refused whether or not a comment
        // follows.
        cases.push_back({"EightyTwoCells", kDots + blank, std::nullopt, ""});
        cases.push_back({"EightyTwoCellsThenComment", kDots + blank + " # c", std::nullopt, ""});
    }
    // Every way of writing an empty cell.
    for (char blank : std::string("0.*-_xX ")) {
        // Here the space joins the seven marks, and each of the eight forms must give kPuzzle. The
        // index appended at instantiation tells the same-named cases apart.
        cases.push_back({"Blank", Replaced(kDots, '.', blank), kPuzzle, ""});
        cases.back().name = "EachBlankCharacter";
    }
    return cases;
}

class FirstPuzzleTest : public ::testing::TestWithParam<FirstPuzzleCase> {};

TEST_P(FirstPuzzleTest, FindsThePuzzleAndItsComment)
{
    const FirstPuzzleCase& c = GetParam();
    // First, whether a result exists must match the table. The ASSERT ends the test before a
    // missing result could be dereferenced.
    const std::optional<ParsedPuzzle> found = FindFirstPuzzle(c.text);
    ASSERT_EQ(found.has_value(), c.puzzle.has_value());
    if (!found)
        return;
    EXPECT_EQ(found->puzzle, *c.puzzle);
    EXPECT_EQ(found->comment, c.comment);
}

// Names repeat (NoGiven, EachBlankCharacter, EightyTwoCells), and GoogleTest needs a unique name
// for each test, so the parameter index is appended.
INSTANTIATE_TEST_SUITE_P(Texts, FirstPuzzleTest, ::testing::ValuesIn(FirstPuzzleCases()),
                         [](const auto& info) { return std::string(info.param.name) + "_" + std::to_string(info.index); });

// Whole files: every puzzle with its line, and the lines that held none.
struct ScanCase {
    const char* name;
    std::string text;
    std::vector<std::size_t> puzzleLines;
    std::vector<std::string> comments;
    // Lines that looked like an attempt at a puzzle but held none. Bracketed headings, '#' lines
    // and rows of spaces do not count, and a broken grid counts once, at its first line.
    std::vector<std::size_t> skippedLines;
};

void PrintTo(const ScanCase& c, std::ostream* out)
{
    *out << c.name;
}

std::vector<ScanCase> ScanCases()
{
    return {
        {"OneLinePuzzles", kDots + "\n" + kDots + " # second\n\n" + kDots + " third\n", {1, 2, 4},
         {"", "second", "third"}, {}},
        {"BadLinesBetween", kDots + "\nnot a puzzle\n" + kDots.substr(5) + "\n" + kDots + "\n", {1, 4}, {"", ""}, {2, 3}},
        {"HashLinesAreNoTrouble", "# my collection\n" + kDots + "\n", {2}, {""}, {}},
        {"GridsOneAfterAnother", Rows([](int r) { return Row(r); }) + "\n" + SsFile(), {1, 11}, {"", ""}, {}},
        {"UnfinishedGridCountsOnce", Row(0) + "\n" + Row(1) + "\n\n" + kDots + "\n", {4}, {""}, {1}},
        {"SdkHeadersBelongToTheirGrid", SdkFile() + "#C another\n[Puzzle]\n" + Rows([](int r) { return Row(r); }),
         {6, 27}, {"A seventeen clue puzzle", "another"}, {}},
        {"EmptyRowsOfSpacesAreNoTrouble", "         \n         \n" + kDots + "\n", {3}, {""}, {}},
        {"LastLineWithoutBreak", kDots + "\n" + kDots, {1, 2}, {"", ""}, {}},
        {"HeadingsInBrackets", "[Easy]\n" + kDots + " # one\n[1]\n" + kDots + "\n[Hard]\n" + kDots + "\n", {2, 4, 6},
         {"one", "", ""}, {}},
        {"PuzzlesAfterAStateSection", SdkFile() + "[Easy]\n" + kDots + "\n", {6, 26}, {"A seventeen clue puzzle", ""}, {}},
        {"EmptyBoardsAreSkipped", std::string(81, 'x') + "\n" + kDots + "\n" + std::string(100, '_') + "\n"
                                      + Rows([](int) { return std::string(9, '0'); }) + std::string(81, '.'),
         {2}, {""}, {1, 3, 4, 13}},
    };
}

class ScanTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ScanTest, FindsEveryPuzzleAndTheSkippedLines)
{
    const ScanCase& c = GetParam();
    const PuzzleTextScan scan = ReadPuzzleText(c.text);
    std::vector<std::size_t> lines;
    std::vector<std::string> comments;
    for (const ParsedPuzzle& p : scan.puzzles) {
        // Every case writes only kPuzzle, so each found puzzle is checked against it and only the
        // lines and comments vary.
        EXPECT_EQ(p.puzzle, kPuzzle);
        lines.push_back(p.line);
        comments.push_back(p.comment);
    }
    EXPECT_EQ(lines, c.puzzleLines);
    EXPECT_EQ(comments, c.comments);
    EXPECT_EQ(scan.skippedLines, c.skippedLines);
    // No case skips more than a hundred lines, so the count must equal the size of the kept list.
    EXPECT_EQ(scan.skippedCount, c.skippedLines.size());
}

// Case names are unique here, so no index is appended.
INSTANTIATE_TEST_SUITE_P(Files, ScanTest, ::testing::ValuesIn(ScanCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// An empty board is written as it is, but read back it is no puzzle.
TEST(PuzzleTextTest, AnExportedEmptyBoardReadsBackAsNoPuzzle)
{
    // ExportLine writes blanks as '.' and puts a comment after " # ". An empty board is still
    // written, but it reads back as no puzzle.
    const std::string line = ExportLine(std::string(81, ' '), "empty");
    EXPECT_EQ(line, std::string(81, '.') + " # empty");
    EXPECT_FALSE(FindFirstPuzzle(line));
}

TEST(PuzzleTextTest, ALineOfMegabytesKeepsAShortComment)
{
    // 4 << 20 is 4,194,304 comment bytes. The comment must come back shortened, to no more than
    // 240 bytes, yet no shorter than 58.
    const std::string line = kDots + " # " + std::string(4 << 20, 'c');
    const auto found = FindFirstPuzzle(line);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->puzzle, kPuzzle);
    EXPECT_LE(found->comment.size(), 240u);
    EXPECT_GE(found->comment.size(), 58u);
}

TEST(PuzzleTextTest, ALongCommentIsCutBeforeACharacter)
{
    std::string comment;
    // 600 bytes made of one three-byte character. Wherever the length limit cuts, a length
    // divisible by three and valid UTF-8 show that the cut fell between characters.
    for (int i = 0; i < 200; ++i)
        comment += "\xE9\x9B\xA3"; // U+96E3, three bytes
    const auto found = FindFirstPuzzle(kDots + " " + comment);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->comment.size() % 3, 0u);
    EXPECT_TRUE(IsUtf8(found->comment));
}

TEST(PuzzleTextTest, SkippedLineNumbersAreKeptForTheFirstHundredOnly)
{
    std::string text;
    for (int i = 0; i < 500; ++i)
        text += "junk\n";
    const PuzzleTextScan scan = ReadPuzzleText(text + kDots);
    EXPECT_EQ(scan.puzzles.size(), 1u);
    EXPECT_EQ(scan.skippedCount, 500u);
    ASSERT_EQ(scan.skippedLines.size(), 100u);
    EXPECT_EQ(scan.skippedLines.front(), 1u);
    EXPECT_EQ(scan.skippedLines.back(), 100u);
}

// Cells and their text forms.
TEST(PuzzleTextTest, CellsAndTheirStrings)
{
    // Cells hold 0 for empty and 1..9 for a digit; cell 40 is given 10, outside that range.
    std::int32_t cells[81] = {};
    cells[0] = 5;
    cells[80] = 9;
    cells[40] = 10; // no digit: shown as empty
    // PuzzleLine writes empty cells as '.' and PuzzleString writes them as ' '. PuzzleCells turns
    // the string back, and the out-of-range cell is then 0.
    const std::string line = PuzzleLine(cells);
    EXPECT_EQ(line, "5" + std::string(79, '.') + "9");
    EXPECT_EQ(PuzzleString(cells), "5" + std::string(79, ' ') + "9");
    const std::array<std::int32_t, 81> back = PuzzleCells(PuzzleString(cells));
    EXPECT_EQ(back[0], 5);
    EXPECT_EQ(back[40], 0);
    EXPECT_EQ(back[80], 9);
    // A damaged, short puzzle string: the rest is empty.
    EXPECT_EQ(PuzzleCells("12")[1], 2);
    // "12" sets cells 0 and 1, and cells 2 to 80 stay 0.
    EXPECT_EQ(PuzzleCells("12")[2], 0);
}

// The puzzle and comment given to ExportLine, and the exact line it must write.
struct ExportCase {
    const char* name;
    std::string puzzle;
    std::string comment;
    std::string line;
};

class ExportTest : public ::testing::TestWithParam<ExportCase> {};

TEST_P(ExportTest, WritesTheLineAndReadsItBackUnchanged)
{
    const ExportCase& c = GetParam();
    // Once the written line is checked, reading it back must give its first 81 characters with '.'
    // as ' '. The comment must come back without trailing spaces, so "easy     " returns as
    // "easy".
    const std::string line = ExportLine(c.puzzle, c.comment);
    EXPECT_EQ(line, c.line);
    const auto back = FindFirstPuzzle(line);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->puzzle, PuzzleStringOf(c.line.substr(0, 81)));
    std::string comment = c.comment;
    while (!comment.empty() && comment.back() == ' ')
        comment.pop_back();
    EXPECT_EQ(back->comment, comment);
}

// DamagedPuzzle's three bytes are '1', a null and '3'. The literal is split so that the null is
// not read as the octal escape "\03". The null and the 78 missing cells are all written as '.'. A
// '#' inside a comment is written unchanged after " # ".
INSTANTIATE_TEST_SUITE_P(Records, ExportTest,
                         ::testing::Values(ExportCase{"Plain", kPuzzle, "easy", kDots + " # easy"},
                                           ExportCase{"NoComment", kPuzzle, "", kDots},
                                           ExportCase{"TrailingSpaces", kPuzzle, "easy     ", kDots + " # easy"},
                                           ExportCase{"LeadingSpaces", kPuzzle, "  easy", kDots + " #   easy"},
                                           ExportCase{"HashInside", kPuzzle, "# not # a header", kDots + " # # not # a header"},
                                           ExportCase{"Japanese", kPuzzle, "\xE9\x9B\xA3\xE5\x95\x8F",
                                                      kDots + " # \xE9\x9B\xA3\xE5\x95\x8F"},
                                           ExportCase{"DamagedPuzzle", std::string("1\0" "3", 3), "x",
                                                      "1.3" + std::string(78, '.') + " # x"},
                                           ExportCase{"DigitsInTheComment", kPuzzle, "１２ 3",
                                                      kDots + " # １２ 3"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The input bytes, the encoding DetectEncoding must report, and the UTF-8 that TextAsUtf8 must
// give.
struct EncodingCase {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
    std::string utf8;
};

class EncodingTest : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(EncodingTest, DetectsAndConverts)
{
    const EncodingCase& c = GetParam();
    // Detection and conversion are checked separately, so a case can show bytes that are valid in
    // neither encoding being reported as UTF-8 and passed through unchanged.
    EXPECT_EQ(DetectEncoding(c.bytes), c.encoding);
    EXPECT_EQ(TextAsUtf8(c.bytes), c.utf8);
}

// A leading UTF-8 byte order mark is dropped and settles the choice for UTF-8. The UTF-16 inputs
// carry explicit lengths because their null bytes would end a plain literal. A broken surrogate
// pair and an odd trailing byte each become the same three-byte replacement sequence.
INSTANTIATE_TEST_SUITE_P(
    Texts, EncodingTest,
    ::testing::Values(
        EncodingCase{"Ascii", "abc 123", TextEncoding::Utf8, "abc 123"},
        EncodingCase{"Utf8Japanese", "\xE9\x9B\xA3\xE3\x81\x97\xE3\x81\x84", TextEncoding::Utf8,
                     "\xE9\x9B\xA3\xE3\x81\x97\xE3\x81\x84"},
        EncodingCase{"Utf8WithByteOrderMark", "\xEF\xBB\xBFok", TextEncoding::Utf8, "ok"},
        EncodingCase{"ShiftJis", "\x93\xEF\x82\xB5\x82\xA2", TextEncoding::ShiftJis,
                     "\xE9\x9B\xA3\xE3\x81\x97\xE3\x81\x84"},
        EncodingCase{"ShiftJisFullWidthDigits", "\x82\x4F\x82\x58", TextEncoding::ShiftJis,
                     "\xEF\xBC\x90\xEF\xBC\x99"},
        EncodingCase{"NeitherIsReadAsUtf8", "a\x81\x20z", TextEncoding::Utf8, "a\x81\x20z"},
        EncodingCase{"ShiftJisThatLooksLikeBrokenUtf8", "\x82\xA0", TextEncoding::ShiftJis, "\xE3\x81\x82"},
        // Bytes that both read: the reading with the more Japanese (or
        // accented Latin) characters wins, UTF-8 on a tie.
        EncodingCase{"HalfWidthKatakanaThatIsAlsoUtf8", "# \xCF\xB2\xC5\xBD", TextEncoding::ShiftJis, "# ﾏｲﾅｽ"},
        EncodingCase{"HalfWidthKatakanaInAWholeFile", kDots + " \xCF\xB2\xC5\xBD\r\n" + kDots + " easy\r\n",
                     TextEncoding::ShiftJis, kDots + " ﾏｲﾅｽ\r\n" + kDots + " easy\r\n"},
        EncodingCase{"AccentedLatinUtf8", "Caf\xC3\xA9", TextEncoding::Utf8, "Café"},
        EncodingCase{"Utf8ByteOrderMarkDecides", "\xEF\xBB\xBF\xCF\xB2", TextEncoding::Utf8, "\xCF\xB2"},
        EncodingCase{"Utf16LittleEndian", std::string("\xFF\xFE" "1\0.\0 \0\xE3\x96\x4F\x55\r\0\n\0", 16),
                     TextEncoding::Utf16LittleEndian, "1. 難問\r\n"},
        EncodingCase{"Utf16BigEndian", std::string("\xFE\xFF\0" "1\0.\x96\xE3\xD8\x3D\xDE\x00", 12),
                     TextEncoding::Utf16BigEndian, "1.難\xF0\x9F\x98\x80"},
        EncodingCase{"Utf16BrokenPairAndOddByte", std::string("\xFF\xFE\x00\xD8\x41\x00\x42", 7),
                     TextEncoding::Utf16LittleEndian, "\xEF\xBF\xBD" "A\xEF\xBF\xBD"}),
    [](const auto& info) { return std::string(info.param.name); });

// A pair of texts that must convert into each other in both directions.
struct CodePageCase {
    const char* name;
    std::string utf8;
    std::string cp932;
};

class CodePageTest : public ::testing::TestWithParam<CodePageCase> {};

TEST_P(CodePageTest, ConvertsBothWays)
{
    const CodePageCase& c = GetParam();
    // Each pair must convert both ways, and the code page 932 side must pass IsCodePage932. The
    // Empty pair shows that empty input gives empty output.
    EXPECT_EQ(Utf8ToCodePage932(c.utf8), c.cp932);
    EXPECT_EQ(CodePage932ToUtf8(c.cp932), c.utf8);
    EXPECT_TRUE(IsCodePage932(c.cp932));
}

INSTANTIATE_TEST_SUITE_P(Texts, CodePageTest,
                         ::testing::Values(CodePageCase{"Ascii", "easy 1", "easy 1"},
                                           CodePageCase{"Kanji", "\xE9\x9B\xA3\xE5\x95\x8F", "\x93\xEF\x96\xE2"},
                                           CodePageCase{"HalfWidthKana", "\xEF\xBD\xB1", "\xB1"},
                                           CodePageCase{"NecSpecial", "\xE2\x91\xA0", "\x87\x40"},
                                           CodePageCase{"Empty", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CodePageTest, WhatCannotBeConvertedBecomesAMark)
{
    // A character the code page lacks and a byte that is not UTF-8 each become '?'. A lead byte
    // with no second byte becomes the three-byte replacement sequence, and on its own it is not
    // valid code page 932.
    EXPECT_EQ(Utf8ToCodePage932("a\xF0\x9F\x98\x80z"), "a?z");   // an emoji
    EXPECT_EQ(Utf8ToCodePage932("a\xFFz"), "a?z");               // no UTF-8
    EXPECT_EQ(CodePage932ToUtf8("a\x81"), "a\xEF\xBF\xBD");        // a lead byte cut off
    EXPECT_FALSE(IsCodePage932("\x81"));
}

} // namespace
