// The window's state for the board's rules, and showing what a rule made of
// it: each command reads the cells afresh, since the line edits' own editing
// (Delete, the cells' editing menu) changes their texts without a command.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include "board_change.h"
#include "board_state.h"
#include "candidate_marks.h"
#include "command_availability.h"
#include "form1.h"
#include "puzzle_analysis_dialog.h"
#include "solution_count_panel.h"
#include "sound.h"
#include "ui_form1.h"

namespace {

const QColor kGivenColour(166, 202, 240);  // sky blue
const QColor kReleasedColour(255, 255, 255);
// Set on a cell once it has been released; a plain cell keeps the system colour.
const char* const kReleasedProperty = "released";

rules::CellKind KindOf(const QLineEdit* cell)
{
    if (cell->isReadOnly())
        return rules::CellKind::Given;
    return cell->property(kReleasedProperty).toBool() ? rules::CellKind::Released
                                                      : rules::CellKind::Plain;
}

void SetCellColour(QLineEdit* cell, const QColor& colour)
{
    QPalette palette = cell->palette();
    palette.setColor(QPalette::Base, colour);
    cell->setPalette(palette);
}

}  // namespace

rules::BoardWindowState TForm1::CurrentState() const
{
    rules::BoardWindowState state;
    for (QLineEdit* cell : Edit) {
        const int index = TabOrder(cell) - 1;
        state.texts[index] = cell->text().toStdString();
        state.kinds[index] = KindOf(cell);
        if (CellHasFocus(cell))
            state.focus = index;
    }
    state.problemSet = !ui->lockmenu->isEnabled();
    state.status = StatusText().toStdString();
    state.removed = removedCandidates;
    rules::ForgetFilledCells(state);
    return state;
}

void TForm1::Show(const rules::BoardWindowState& state)
{
    for (QLineEdit* cell : Edit) {
        const int index = TabOrder(cell) - 1;
        const QString text = QString::fromStdString(state.texts[index]);
        if (cell->text() != text)
            cell->setText(text);
        const rules::CellKind kind = state.kinds[index];
        if (kind == KindOf(cell))
            continue;
        cell->setReadOnly(kind == rules::CellKind::Given);
        cell->setProperty(kReleasedProperty, kind == rules::CellKind::Released);
        // Back to plain only through an undo: the system's colour again.
        SetCellColour(cell, kind == rules::CellKind::Given      ? kGivenColour
                            : kind == rules::CellKind::Released ? kReleasedColour
                                                                : QApplication::palette(cell).color(QPalette::Base));
        DescribeCell(cell);
    }

    const rules::CommandAvailability available = rules::AvailableCommands(state);
    ui->lockmenu->setEnabled(available.setProblem);
    ui->unlockmenu->setEnabled(available.releaseProblem);
    ui->Resolvemenu->setEnabled(available.solve);
    ui->SaveMenu->setEnabled(available.save);
    Hint1->setEnabled(available.hint);

    SetStatusText(QString::fromStdString(state.status));
    removedCandidates = state.removed;
    rules::ForgetFilledCells(removedCandidates);
    BoardChanged();

    if (state.focus != rules::kNoCell && !CellHasFocus(Edit[state.focus])) {
        QLineEdit* cell = Edit[state.focus];
        cell->setFocus();
        // Selection length 0: the caret stays where the selection began.
        if (state.focusCaretOnly)
            cell->setCursorPosition(cell->hasSelectedText() ? cell->selectionStart()
                                                            : cell->cursorPosition());
    }
}

void TForm1::Play(rules::BoardSound sound)
{
    switch (sound) {
    case rules::BoardSound::DefaultBeep: DefaultBeep(); break;
    case rules::BoardSound::Information: InformationSound(); break;
    case rules::BoardSound::None: break;
    }
}

void TForm1::BoardChanged()
{
    // Runs on the window's thread only: while a search runs, that is at the
    // solve's prompts, when the board shown is a solution and the solver waits.
    RefreshCandidates();
    rules::BoardValues board;
    std::copy(std::begin(grid), std::end(grid), board.begin());
    if (!rules::RestartsCount(countedBoard, board))
        return;
    countedBoard = board;
    marks.Clear();
    // The analysis shown was of the board before.
    if (analysisDialog)
        analysisDialog->close();
    countPanel->BoardChanged(board);
}
