// 解き方 and すべての手: two windows beside the board, opened from the 解答
// menu and the pop-up menu next to 次の一手. The board window only answers
// what they ask (StepWindowHost): its board, a search beside it, steps made
// as one undoable step, a step shown as the whole step of 次の一手.
#include <QAction>
#include <QMenu>
#include <algorithm>

#include "all_steps_window.h"
#include "board_state.h"
#include "form1.h"
#include "solving_path_window.h"
#include "step_window_host.h"
#include "ui_form1.h"

void TForm1::SetUpStepWindows()
{
    const auto addItem = [this](const char* name, const QString& text, void (TForm1::*slot)()) {
        auto* item = new QAction(text, this);
        item->setObjectName(QString::fromLatin1(name));
        connect(item, &QAction::triggered, this, slot);
        ui->N3->addAction(item);
        PopupMenu2->insertAction(FindWrongMenu, item);
        return item;
    };
    ui->N3->addSeparator();
    SolvingPathMenu = addItem("SolvingPathMenu", QStringLiteral("%1(&W)").arg(QString::fromUtf8(rules::kSolvingPathItem)),
                              &TForm1::SolvingPathMenuClick);
    AllStepsMenu = addItem("AllStepsMenu", QStringLiteral("%1(&A)").arg(QString::fromUtf8(rules::kAllStepsItem)),
                           &TForm1::AllStepsMenuClick);
}

StepWindowHost TForm1::StepHost()
{
    StepWindowHost host;
    host.board = [this] {
        StepWindowHost::Board board;
        std::copy(std::begin(grid), std::end(grid), board.cells.begin());
        board.removed = CurrentState().removed;
        return board;
    };
    host.run = [this](const std::function<void()>& search) {
        return searchRunner.Run(WithSeam(search)) == SearchOutcome::Completed;
    };
    host.apply = [this](const std::vector<logic::Step>& steps) { ApplySteps(steps); };
    host.show = [this](const logic::Step& step) { ShowStepOnBoard(step); };
    return host;
}

namespace {

// Opens the window beside the board (made on first use) and makes its list
// for the board as it stands.
template <typename Window>
void OpenBeside(QPointer<Window>& window, QWidget* board, StepWindowHost host)
{
    if (!window) {
        window = new Window(board, std::move(host));
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->move(board->frameGeometry().topRight() + QPoint(8, 0));
    }
    // The list first: the search's "探索中…" dialog, if any, has come and
    // gone before the window takes the focus.
    window->Refresh();
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

void TForm1::SolvingPathMenuClick()
{
    OpenBeside(solvingPathWindow, this, StepHost());
}

void TForm1::AllStepsMenuClick()
{
    OpenBeside(allStepsWindow, this, StepHost());
}
