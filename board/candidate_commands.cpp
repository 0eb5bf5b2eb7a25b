// The candidates on the board: 候補を表示 in the 解答 menu (remembered between
// runs), Ctrl+1 .. Ctrl+9 and the pop-up menu's 候補を消す・戻す to strike or
// restore one in the focused cell, and what screen readers hear of them.
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "board_history.h"
#include "board_state.h"
#include "candidate_marks.h"
#include "candidate_overlay.h"
#include "chain_overlay.h"
#include "chain_panel.h"
#include "form1.h"
#include "wrong_digit_message.h"
#include "ui_form1.h"

namespace {

const char* const kShowCandidatesKey = "showCandidates";
const QColor kLookHereTint(255, 230, 80, 110);   // where a hint points
const QColor kLookAgainTint(255, 90, 90, 110);   // cells to look at again

std::uint16_t Bit(int digit)
{
    return std::uint16_t(1u << (digit - 1));
}

}  // namespace

void TForm1::SetUpCandidates()
{
    for (int i = 0; i < 81; ++i)
        overlays[i] = new CandidateOverlay(Edit[i]);

    ShowCandidatesMenu = ui->N3->addAction(QStringLiteral("候補を表示(&K)"));
    ShowCandidatesMenu->setObjectName(QStringLiteral("ShowCandidatesMenu"));
    ShowCandidatesMenu->setCheckable(true);
    ShowCandidatesMenu->setChecked(settings->value(QString::fromLatin1(kShowCandidatesKey), false).toBool());

    // One item per digit, checked while the focused cell shows it. The
    // window holds them too, so their keys work with the menu closed.
    CandidateMenu = new QMenu(QStringLiteral("候補を消す・戻す"), this);
    CandidateMenu->setObjectName(QStringLiteral("CandidateMenu"));
    for (int digit = 1; digit <= 9; ++digit) {
        QAction* item = CandidateMenu->addAction(QString::number(digit));
        item->setObjectName(QStringLiteral("CandidateMenu%1").arg(digit));
        item->setCheckable(true);
        item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + digit)));
        connect(item, &QAction::triggered, this, [this, digit] { ToggleCandidate(digit); });
        addAction(item);
    }
    connect(CandidateMenu, &QMenu::aboutToShow, this, [this] {
        const rules::BoardWindowState state = CurrentState();
        const std::uint16_t shown =
            state.focus == rules::kNoCell ? 0 : rules::ShownCandidates(state, state.focus);
        for (int digit = 1; digit <= 9; ++digit) {
            QAction* item = CandidateMenu->actions().at(digit - 1);
            item->setChecked(shown & Bit(digit));
        }
    });
    const auto followSwitch = [this](bool on) {
        for (QAction* item : CandidateMenu->actions())
            item->setEnabled(on);
        CandidateMenu->menuAction()->setEnabled(on);
        RefreshCandidates();
    };
    connect(ShowCandidatesMenu, &QAction::toggled, this, [this, followSwitch](bool on) {
        settings->setValue(QString::fromLatin1(kShowCandidatesKey), on);
        followSwitch(on);
    });

    NextStepMenu = new QAction(QString::fromUtf8(rules::kNextStepItem), this);
    NextStepMenu->setObjectName(QStringLiteral("NextStepMenu"));
    // A function key: every Ctrl+letter typed in a cell blanks it, as ever.
    NextStepMenu->setShortcut(QKeySequence(Qt::Key_F2));
    connect(NextStepMenu, &QAction::triggered, this, &TForm1::NextStepMenuClick);
    PopupMenu2->insertAction(FindWrongMenu, NextStepMenu);
    addAction(NextStepMenu);
    CheckCandidatesMenu = PopupMenu2->addAction(QString::fromUtf8(rules::kCheckCandidatesItem));
    CheckCandidatesMenu->setObjectName(QStringLiteral("CheckCandidatesMenu"));
    connect(CheckCandidatesMenu, &QAction::triggered, this, &TForm1::CheckCandidatesMenuClick);
    PopupMenu2->addSeparator()->setObjectName(QStringLiteral("candidatemenu"));
    PopupMenu2->addMenu(CandidateMenu);
    CandidateMenu->setFont(font());

    // The hint's panel lies over the help panel, beside the board.
    HintPanel = new QFrame(ui->centralwidget);
    HintPanel->setObjectName(QStringLiteral("HintPanel"));
    HintPanel->setAccessibleName(QString::fromUtf8(rules::kNextStepItem));
    HintPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    HintPanel->setAutoFillBackground(true);
    HintPanel->setGeometry(ui->Panel1->geometry().x(), ui->Panel1->geometry().y(),
                           ui->Panel1->geometry().width(), 300);
    auto* layout = new QVBoxLayout(HintPanel);
    // A chain walked link by link can be longer than the panel: it scrolls.
    auto* scroll = new QScrollArea(HintPanel);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    HintPanelText = new QLabel;
    HintPanelText->setObjectName(QStringLiteral("HintText"));
    HintPanelText->setWordWrap(true);
    HintPanelText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    HintPanelText->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    scroll->setWidget(HintPanelText);
    layout->addWidget(scroll, 1);
    // The chain of the whole step, drawn over the cells where the candidates sit.
    chainOverlay = new ChainOverlay(ui->centralwidget, [this](int cell) {
        constexpr int inset = CandidateOverlay::kInset;
        return QRectF(Edit[cell]->geometry()).adjusted(inset, inset, -inset, -inset);
    });
    chainPanel = new ChainPanel(HintPanel, [this](const rules::ChainDrawing& drawing) {
        chainOverlay->SetDrawing(drawing);
        HintPanel->raise();
    });
    layout->addWidget(chainPanel);
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    const auto addButton = [this, buttons](const char* name, const char* text) {
        auto* button = new QPushButton(QString::fromUtf8(text), HintPanel);
        button->setObjectName(QString::fromLatin1(name));
        // A click leaves the focus in the cell; Tab still reaches the button.
        button->setFocusPolicy(Qt::TabFocus);
        buttons->addWidget(button);
        return button;
    };
    HintApplyButton = addButton("HintApplyButton", rules::kApplyButton);
    HintFindWrongButton = addButton("HintFindWrongButton", rules::kFindWrongDigitsItem);
    QPushButton* close = addButton("HintCloseButton", rules::kCloseButton);
    connect(HintApplyButton, &QPushButton::clicked, this, &TForm1::ApplyHintClick);
    connect(HintFindWrongButton, &QPushButton::clicked, this, [this] {
        DropHint();
        FindWrongMenuClick();
    });
    connect(close, &QPushButton::clicked, this, &TForm1::CloseHintClick);
    HintPanel->hide();

    followSwitch(ShowCandidatesMenu->isChecked());
    SetUpStepWindows();
}

