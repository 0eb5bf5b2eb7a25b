#pragma once
// すべての手: every step possible on the board as it stands, easiest first,
// with its rating. Choosing one shows it on the board as the whole step of
// 次の一手 is shown; 適用 makes it and lists the steps of the new board.
#include "step_list_window.h"

class AllStepsWindow : public StepListWindow {
    Q_OBJECT
public:
    AllStepsWindow(QWidget* parent, StepWindowHost host);

protected:
    rules::StepList Find(const StepWindowHost::Board& board) const override;
    void Chosen(int row) override;

    void Activated() override { ApplyChosen(); }

private:
    void ApplyChosen();

    QPushButton* apply_;
};
