/*
 * Base for the windows that list logic steps, with a message line, the list beside a side column
 * for subclass widgets, and a button row. Refresh reads the host's board and runs the subclass's
 * Find through host_.run. On success it keeps that board as board_ and lists the steps through
 * SetSteps, which then calls the Listed and Chosen hooks. BoardUnchanged lets a subclass check
 * that board_ still matches the host before acting on the listed steps.
 */
#include "step_list_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "program_font.h"

namespace {

bool SameBoard(const StepWindowHost::Board& a, const StepWindowHost::Board& b)
{
    // Both fields must match, so a change to either makes the listed steps stale.
    return a.cells == b.cells && a.removed == b.removed;
}

}  // namespace

StepListWindow::StepListWindow(QWidget* parent, StepWindowHost host, bool numbered)
    : QWidget(parent, Qt::Window), host_(std::move(host)), numbered_(numbered)
{
    setFont(ProgramFont(12));
    auto* layout = new QVBoxLayout(this);
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("StepListMessage"));
    message_->setWordWrap(true);
    message_->hide();
    layout->addWidget(message_);
    auto* middle = new QHBoxLayout;
    layout->addLayout(middle, 1);
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("StepList"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    QStringList header;
    for (const std::string& title : rules::StepListHeader(numbered))
        header << QString::fromStdString(title);
    list_->setHeaderLabels(header);
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list_->setMinimumWidth(420);
    middle->addWidget(list_, 1);
    side_ = new QVBoxLayout;
    middle->addLayout(side_);
    buttons_ = new QHBoxLayout;
    layout->addLayout(buttons_);
    connect(list_, &QTreeWidget::currentItemChanged, this,
            [this] { Chosen(list_->currentItem() ? list_->indexOfTopLevelItem(list_->currentItem()) : -1); });
    buttons_->addStretch(1);
    connect(AddButton("RefreshButton", QString::fromUtf8(rules::kRefreshButton)), &QPushButton::clicked, this,
            &StepListWindow::Refresh);
    connect(AddButton("CloseButton", QString::fromUtf8(rules::kCloseButton)), &QPushButton::clicked, this,
            &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    // Enter or a double click on a line does what the window's first button does.
    connect(list_, &QTreeWidget::itemActivated, this, [this] { Activated(); });
}

QPushButton* StepListWindow::AddButton(const char* name, const QString& text)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(QString::fromLatin1(name));
    buttons_->addWidget(button);
    return button;
}

void StepListWindow::Refresh()
{
    const StepWindowHost::Board board = host_.board();
    rules::StepList found;
    // A refused or cancelled run and a stopped search leave the old list, message and board_ as
    // they were.
    if (!host_.run([&] { found = Find(board); }) || found.kind == rules::HintKind::Stopped)
        return;
    // board_ is the board the steps were found on, read before the search and not after it.
    board_ = board;
    SetMessage(QString::fromStdString(rules::StepListMessage(found)));
    SetSteps(std::move(found.steps));
    list_->setFocus();
}

bool StepListWindow::BoardUnchanged()
{
    if (SameBoard(board_, host_.board()))
        return true;
    SetMessage(QStringLiteral("盤面が変わりました。「%1」で今の盤面の手を探します。")
                   .arg(QString::fromUtf8(rules::kRefreshButton)));
    return false;
}

void StepListWindow::SetSteps(std::vector<logic::Step> steps, int firstNumber)
{
    steps_ = std::move(steps);
    firstNumber_ = firstNumber;
    {
        // Signals are blocked while the list is rebuilt, so Chosen is not called for lines being
        // cleared or added; it is called once below.
        const QSignalBlocker quiet(list_);
        list_->clear();
        for (std::size_t i = 0; i < steps_.size(); ++i) {
            QStringList fields;
            // Unnumbered windows pass 0 as the number.
            for (const std::string& field : rules::StepListLine(steps_[i], numbered_ ? firstNumber + int(i) : 0))
                fields << QString::fromStdString(field);
            list_->addTopLevelItem(new QTreeWidgetItem(fields));
        }
    }
    // Listed runs before a line is chosen, so a subclass's Chosen can rely on what Listed set.
    Listed();
    // The first line is chosen at once, so the keys move on from it.
    if (steps_.empty())
        Chosen(-1);
    else
        list_->setCurrentItem(list_->topLevelItem(0));
}

void StepListWindow::SetMessage(const QString& text)
{
    message_->setText(text);
    // An empty text hides the message line.
    message_->setVisible(!text.isEmpty());
}
