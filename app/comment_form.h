#pragma once
// The comment dialog: asks for the one-line comment of a stored puzzle.
// Callers fill and read CommentEdit; the text stays between showings.
#include <QDialog>
#include <QString>
#include <string>

#include "ui_comment_form.h"

class QKeyEvent;
class QShowEvent;

class TCommentForm : public QDialog, public Ui::TCommentForm {
    Q_OBJECT
public:
    explicit TCommentForm(QWidget* parent = nullptr);

    // Fills CommentEdit with a comment stored in code page 932.
    void SetCommentBytes(const std::string& bytes);
    // The edit's text in code page 932. While the text is still the one that
    // SetCommentBytes put there, the very bytes given, so that a field that
    // does not survive the round trip through Unicode is not altered.
    std::string CommentBytes() const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::string filledBytes_;
    QString filledText_;
};

extern TCommentForm* CommentForm;
