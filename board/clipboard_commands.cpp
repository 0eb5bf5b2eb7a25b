// The board window's clipboard commands: paste a puzzle as the set problem,
// copy the board as one line.
#include <QClipboard>
#include <QGuiApplication>
#include <string>

#include "board_history.h"
#include "clipboard_puzzle.h"
#include "form1.h"
#include "message_box.h"
#include "solver.h"

// Opens the first puzzle in the clipboard's text as the set problem.
void TForm1::PasteMenuClick()
{
    const QByteArray text = QGuiApplication::clipboard()->text().toUtf8();
    const BoardHistory::Step step(*history);
    rules::BoardWindowState state = CurrentState();
    if (!rules::PastePuzzle(state, std::string_view(text.constData(), text.size()))) {
        AppMessageBox(this, QStringLiteral("クリップボードに問題が見つかりません"),
                      QString::fromUtf8(kSolverCaption), MessageButtons::Ok);
        return;
    }
    Show(state);
}

// Puts the board, as the cells show it, on the clipboard as one line.
void TForm1::CopyMenuClick()
{
    const std::string line = rules::BoardLine(CurrentState());
    QGuiApplication::clipboard()->setText(QString::fromStdString(line));
}
