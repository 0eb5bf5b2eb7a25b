#pragma once
// The small modal "探索中…" dialog shown while a search runs long. Its
// "キャンセル" button, Esc and its close box all reject it.
#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

class SearchProgressDialog : public QDialog {
    Q_OBJECT
public:
    explicit SearchProgressDialog(QWidget* parent);

    QPushButton* CancelButton() const { return cancelButton_; }

    // For a search that makes several things: a bar at `done` of `total`
    // under the text. A total of 0 takes the bar away again.
    void SetProgress(int done, int total);
    QProgressBar* ProgressBar() const { return progressBar_; }

private:
    QLabel* text_;
    QProgressBar* progressBar_;
    QPushButton* cancelButton_;
};
