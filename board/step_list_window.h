#pragma once
// What the 解き方 and すべての手 windows share: a window of its own beside the
// board with a list of steps (a line each: technique, rating, what it
// places and strikes), made by a search beside the board window for the
// board as it stands, a line of words when there is no list, and the
// buttons 盤面から作り直す and 閉じる. A list made for another board than the
// one standing now is not acted on.
#include <QWidget>
#include <vector>

#include "step_list.h"
#include "step_window_host.h"

class QBoxLayout;
class QLabel;
class QPushButton;
class QTreeWidget;

class StepListWindow : public QWidget {
    Q_OBJECT
public:
    // Makes the list for the board as it stands; the window shows what it
    // found, or nothing new when the search was cancelled.
    void Refresh();

    const std::vector<logic::Step>& Steps() const { return steps_; }
    QTreeWidget* List() const { return list_; }

protected:
    // `numbered`: the lines carry the step's number.
    StepListWindow(QWidget* parent, StepWindowHost host, bool numbered);

    // The search, run beside the board window.
    virtual rules::StepList Find(const StepWindowHost::Board& board) const = 0;
    // The list now shows `steps_` (no line chosen).
    virtual void Listed() {}
    // The line `row` was chosen (-1: none).
    virtual void Chosen(int row) = 0;
    // The chosen line was activated (Enter, double click).
    virtual void Activated() = 0;

    // The board the list was made for is still the board's: else the window
    // says so and nothing is done.
    bool BoardUnchanged();
    // Shows `steps` as the list, from step number `firstNumber`.
    void SetSteps(std::vector<logic::Step> steps, int firstNumber = 1);
    void SetMessage(const QString& text);
    QPushButton* AddButton(const char* name, const QString& text);

    StepWindowHost host_;
    StepWindowHost::Board board_;  // the board the list was made for
    std::vector<logic::Step> steps_;
    int firstNumber_ = 1;  // of the first line
    QBoxLayout* side_;  // beside the list: the subclass's parts
    QBoxLayout* buttons_;

private:
    bool numbered_;
    QLabel* message_;
    QTreeWidget* list_;
};
