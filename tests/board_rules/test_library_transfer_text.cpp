// The words of an import or an export: every result the list window and
// the command line tell.
#include <gtest/gtest.h>

#include <string>

#include "library_transfer_text.h"

namespace {

using Status = ImportResult::Status;

// The name also becomes the test's name through the lambda at the end of the instantiation, so
// each one must be unique and use only characters gtest allows in a test name.
struct MessageCase {
    const char* name;
    // Braced in the order the cases use: status, puzzles taken in, places skipped, then the line
    // numbers listed in the message.
    ImportResult result;
    std::string message;
};

class ImportMessageTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(ImportMessageTest, TellsWhatHappened)
{
    EXPECT_EQ(ImportMessage(GetParam().result), GetParam().message);
}

// The cases show how the counts pick the wording. SomeSkipped lists both skipped lines.
// ManySkipped has 8 skipped but only five lines listed, so the list ends with "ほか". NothingFound
// has 0 imported, so it says no puzzle was found instead of giving a count. Every failure status
// passes zero counts, and its message never mentions them.
INSTANTIATE_TEST_SUITE_P(
    Results, ImportMessageTest,
    ::testing::Values(
        MessageCase{"AllImported", {Status::Imported, 3, 0, {}}, "3 問を取り込みました。"},
        MessageCase{"SomeSkipped", {Status::Imported, 2, 2, {4, 9}},
                    "2 問を取り込みました。\n2 箇所を読み飛ばしました（4, 9 行目）。"},
        MessageCase{"ManySkipped", {Status::Imported, 1, 8, {1, 2, 3, 5, 8}},
                    "1 問を取り込みました。\n8 箇所を読み飛ばしました（1, 2, 3, 5, 8 行目 ほか）。"},
        MessageCase{"NothingFound", {Status::Imported, 0, 1, {1}},
                    "問題が見つかりませんでした。\n1 箇所を読み飛ばしました（1 行目）。"},
        MessageCase{"FileUnreadable", {Status::FileUnreadable, 0, 0, {}},
                    "ファイルを読み込めませんでした。何も取り込んでいません。"},
        MessageCase{"NotText", {Status::NotText, 0, 0, {}}, "テキストファイルではないため、取り込めませんでした。"},
        MessageCase{"TooLarge", {Status::TooLarge, 0, 0, {}},
                    "ファイルが大きすぎるため、取り込めませんでした（上限 64 MB）。"},
        MessageCase{"LibraryUnreadable", {Status::LibraryUnreadable, 0, 0, {}},
                    "sudoku.db を読み込めませんでした。何も取り込んでいません。"},
        MessageCase{"LibraryNotWritten", {Status::LibraryNotWritten, 0, 0, {}},
                    "sudoku.db に書き込めませんでした。何も取り込んでいません。"},
        MessageCase{"LibraryBusy", {Status::LibraryBusy, 0, 0, {}},
                    "sudoku.db はほかの処理で使用中です。何も取り込んでいません。しばらくしてからもう一度お試しください。"},
        MessageCase{"FileIsTheLibrary", {Status::FileIsTheLibrary, 0, 0, {}},
                    "sudoku.db そのものは取り込めません。ほかのファイルを選んでください。"}),
    [](const auto& info) { return std::string(info.param.name); });

// Only Exported carries a count (12 gives "12 問"); each failure passes 0 and expects a fixed
// sentence.
TEST(ExportMessageTest, TellsWhatHappened)
{
    EXPECT_EQ(ExportMessage({ExportResult::Status::Exported, 12}), "12 問を書き出しました。");
    EXPECT_EQ(ExportMessage({ExportResult::Status::FileNotWritten, 0}), "ファイルに書き込めませんでした。");
    EXPECT_EQ(ExportMessage({ExportResult::Status::FileIsTheLibrary, 0}),
              "sudoku.db そのものには書き出せません。ほかのファイル名を選んでください。");
    EXPECT_EQ(ExportMessage({ExportResult::Status::LibraryUnreadable, 0}),
              "sudoku.db を読み込めませんでした。何も書き出していません。");
    EXPECT_EQ(ExportMessage({ExportResult::Status::LibraryBusy, 0}),
              "sudoku.db はほかの処理で使用中です。何も書き出していません。しばらくしてからもう一度お試しください。");
}

}  // namespace
