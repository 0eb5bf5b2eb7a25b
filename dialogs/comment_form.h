#pragma once
// The comment dialog: asks for the one-line comment of a stored puzzle.
// Callers fill and read CommentEdit; the text stays between showings.
#include <QDialog>
#include <QString>
#include <string>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;

class TCommentForm : public QDialog {
    Q_OBJECT
public:
    explicit TCommentForm(QWidget* parent = nullptr);

    // The parts laid out in comment_form.ui.
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* CommentEdit = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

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
