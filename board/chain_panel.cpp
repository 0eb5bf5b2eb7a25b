/*
 * Shows the chains of one step. SetStep asks rules::ChainViews for the step's views and lists
 * their titles in the combo box, then calls Choose. Choose shows the chosen view's notation and
 * passes its drawing to the owner's callback. The copy button puts the label's current text on the
 * clipboard. The panel starts hidden and is shown only while the step has a view, and the chooser
 * only while it has more than one.
 */
#include "chain_panel.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ChainPanel::ChainPanel(QWidget* parent, DrawingShown drawingShown)
    : QWidget(parent), drawingShown_(std::move(drawingShown))
{
    setObjectName(QStringLiteral("ChainPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    chooser_ = new QComboBox(this);
    chooser_->setObjectName(QStringLiteral("ChainChooser"));
    chooser_->setAccessibleName(QStringLiteral("表示するつながり"));
    layout->addWidget(chooser_);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    notation_ = new QLabel(this);
    notation_->setObjectName(QStringLiteral("ChainNotation"));
    notation_->setWordWrap(true);
    notation_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    notation_->setTextFormat(Qt::PlainText);
    row->addWidget(notation_, 1);
    copy_ = new QPushButton(QStringLiteral("コピー"), this);
    copy_->setObjectName(QStringLiteral("ChainCopyButton"));
    copy_->setAccessibleName(QStringLiteral("つながりをコピー"));
    copy_->setFocusPolicy(Qt::TabFocus);
    row->addWidget(copy_, 0, Qt::AlignTop);
    connect(copy_, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(notation_->text()); });
    // A choice made in the combo box redraws at once; a cleared combo box reports −1, which Choose
    // treats as no view.
    connect(chooser_, &QComboBox::currentIndexChanged, this, [this](int view) { Choose(view); });
    hide();
}

void ChainPanel::SetStep(const logic::Step* step)
{
    views_ = step ? rules::ChainViews(*step) : std::vector<rules::ChainView>{};
    {
        // Signals stay blocked while the list is rebuilt, so Choose is not run against a
        // half-filled list; it is called once, explicitly, below.
        const QSignalBlocker quiet(chooser_);
        chooser_->clear();
        for (const rules::ChainView& view : views_)
            chooser_->addItem(QString::fromStdString(view.title));
    }
    chooser_->setVisible(views_.size() > 1);
    setVisible(!views_.empty());
    // With no views, −1 clears the text and hands an empty drawing, so the owner drops the last
    // step's chain.
    Choose(views_.empty() ? -1 : 0);
}

void ChainPanel::Choose(int view)
{
    // Any index out of range, such as −1, counts as no view chosen.
    const bool chosen = view >= 0 && view < int(views_.size());
    const QString notation = chosen ? QString::fromStdString(views_[view].notation) : QString();
    notation_->setText(notation);
    // A view with empty notation hides both the label and the copy button.
    notation_->setVisible(!notation.isEmpty());
    copy_->setVisible(!notation.isEmpty());
    drawingShown_(chosen ? views_[view].drawing : rules::ChainDrawing{});
}
