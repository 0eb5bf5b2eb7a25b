// `sudoku --path FILE`: a block per puzzle, a line per step; the steps'
// placements lead to the solution.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <vector>

#include "command_line.h"
#include "path_command_line.h"

namespace {

// A complete grid; OneStepPuzzleGivesItsOneLine blanks its first cell so that exactly one
// placement is left to make.
const std::string kSolved = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
// Two puzzles the published rater rates 1.5/1.2/1.2 and 2.3/1.2/1.2.
const std::string kEasy = ".........5.43.......89...158....7....3..2.......16.....1.5...68......79.72..3.1..";
const std::string kNakedSingles = "....25.......96..5.......1.28.....34.....7.6.765...2......5.9....3.......18.4...6";

// What one run of the command line left behind: the status it returned and all the text it wrote
// to standard output and to standard error.
struct PathRun {
    int status = 0;
    std::string output, errors;
};

// `args` is taken by value, so inserting the program name changes only this copy. After the insert
// the vector reads as argv does, and `input` plays the part of standard input.
PathRun PathOf(std::vector<const char*> args, const std::string& input)
{
    args.insert(args.begin(), "sudoku");
    std::istringstream in(input);
    std::ostringstream out, err;
    PathRun run;
    // The count includes the inserted program name, so `--path -` gives argc 3.
    run.status = command_line::RunCommandLine(int(args.size()), args.data(), in, out, err);
    run.output = out.str();
    run.errors = err.str();
    return run;
}

// Splits the text on '\n'. getline drops the separators, so an empty line in the text becomes an
// empty string, which is how the block test finds the end of each block. A final newline adds no
// extra empty element.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(PathCommandLine, OneStepPuzzleGivesItsOneLine)
{
    // Blanking cell 0 of the solved grid leaves one empty cell, so the whole path is a single Full
    // House step that puts back kSolved's first character, 5, at r1c1.
    const std::string puzzle = "." + kSolved.substr(1);
    const PathRun run = PathOf({"--path", "-"}, puzzle + "\n");
    EXPECT_EQ(run.status, 0);
    // The block is the puzzle echoed, one step line (number, technique, rating 1.0, placement) and
    // an empty line that closes the block.
    EXPECT_EQ(run.output, puzzle + "\n1 フルハウス (Full House) 1.0 r1c1=5\n\n");
    EXPECT_EQ(run.errors, "");
}

// Each block: the puzzle, numbered steps whose placements fill the grid to
// the solution, an empty line; blocks in input order, bad lines named.
TEST(PathCommandLine, BlocksInOrderWhosePlacementsSolveThePuzzle)
{
    const PathRun run = PathOf({"--path", "-"}, kEasy + "\nnot a puzzle\n" + kNakedSingles + "\n");
    ASSERT_EQ(run.status, 0);
    EXPECT_NE(run.errors.find("line 2"), std::string::npos);
    const std::vector<std::string> lines = Lines(run.output);
    // A step line is its number, the technique text, an English name in parentheses, a rating with
    // one decimal, and then one or more changes separated by spaces. Each change is a cell rNcN
    // followed by '=' and a digit placed, or by '-' and the digits struck, as in "r1c3-48".
    const std::regex step(R"((\d+) .+ \(.+\) (\d+\.\d) ((r\dc\d[=-]\d+ ?)+))");
    // Only '=' changes are replayed. Strikes do not alter the grid, so they are checked only by
    // the step pattern.
    const std::regex placement(R"(r(\d)c(\d)=(\d))");
    std::vector<std::string> puzzles;
    // `i` walks the output lines. Each pass of the outer loop takes one block: its puzzle line,
    // then step lines up to the empty line.
    std::size_t i = 0;
    while (i < lines.size()) {
        std::string grid = lines[i++];
        puzzles.push_back(grid);
        int number = 0;
        for (; i < lines.size() && !lines[i].empty(); ++i) {
            std::smatch match;
            ASSERT_TRUE(std::regex_match(lines[i], match, step)) << lines[i];
            // Steps are numbered from 1 within each block and rise by one per line.
            EXPECT_EQ(std::stoi(match[1]), ++number);
            const std::string changes = match[3];
            for (std::sregex_iterator it(changes.begin(), changes.end(), placement), end; it != end; ++it) {
                // Row-major index from the 1-based row and column digits: r3c5 gives (3-1)*9 +
                // (5-1) = 22.
                const int cell = ((*it)[1].str()[0] - '1') * 9 + ((*it)[2].str()[0] - '1');
                // A placement must land on a cell that is still empty, so no step overwrites a
                // given or an earlier placement.
                EXPECT_EQ(grid[std::size_t(cell)], '.');
                grid[std::size_t(cell)] = (*it)[3].str()[0];
            }
        }
        // The output must not stop in the middle of a block: the closing empty line has to be
        // there.
        ASSERT_LT(i, lines.size());
        ++i;  // the empty line
        // After the last step no '.' may remain, so the placements alone solved the puzzle. The
        // message names the block's puzzle.
        EXPECT_EQ(grid.find('.'), std::string::npos) << puzzles.back();
    }
    // The echoed puzzle lines, in order, are exactly the two valid inputs, and the bad line
    // between them gets no block.
    EXPECT_EQ(puzzles, (std::vector<std::string>{kEasy, kNakedSingles}));
}

// Two 5s side by side in row 1 admit no solution, while the empty grid has many. Each still gets a
// block: the puzzle, one word saying why there is no path instead of steps, and an empty line. The
// status stays 0.
TEST(PathCommandLine, TellsWhyAPathCannotBeGiven)
{
    const std::string empty(81, '.');
    const PathRun run = PathOf({"--path", "-"}, "55" + std::string(79, '.') + "\n" + empty + "\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "55" + std::string(79, '.') + "\n解なし\n\n" + empty + "\n解が複数\n\n");
}

// A missing FILE, an option where FILE should be, and a file that cannot be read each give status
// 1, nothing on standard output and exactly one line on standard error.
TEST(PathCommandLine, BadArgumentsEndWithAReason)
{
    for (const auto& args : {std::vector<const char*>{"--path"}, std::vector<const char*>{"--path", "--x"},
                             std::vector<const char*>{"--path", "/nonexistent/puzzles.txt"}}) {
        const PathRun run = PathOf(args, "");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.output, "");
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    }
}

// Strikes are given as (cell, digit) pairs in mixed order and come out grouped by cell. Cell 2
// (r1c3) collects 4 and 8. It is printed before cell 20 (r3c3) even though cell 20 is listed
// first.
TEST(PathCommandLine, StepChangesGroupStrikesByCell)
{
    logic::Step step{};
    step.technique = logic::Technique::Pointing;
    // The rating is held in tenths: 26 prints as 2.6.
    step.rating = 26;
    // Each pair is {cell, digit} with row-major cells from 0. Cell 20 is row 2, column 2 counted
    // from 0, printed as r3c3.
    step.eliminations = {{20, 4}, {2, 4}, {2, 8}};
    EXPECT_EQ(rules::PathStepLine(7, step), "7 ポインティング (Pointing) 2.6 r1c3-48 r3c3-4");
}

}  // namespace
