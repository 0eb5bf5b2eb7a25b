// The words of an import or an export, for the list window and the
// command line.
#include "library_transfer_text.h"

namespace {

// Shared by both messages, so an import and an export name a failing library in the same words.
const char kReadFailed[] = "sudoku.db を読み込めませんでした";
const char kWriteFailed[] = "sudoku.db に書き込めませんでした";
const char kBusy[] = "sudoku.db はほかの処理で使用中です";

}  // namespace

std::string ImportMessage(const ImportResult& result)
{
    using Status = ImportResult::Status;
    switch (result.status) {
    case Status::FileUnreadable:
        return "ファイルを読み込めませんでした。何も取り込んでいません。";
    case Status::NotText:
        return "テキストファイルではないため、取り込めませんでした。";
    case Status::TooLarge:
        return "ファイルが大きすぎるため、取り込めませんでした（上限 "
               + std::to_string(kImportFileLimit >> 20) + " MB）。";
    case Status::LibraryUnreadable:
        return std::string(kReadFailed) + "。何も取り込んでいません。";
    case Status::LibraryNotWritten:
        return std::string(kWriteFailed) + "。何も取り込んでいません。";
    case Status::LibraryBusy:
        return std::string(kBusy) + "。何も取り込んでいません。しばらくしてからもう一度お試しください。";
    case Status::FileIsTheLibrary:
        return "sudoku.db そのものは取り込めません。ほかのファイルを選んでください。";
    // Only a finished import falls through to the count and the skipped lines below.
    case Status::Imported:
        break;
    }
    // Zero imported says that no puzzle was found, instead of "0 問".
    std::string message = result.imported == 0 ? std::string("問題が見つかりませんでした。")
                                                : std::to_string(result.imported) + " 問を取り込みました。";
    if (result.skipped > 0) {
        message += "\n" + std::to_string(result.skipped) + " 箇所を読み飛ばしました（";
        // Lists the line numbers kept in firstSkippedLines, comma-separated, in the order they are
        // stored.
        for (std::size_t i = 0; i < result.firstSkippedLines.size(); ++i)
            message += (i ? ", " : "") + std::to_string(result.firstSkippedLines[i]);
        message += " 行目";
        if (result.skipped > result.firstSkippedLines.size())
            message += " ほか";
        message += "）。";
    }
    return message;
}

std::string ExportMessage(const ExportResult& result)
{
    switch (result.status) {
    case ExportResult::Status::LibraryUnreadable:
        return std::string(kReadFailed) + "。何も書き出していません。";
    case ExportResult::Status::FileNotWritten:
        return "ファイルに書き込めませんでした。";
    case ExportResult::Status::FileIsTheLibrary:
        return "sudoku.db そのものには書き出せません。ほかのファイル名を選んでください。";
    case ExportResult::Status::LibraryBusy:
        return std::string(kBusy) + "。何も書き出していません。しばらくしてからもう一度お試しください。";
    case ExportResult::Status::Exported:
        break;
    }
    // An export reports its count even when it is zero.
    return std::to_string(result.exported) + " 問を書き出しました。";
}
