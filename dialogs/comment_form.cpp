#include "comment_form.h"

#include <QKeyEvent>
#include <QShowEvent>

#include "program_font.h"
#include "text_codec.h"
#include "ui_comment_form.h"

TCommentForm* CommentForm = nullptr;

TCommentForm::TCommentForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    Ui::TCommentForm designed;
    designed.setupUi(this);
    Label1 = designed.Label1;
    Label2 = designed.Label2;
    CommentEdit = designed.CommentEdit;
    Button1 = designed.Button1;
    Button2 = designed.Button2;
    setFont(ProgramFont(12));
    Label1->setFont(ProgramFont(19));
    CommentEdit->setFont(ProgramFont(19));
    // Labels take the size of their text, from their top-left corner.
    Label1->adjustSize();
    Label2->adjustSize();
    setFixedSize(size());
}

void TCommentForm::SetCommentBytes(const std::string& bytes)
{
    filledBytes_ = bytes;
    filledText_ = FromCodePage932(bytes);
    CommentEdit->setText(filledText_);
}

std::string TCommentForm::CommentBytes() const
{
    const QString text = CommentEdit->text();
    if (text == filledText_)
        return filledBytes_;
    return ToCodePage932(text);
}

void TCommentForm::showEvent(QShowEvent* event)
{
    // Each showing starts in the edit box, wherever the focus was left.
    if (!event->spontaneous())
        CommentEdit->setFocus();
    QDialog::showEvent(event);
}

void TCommentForm::keyPressEvent(QKeyEvent* event)
{
    // Esc is bound to no button: the dialog stays open.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}
