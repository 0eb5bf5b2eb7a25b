// The 編集 menu: undo and redo of the board's changes, one command a step.
#include <QAction>
#include <QKeySequence>
#include <QUndoStack>

#include "board_history.h"
#include "board_step.h"
#include "form1.h"
#include "ui_form1.h"

void TForm1::SetUpEditMenu()
{
    // One callback takes a snapshot of what the window shows. The other writes a snapshot into the
    // current state and shows it. Undo and redo therefore end in the same Show as any other
    // command.
    history = new BoardHistory(
        this, [this] { return rules::TakeSnapshot(CurrentState()); },
        [this](const rules::BoardSnapshot& snapshot) {
            rules::BoardWindowState state = CurrentState();
            rules::RestoreSnapshot(state, snapshot);
            Show(state);
        });
    ui->UndoMenu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    ui->RedoMenu->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(ui->UndoMenu, &QAction::triggered, history, &BoardHistory::Undo);
    connect(ui->RedoMenu, &QAction::triggered, history, &BoardHistory::Redo);
    // Each action is enabled only while the undo stack can go that way.
    connect(history->Stack(), &QUndoStack::canUndoChanged, ui->UndoMenu, &QAction::setEnabled);
    connect(history->Stack(), &QUndoStack::canRedoChanged, ui->RedoMenu, &QAction::setEnabled);
}