void TForm1::ToggleCandidate(int digit)
{
    const BoardHistory::Step step(*history);
    rules::BoardWindowState state = CurrentState();
    const rules::BoardSound sound = rules::ToggleCandidate(state, digit);
    Show(state);
    Play(sound);
}

void TForm1::RefreshCandidates()
{
    if (!ShowCandidatesMenu)
        return;  // still being built
    const rules::BoardWindowState state = CurrentState();
    if (shownHint) {
        const bool sameBoard = std::equal(std::begin(grid), std::end(grid), shownHint->board.begin()) &&
                               shownHint->removed == state.removed;
        if (!sameBoard)
            DropHint();
    }
    const bool show = ShowCandidatesMenu->isChecked();

    std::array<CandidateOverlay::Look, 81> looks{};
    for (int cell = 0; cell < rules::kCells; ++cell)
        if (show)
            looks[cell].candidates = rules::ShownCandidates(state, cell);
    if (shownHint && shownHint->isCheck) {
        for (int cell : shownHint->check.cells)
            looks[cell].tint = kLookAgainTint;
    } else if (shownHint && shownHint->hint.kind == rules::HintKind::WrongRemoval) {
        for (int cell : shownHint->hint.cells)
            looks[cell].tint = kLookAgainTint;
    } else if (shownHint && shownHint->hint.step) {
        const logic::Step& step = *shownHint->hint.step;
        for (int cell : rules::HintFocusCells(step))
            looks[cell].tint = kLookHereTint;
        if (shownHint->level >= rules::kHintWhole) {
            // The whole step: what it strikes in red, what it places in
            // green, over the cells' candidates even while they are hidden.
            for (const logic::Candidate& c : step.eliminations) {
                looks[c.cell].candidates = rules::ShownCandidates(state, c.cell);
                looks[c.cell].red |= Bit(c.digit);
            }
            for (const logic::Candidate& c : step.placements) {
                looks[c.cell].candidates = rules::ShownCandidates(state, c.cell);
                looks[c.cell].green |= Bit(c.digit);
            }
        }
    }
    for (int cell = 0; cell < rules::kCells; ++cell) {
        overlays[cell]->SetLook(looks[cell]);
        const QString description =
            show ? QString::fromStdString(rules::CandidateDescription(state, cell)) : QString();
        if (Edit[cell]->accessibleDescription() != description)
            Edit[cell]->setAccessibleDescription(description);
    }
}
