// The table of commands and options. A new command is one entry here and
// its run function; a new option is one entry and its name in the commands
// that take it.
#include "command_table.h"

#include <array>

namespace command_line {

namespace {

// The usage text lists options in this order. An empty value string marks a flag: the parser then
// takes no following argument for it and stores "" as its value.
const std::array kOptions = {
    Option{"--threads", "N", "使うスレッドの数（既定: すべてのコア）"},
    Option{"--format", "F", "結果の書式: %g 問題、%r ER、%p EP、%d ED、%t 最難の解法、%% %（既定: \"%g %r/%p/%d %t\"）"},
    Option{"--max-seconds", "S", "1問の評価を S 秒で打ち切り、そこまでの評価を \"≥\" を付けて書く"},
    Option{"--part", "K/N", "K 番目（0 から）から N 問おきの問題だけを扱い、最後に \"#part K/N 結果の数\" の行を書く"},
    Option{"--resume", "OUT", "結果を OUT に追記する。OUT にすでにある結果の問題は飛ばし、途中で切れた行は除く"},
    Option{"--level", "L", "難易度: easy, medium, hard, very-hard, hardest（1〜5）"},
    Option{"--rating", "LOW-HIGH", "評価（ER）の範囲、2.0-3.5、-1.5、6.3- のように"},
    Option{"--symmetry", "S", "対称性: none, 180, 90, left-right, up-down, diagonal, anti-diagonal"},
    Option{"--minimal", "", "最小の問題にする"},
    Option{"--seed", "SEED", "乱数の種（同じ種から同じ問題）"},
    Option{"--technique", "T", "練習する手筋（X-Wing のように英語名か日本語名で）: その手筋が要り、それより難しい手の要らない問題を作る"},
    Option{"--allow-harder", "", "--technique の手筋より難しい手も使ってよい"},
    Option{"--tries", "N", "1問に試す問題の数（既定: 20000）。超えたらあきらめる"},
    Option{"--pattern", "P", "ヒントの形: 81 文字、ヒントの位置は x、空きは ."},
    Option{"--unrated", "", "評価を付けずに問題だけを書く（速い。--level、--rating、--technique とは使えない）"},
};

// Each entry ties a command to its operand, the text for a missing operand and the options it
// accepts. The parser refuses any other option, so "--path X --format F" is refused. An empty
// operand, as for --help, means any operand is refused. The order here is the order of the usage
// text.
const std::array kCommands = {
    Command{"--rate", "FILE", "a file name (or - for standard input)",
            "FILE の問題を評価し、1行に1問ずつ書く（- は標準入力）",
            {"--threads", "--format", "--max-seconds", "--part", "--resume"}, RunRate},
    Command{"--path", "FILE", "a file name (or - for standard input)",
            "FILE の問題の解き方を1問ずつ、1手1行で書く（- は標準入力）",
            {"--threads", "--part", "--resume"}, RunPath},
    Command{"--canonical", "FILE", "a file name (or - for standard input)",
            "FILE の問題の標準形を1行に1問ずつ書く（- は標準入力）", {"--part", "--resume"}, RunCanonical},
    Command{"--generate", "N", "the number of puzzles",
            "新しい問題を N 問作り、1行に1問ずつ書く",
            {"--level", "--rating", "--symmetry", "--minimal", "--seed", "--technique", "--allow-harder", "--tries",
             "--pattern", "--threads", "--unrated", "--part", "--resume"},
            RunGenerate},
    Command{"--import", "FILE", "a file name", "FILE の問題を sudoku.db に取り込む", {}, RunImport},
    Command{"--export", "FILE", "a file name", "sudoku.db の問題を FILE に書き出す", {}, RunExport},
    Command{"--help", "", "", "この説明を表示する", {}, RunHelp},
};

}  // namespace

// Both spans view static arrays, so pointers into them, such as Arguments::command, stay valid for
// the life of the program.
std::span<const Option> AllOptions() { return kOptions; }
std::span<const Command> AllCommands() { return kCommands; }

}  // namespace command_line
