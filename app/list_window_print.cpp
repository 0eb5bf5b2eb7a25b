/*
 * Turns the list window's selection into print sources and adds two menu items that print them
 * through the board window. ListPrintSources maps each selected shown row to its record, or takes
 * every line, and fills number, cells and comment from the store. AddListWindowPrinting adds the
 * items to N1, each passing a flag for PDF.
 */
#include "list_window_print.h"

#include <QAction>
#include <algorithm>
#include <QItemSelectionModel>
#include <QTableView>
#include <QMenu>

#include "file_form.h"
#include "form1.h"
#include "puzzle_record.h"
#include "text_codec.h"

std::vector<PrintSource> ListPrintSources(const TFileForm& listWindow)
{
    // The selected lines top to bottom as the table shows them (sorted or
    // filtered); a selected row counts once, not once a column.
    std::vector<int> shown;
    for (const QModelIndex& index : listWindow.ListBox1->selectionModel()->selectedRows())
        shown.push_back(index.row());
    // selectedRows gives no promised order, so rows are sorted into the table's top-to-bottom
    // order before they are mapped to records.
    std::sort(shown.begin(), shown.end());
    std::vector<int> lines;
    for (const int line : shown)
        lines.push_back(listWindow.RecordOfShownLine(line));
    if (lines.empty())
        for (int line = 0; line < listWindow.LineCount(); ++line)
            lines.push_back(line);
    const auto puzzles = listWindow.Store.PuzzleList();
    const auto comments = listWindow.Store.CommentList();
    std::vector<PrintSource> sources;
    for (const int line : lines) {
        // Lines past the store's list are skipped, not printed empty.
        if (line < 0 || static_cast<std::size_t>(line) >= puzzles.size())
            continue;
        PrintSource source;
        source.number = line + 1;
        const std::string puzzle = puzzles[line];
        for (int cell = 0; cell < 81; ++cell)
            source.cells[cell] = rules::RecordValue(puzzle, cell);
        // Comments are stored in code page 932 and converted for printing.
        source.comment = FromCodePage932(comments[line]).trimmed();
        sources.push_back(source);
    }
    return sources;
}

void AddListWindowPrinting(TFileForm* listWindow, TForm1* boardWindow)
{
    const auto addItem = [listWindow, boardWindow](const char* name, const QString& text, bool toPdf) {
        auto* item = new QAction(text, listWindow);
        item->setObjectName(QString::fromLatin1(name));
        listWindow->N1->addAction(item);
        // The source list is built when the item is triggered, so it follows the list as it then
        // stands.
        QObject::connect(item, &QAction::triggered, listWindow, [listWindow, boardWindow, toPdf] {
            boardWindow->PrintSources(ListPrintSources(*listWindow), toPdf, listWindow);
        });
    };
    listWindow->N1->addSeparator();
    addItem("ListPrintMenu", QStringLiteral("印刷..."), false);
    addItem("ListPdfMenu", QStringLiteral("PDFに書き出す..."), true);
}
