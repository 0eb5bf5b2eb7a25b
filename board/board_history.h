#pragma once
// The board window's undo and redo: every command that changes the board
// becomes one step of a QUndoStack, however many times it redraws the board
// on the way (a whole solve is one step). A step holds the board before and
// after the command (rules::BoardSnapshot), never the library.
//
//     void TForm1::Clear1Click()
//     {
//         const BoardHistory::Step step(*history);  // one step, if the board changes
//         ClearAllCells();
//     }
#include <QObject>
#include <functional>

#include "board_step.h"

class QUndoStack;

class BoardHistory : public QObject {
    Q_OBJECT
public:
    using Take = std::function<rules::BoardSnapshot()>;
    using Restore = std::function<void(const rules::BoardSnapshot&)>;

    // `take` reads the board as it stands; `restore` makes the window show a
    // snapshot. The stack is a child named "BoardHistory".
    BoardHistory(QObject* parent, Take take, Restore restore);

    QUndoStack* Stack() const { return stack_; }

    // While alive, the board's changes add up to one step, made when the
    // outermost Step ends and only when the board differs from the start.
    class Step {
    public:
        explicit Step(BoardHistory& history);
        ~Step();
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        BoardHistory& history_;
    };

public slots:
    // Nothing while a command is under way.
    void Undo();
    void Redo();

private:
    Take take_;
    Restore restore_;
    QUndoStack* stack_;
    int depth_ = 0;  // open Steps
    rules::BoardSnapshot before_;
};
