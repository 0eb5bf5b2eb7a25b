/*
 * Lists the steps rules::FindAllSteps gives for the host's board. Choosing a row shows that step
 * through the host. The apply button, or activating a row, hands the step to the host and then
 * lists the steps of the board that results.
 */
#include "all_steps_window.h"

#include <QPushButton>
#include <QTreeWidget>

AllStepsWindow::AllStepsWindow(QWidget* parent, StepWindowHost host) : StepListWindow(parent, std::move(host), false)
{
    setObjectName(QStringLiteral("AllStepsWindow"));
    setWindowTitle(QString::fromUtf8(rules::kAllStepsItem));
    apply_ = AddButton("ApplyStepButton", QString::fromUtf8(rules::kApplyButton));
    buttons_->insertWidget(0, apply_);
    connect(apply_, &QPushButton::clicked, this, &AllStepsWindow::ApplyChosen);
    resize(560, 420);
}

rules::StepList AllStepsWindow::Find(const StepWindowHost::Board& board) const
{
    return rules::FindAllSteps(board.cells, board.removed);
}

void AllStepsWindow::Chosen(int row)
{
    apply_->setEnabled(row >= 0);
    // The step is shown only while BoardUnchanged() holds.
    if (row >= 0 && BoardUnchanged())
        host_.show(steps_[row]);
}

void AllStepsWindow::ApplyChosen()
{
    QTreeWidgetItem* item = List()->currentItem();
    if (!item || !BoardUnchanged())
        return;
    // The item's position among the top-level items indexes steps_.
    host_.apply({steps_[List()->indexOfTopLevelItem(item)]});
    Refresh();
}
