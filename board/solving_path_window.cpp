/*
 * Specialises the step-list window for a full solving path: FindSolvingPath finds the steps, and
 * the chosen one is shown on a side board with its explanation and chain. start_ holds the
 * position the first listed step works on; each shown position is rebuilt from it with
 * PositionAfter. After an advance, the remaining steps are relisted from the host's new board with
 * their numbering continued.
 */
#include "solving_path_window.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTreeWidget>

#include "chain_panel.h"
#include "step_board_view.h"

SolvingPathWindow::SolvingPathWindow(QWidget* parent, StepWindowHost host)
    : StepListWindow(parent, std::move(host), true)
{
    setObjectName(QStringLiteral("SolvingPathWindow"));
    setWindowTitle(QString::fromUtf8(rules::kSolvingPathItem));
    view_ = new StepBoardView(this);
    side_->addWidget(view_);
    explanation_ = new QLabel;
    explanation_->setObjectName(QStringLiteral("StepExplanation"));
    explanation_->setWordWrap(true);
    explanation_->setTextFormat(Qt::PlainText);
    explanation_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    explanation_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* scroll = new QScrollArea(this);  // a long chain's walk scrolls
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMaximumWidth(view_->sizeHint().width());
    scroll->setWidget(explanation_);
    side_->addWidget(scroll, 1);
    // The chain panel calls back with the drawing to show; the board is redrawn for the current
    // line, and nothing is drawn when no line is chosen.
    chain_ = new ChainPanel(this, [this](const rules::ChainDrawing& drawing) {
        const int row = List()->currentItem() ? List()->indexOfTopLevelItem(List()->currentItem()) : -1;
        if (row >= 0)
            view_->Show(rules::PositionAfter(start_, steps_, row), steps_[row], drawing);
    });
    chain_->setMaximumWidth(view_->sizeHint().width());
    side_->addWidget(chain_);
    advance_ = AddButton("AdvanceButton", QString::fromUtf8(rules::kAdvanceButton));
    copy_ = AddButton("CopyPathButton", QString::fromUtf8(rules::kCopyPathButton));
    buttons_->insertWidget(0, advance_);
    buttons_->insertWidget(1, copy_);
    connect(advance_, &QPushButton::clicked, this, &SolvingPathWindow::AdvanceToChosen);
    connect(copy_, &QPushButton::clicked, this, [this] {
        QApplication::clipboard()->setText(QString::fromStdString(rules::SolvingPathText(steps_)));
    });
    resize(1040, 560);
}

rules::StepList SolvingPathWindow::Find(const StepWindowHost::Board& board) const
{
    return rules::FindSolvingPath(board.cells, board.removed);
}

void SolvingPathWindow::Listed()
{
    // Listed runs after every SetSteps, so start_ follows board_, which AdvanceToChosen resets to
    // the host's board before relisting.
    start_ = rules::PositionOf(board_.cells, board_.removed);
    copy_->setEnabled(!steps_.empty());
}

void SolvingPathWindow::Chosen(int row)
{
    advance_->setEnabled(row >= 0);
    if (row < 0) {
        explanation_->clear();
        chain_->SetStep(nullptr);
        view_->Show(start_, std::nullopt, {});
        return;
    }
    const logic::Step& step = steps_[row];
    explanation_->setText(QString::fromStdString(rules::StepExplanationText(step)));
    chain_->SetStep(&step);  // draws the board at the step through the panel
}

void SolvingPathWindow::AdvanceToChosen()
{
    QTreeWidgetItem* item = List()->currentItem();
    // Steps found for an older board are not applied; BoardUnchanged then shows a message pointing
    // to the refresh button.
    if (!item || !BoardUnchanged())
        return;
    // The steps up to and including the chosen line are applied: choosing the third line (index 2)
    // gives count 3.
    const int count = List()->indexOfTopLevelItem(item) + 1;
    const std::vector<logic::Step> done(steps_.begin(), steps_.begin() + count);
    host_.apply(done);
    // The rest of the path goes on from the board the steps left.
    board_ = host_.board();
    // firstNumber_ + count keeps the numbering going: with lines numbered from 1 and count 3, the
    // rest start at 4.
    SetSteps(std::vector<logic::Step>(steps_.begin() + count, steps_.end()), firstNumber_ + count);
    if (steps_.empty())
        SetMessage(QString::fromStdString(rules::StepListMessage({rules::HintKind::Solved, {}, {}})));
}
