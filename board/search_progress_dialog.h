#pragma once
// The small modal "探索中…" dialog shown while a search runs long. Its
// "キャンセル" button, Esc and its close box all reject it.
#include <QDialog>

class QPushButton;

class SearchProgressDialog : public QDialog {
    Q_OBJECT
public:
    explicit SearchProgressDialog(QWidget* parent);

    QPushButton* CancelButton() const { return cancelButton_; }

private:
    QPushButton* cancelButton_;
};
