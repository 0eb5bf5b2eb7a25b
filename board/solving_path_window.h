#pragma once
// 解き方: every step from the board as it stands to the solution, a line
// each. Choosing a line shows the board at that point with the step drawn
// and explained; ここまで進める makes the steps up to it on the board as one
// undoable step; コピー puts the path on the clipboard as text.
#include "step_list_window.h"

class ChainPanel;
class QLabel;
class StepBoardView;

class SolvingPathWindow : public StepListWindow {
    Q_OBJECT
public:
    SolvingPathWindow(QWidget* parent, StepWindowHost host);

    StepBoardView* BoardView() const { return view_; }

protected:
    rules::StepList Find(const StepWindowHost::Board& board) const override;
    void Listed() override;
    void Chosen(int row) override;

    void Activated() override { AdvanceToChosen(); }

private:
    void AdvanceToChosen();

    logic::CandidateGrid start_;  // the position the first listed step is taken on
    StepBoardView* view_;
    QLabel* explanation_;
    ChainPanel* chain_;
    QPushButton* advance_;
    QPushButton* copy_;
};
