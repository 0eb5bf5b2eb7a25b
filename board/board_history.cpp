/*
 * Turns each outermost BoardHistory::Step into at most one undo command. Nested Steps only count
 * depth_; the outermost takes a snapshot on opening and, on closing, pushes the before and after
 * snapshots only if they differ. Undo and redo go back through the window's restore function.
 */
#include "board_history.h"

#include <QUndoCommand>
#include <QUndoStack>

namespace {

// The board before and after one command. Pushing it finds the board
// already changed, so its first redo does nothing.
class BoardStepCommand : public QUndoCommand {
public:
    BoardStepCommand(rules::BoardSnapshot before, rules::BoardSnapshot after,
                     BoardHistory::Restore restore)
        : before_(std::move(before)), after_(std::move(after)), restore_(std::move(restore))
    {
    }

    void undo() override { restore_(before_); }

    void redo() override
    {
        // QUndoStack::push calls redo once right away; that call only marks the command as pushed,
        // since the board already shows after_.
        if (pushed_)
            restore_(after_);
        pushed_ = true;
    }

private:
    const rules::BoardSnapshot before_;
    const rules::BoardSnapshot after_;
    const BoardHistory::Restore restore_;
    bool pushed_ = false;
};

}  // namespace

BoardHistory::BoardHistory(QObject* parent, Take take, Restore restore)
    : QObject(parent), take_(std::move(take)), restore_(std::move(restore)),
      stack_(new QUndoStack(this))
{
    stack_->setObjectName(QStringLiteral("BoardHistory"));
}

BoardHistory::Step::Step(BoardHistory& history) : history_(history)
{
    // Only the outermost Step, opened at depth 0, takes the snapshot.
    if (history_.depth_++ == 0)
        history_.before_ = history_.take_();
}

BoardHistory::Step::~Step()
{
    if (--history_.depth_ != 0)
        return;
    rules::BoardSnapshot after = history_.take_();
    if (rules::ChangesBoard(history_.before_, after))
        history_.stack_->push(
            new BoardStepCommand(history_.before_, std::move(after), history_.restore_));
}

void BoardHistory::Undo()
{
    if (depth_ == 0)
        stack_->undo();
}

void BoardHistory::Redo()
{
    if (depth_ == 0)
        stack_->redo();
}
