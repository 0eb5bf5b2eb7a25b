// 次の一手 and 候補を確かめる. The search runs off the window's thread through
// the SearchRunner; a repeated 次の一手 on the same board only tells more of
// the step found the first time: where to look, which technique, the whole
// step with 適用.
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "board_history.h"
#include "board_state.h"
#include "chain_panel.h"
#include "form1.h"
#include "step_list.h"

namespace {

// Copies the window's grid into a BoardCells value, so a hint can remember the board it was found
// on.
rules::BoardCells GridCells()
{
    rules::BoardCells cells;
    std::copy(std::begin(grid), std::end(grid), cells.begin());
    return cells;
}

}  // namespace

void TForm1::NextStepMenuClick()
{
    const rules::BoardWindowState state = CurrentState();
    const rules::BoardCells cells = GridCells();
    // When the board and the removed candidates are unchanged and a step is already shown, a
    // repeat only raises the level, up to kHintWhole, without searching again. A candidate check,
    // or a hint that is not a step, starts a fresh search.
    if (shownHint && !shownHint->isCheck && shownHint->board == cells &&
        shownHint->removed == state.removed && shownHint->hint.kind == rules::HintKind::Step) {
        shownHint->level = std::min(shownHint->level + 1, rules::kHintWhole);
        PresentHint();
        return;
    }
    rules::NextHint found;
    const rules::RemovedCandidates removed = state.removed;
    // A cancelled search, or one that reports Stopped, leaves the hint shown before as it was.
    if (searchRunner.Run(WithSeam([&] { found = rules::FindNextHint(cells, removed); })) !=
            SearchOutcome::Completed ||
        found.kind == rules::HintKind::Stopped)
        return;
    DropHint();
    ShownHint shown;
    shown.board = cells;
    shown.removed = removed;
    shown.hint = std::move(found);
    // A newly found step is first shown at kHintWhere, and each repeat on the same board raises it
    // by one level.
    shown.level = rules::kHintWhere;
    shownHint = std::move(shown);
    PresentHint();
}

void TForm1::ShowStepOnBoard(const logic::Step& step)
{
    DropHint();
    ShownHint shown;
    shown.board = GridCells();
    shown.removed = CurrentState().removed;
    shown.hint.kind = rules::HintKind::Step;
    shown.hint.step = step;
    // A step handed in from elsewhere is shown whole at once, with its chain and 適用. A later 次の一手
    // on the same board finds it already at kHintWhole.
    shown.level = rules::kHintWhole;
    shownHint = std::move(shown);
    PresentHint();
}

void TForm1::CheckCandidatesMenuClick()
{
    const rules::BoardWindowState state = CurrentState();
    const rules::BoardCells cells = GridCells();
    const rules::RemovedCandidates removed = state.removed;
    std::array<bool, rules::kCells> givens{};
    for (int cell = 0; cell < rules::kCells; ++cell)
        givens[cell] = rules::IsGiven(state, cell);
    rules::CandidateCheck check;
    if (searchRunner.Run(WithSeam([&] { check = rules::CheckCandidates(cells, removed, givens); })) !=
            SearchOutcome::Completed ||
        check.kind == rules::CandidateCheckKind::Stopped)
        return;
    DropHint();
    ShownHint shown;
    shown.board = cells;
    shown.removed = removed;
    shown.isCheck = true;
    shown.check = std::move(check);
    shownHint = std::move(shown);
    PresentHint();
}

void TForm1::PresentHint()
{
    if (!shownHint)
        return;
    QString panelText;
    bool offerApply = false;
    bool offerFindWrong = false;
    const logic::Step* chained = nullptr;  // the whole step, whose chain is drawn
    if (shownHint->isCheck) {
        panelText = QString::fromStdString(rules::CandidateCheckMessage(shownHint->check));
    } else if (shownHint->hint.kind != rules::HintKind::Step) {
        panelText = QString::fromStdString(rules::HintMessage(shownHint->hint));
        offerFindWrong = shownHint->hint.kind == rules::HintKind::NoSolution;
    } else {
        const logic::Step& step = *shownHint->hint.step;
        // The status line gets at most the technique level; the full explanation goes to the panel
        // only at kHintWhole.
        SetStatusText(QString::fromStdString(
            rules::HintStatusText(step, std::min(shownHint->level, rules::kHintTechnique))));
        if (shownHint->level >= rules::kHintWhole) {
            panelText = QString::fromStdString(rules::StepExplanationText(step));
            offerApply = true;
            chained = &step;
        }
    }
    chainPanel->SetStep(chained);
    // With no panel text, as for a step below kHintWhole, the panel is hidden and the status line
    // alone carries the hint.
    if (panelText.isEmpty()) {
        HintPanel->hide();
    } else {
        HintPanelText->setText(panelText);
        HintApplyButton->setVisible(offerApply);
        HintFindWrongButton->setVisible(offerFindWrong);
        HintPanel->show();
        HintPanel->raise();
    }
    RefreshCandidates();
}

void TForm1::ApplyHintClick()
{
    if (!shownHint || shownHint->isCheck || !shownHint->hint.step)
        return;
    // Only a found step can be applied; a candidate check or a non-step hint does nothing.
    ApplySteps({*shownHint->hint.step});
}

void TForm1::ApplySteps(const std::vector<logic::Step>& steps)
{
    // One history step covers the whole list, so a single undo takes back every applied step; only
    // the last step's sound is played.
    const BoardHistory::Step historyStep(*history);
    rules::BoardWindowState state = CurrentState();
    rules::BoardSound sound = rules::BoardSound::None;
    for (const logic::Step& step : steps)
        sound = rules::ApplyHintStep(state, step);
    Show(state);
    Play(sound);
}

void TForm1::CloseHintClick()
{
    DropHint();
    RefreshCandidates();
}

void TForm1::DropHint()
{
    // The status text is cleared only while it still starts with the 次の一手 item's text, so a status
    // set since by another command is kept.
    if (shownHint && !shownHint->isCheck && shownHint->hint.step &&
        StatusText().startsWith(QString::fromUtf8(rules::kNextStepItem)))
        SetStatusText(QString());
    shownHint.reset();
    if (chainPanel)
        chainPanel->SetStep(nullptr);
    if (HintPanel)
        HintPanel->hide();
}
