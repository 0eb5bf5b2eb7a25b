#include "solution_count_panel.h"

#include <QLabel>
#include <QStatusBar>

#include "latest_board_counter.h"
#include "solution_count_text.h"

SolutionCountPanel::SolutionCountPanel(QStatusBar* statusBar, CountFunction count)
    : QObject(statusBar), label_(new QLabel(statusBar))
{
    label_->setObjectName(QStringLiteral("SolutionCountPanel"));
    label_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label_->setFixedWidth(kWidth);
    statusBar->addPermanentWidget(label_);

    busyTimer_.setSingleShot(true);
    connect(&busyTimer_, &QTimer::timeout, this,
            [this] { ShowText(QString::fromUtf8(rules::kCountingText)); });

    // The report comes on the counter's thread; the label is the window's.
    counter_ = std::make_unique<LatestBoardCounter>(
        std::move(count), [this](unsigned long long board, SolutionCount result) {
            QMetaObject::invokeMethod(
                this, [this, board, result] { ShowCount(board, result); },
                Qt::QueuedConnection);
        });
}

// The counter goes first: its thread must not report into a half-destroyed panel.
SolutionCountPanel::~SolutionCountPanel()
{
    counter_.reset();
}

QString SolutionCountPanel::Text() const
{
    return label_->text();
}

void SolutionCountPanel::BoardChanged(const Board& cells)
{
    board_ = cells;
    if (enabled_)
        StartCount();
}

void SolutionCountPanel::SetEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    label_->setVisible(enabled);
    if (enabled && board_) {
        StartCount();
        return;
    }
    counter_->Cancel();
    busyTimer_.stop();
    counting_ = 0;
    count_.reset();
    emit StateChanged();
}

std::optional<SolutionCount> SolutionCountPanel::Count() const
{
    if (!enabled_ || counting_ != 0)
        return std::nullopt;
    return count_;
}

void SolutionCountPanel::StartCount()
{
    counting_ = counter_->Submit(*board_);
    count_.reset();
    // The old text stays until the new count has run kBusyDelay.
    busyTimer_.start(kBusyDelay);
    emit StateChanged();
}

void SolutionCountPanel::ShowCount(unsigned long long board, SolutionCount count)
{
    // A report of an older board may still have been on its way.
    if (board != counting_)
        return;
    counting_ = 0;
    busyTimer_.stop();
    count_ = count;
    ShowText(QString::fromStdString(rules::SolutionCountText(count)));
}

void SolutionCountPanel::ShowText(const QString& text)
{
    label_->setText(text);
    label_->setAccessibleName(text);
    emit StateChanged();
}
