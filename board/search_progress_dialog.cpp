#include "search_progress_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "solver_messages.h"

SearchProgressDialog::SearchProgressDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SearchProgressDialog"));
    setWindowTitle(QString::fromUtf8(rules::kSolverCaption));
    // Not modal: the runner keeps the board window from taking input, and a
    // modal dialog would keep the window system's close box of the board
    // window from reaching it.
    setModal(false);
    // Only the close box: the dialog is not resized or minimised.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    text_ = new QLabel(QStringLiteral("探索中…"), this);
    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName(QStringLiteral("SearchProgressBar"));
    progressBar_->hide();
    cancelButton_ = new QPushButton(QStringLiteral("キャンセル"), this);
    cancelButton_->setDefault(true);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancelButton_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_, 0, Qt::AlignCenter);
    layout->addWidget(progressBar_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void SearchProgressDialog::SetProgress(int done, int total)
{
    progressBar_->setVisible(total > 0);
    progressBar_->setRange(0, total);
    progressBar_->setValue(done);
}
