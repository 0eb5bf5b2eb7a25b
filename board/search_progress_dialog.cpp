#include "search_progress_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "solver.h"

SearchProgressDialog::SearchProgressDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SearchProgressDialog"));
    setWindowTitle(QString::fromUtf8(kSolverCaption));
    // Not modal: the runner keeps the board window from taking input, and a
    // modal dialog would keep the window system's close box of the board
    // window from reaching it.
    setModal(false);
    // Only the close box: the dialog is not resized or minimised.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto* text = new QLabel(QStringLiteral("探索中…"), this);
    cancelButton_ = new QPushButton(QStringLiteral("キャンセル"), this);
    cancelButton_->setDefault(true);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancelButton_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text, 0, Qt::AlignCenter);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
