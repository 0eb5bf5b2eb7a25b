// Typed entry: one event filter on all 81 cells turns each key into the
// cell's key-down and key-press handling; the key-press leaves in the cell
// the character it takes.
#include <QFocusEvent>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <optional>

#include "board_history.h"
#include "board_step.h"
#include "form1.h"
#include "typed_entry.h"

namespace {

int KeyDownCode(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Backspace: return rules::kBackspaceKey;
    case Qt::Key_Left: return rules::kLeftKey;
    case Qt::Key_Up: return rules::kUpKey;
    case Qt::Key_Right: return rules::kRightKey;
    case Qt::Key_Down: return rules::kDownKey;
    default: return 0;
    }
}

// The character a key types, as the key-press sees it, or nothing for keys
// that type none (Delete, Tab, Home, End, function keys, Alt combinations).
std::optional<char> TypedCharacter(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers mods = event.modifiers();
    switch (event.key()) {
    case Qt::Key_Backspace: return '\b';
    case Qt::Key_Return:
    case Qt::Key_Enter: return '\r';
    case Qt::Key_Escape: return '\x1b';
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: return std::nullopt;
    default: break;
    }
    if (mods & (Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    // Ctrl+letter types its control character (Ctrl+V is 22), whatever the
    // window system put into the text; Ctrl with any other key types nothing,
    // so Ctrl+5 is not taken for the digit 5.
    if (mods & Qt::ControlModifier) {
        if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
            return static_cast<char>(event.key() - Qt::Key_A + 1);
        return std::nullopt;
    }
    const QString text = event.text();
    if (text.isEmpty())
        return std::nullopt;
    const char16_t code = text.front().unicode();
    // Beyond Latin-1 no byte of the cell's code page is a digit; any non-digit
    // serves.
    return static_cast<char>(code < 0x100 ? code : '?');
}

}  // namespace

// A friend of the window, so that the cells' keys reach its entry routines.
class CellEntryFilter : public QObject {
public:
    explicit CellEntryFilter(TForm1* form) : QObject(form), form_(form) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The cell is taken as a line edit only for these events: a cell being
        // destroyed still sends QEvent::Destroy once its line edit part is gone.
        switch (event->type()) {
        case QEvent::KeyPress:
            return KeyPress(static_cast<QLineEdit*>(watched), static_cast<QKeyEvent*>(event));
        case QEvent::ShortcutOverride:
            return ShortcutOverride(static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
            return FocusIn(static_cast<QLineEdit*>(watched), static_cast<QFocusEvent*>(event));
        case QEvent::InputMethodQuery:
            return InputMethodQuery(static_cast<QLineEdit*>(watched),
                                    static_cast<QInputMethodQueryEvent*>(event));
        case QEvent::ContextMenu:
            return ContextMenu(static_cast<QLineEdit*>(watched),
                               static_cast<QContextMenuEvent*>(event));
        default:
            return false;
        }
    }

private:
    bool KeyPress(QLineEdit* cell, QKeyEvent* event)
    {
        // A board key reaches the cell only when its menu item is disabled
        // (nothing to undo): it types nothing then.
        if (IsBoardKey(*event))
            return true;
        // Not every window system makes Shift+F10 a context menu event.
        if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
            OpenBoardMenu(cell);
            return true;
        }
        const bool moved = form_->CellKeyDown(cell, KeyDownCode(event->key()));
        const std::optional<char> typed = TypedCharacter(*event);
        if (!typed) {
            if (!moved)
                return false;  // the cell and the focus chain handle it as usual
            // The cell just left still takes the key as a line edit does, so
            // its caret and scrolling stay as ever; but a cell without the
            // focus shows no selection, which Shift+Left would leave.
            static_cast<QObject*>(cell)->event(event);
            cell->deselect();
            return true;
        }
        form_->CellKeyPress(cell, *typed);
        return true;
    }

    // A key bound to one of the window's menu items (Ctrl+Z, Ctrl+Y,
    // Ctrl+Shift+Z, Ctrl+V, Ctrl+C) is the board's, not the line edit's own:
    // left unaccepted here, it goes to the menu item. The cell keeps its own
    // Shift+Insert, Ctrl+Insert, Shift+Delete and Delete.
    bool ShortcutOverride(QKeyEvent* event)
    {
        if (!IsBoardKey(*event))
            return false;
        event->ignore();
        return true;
    }

    bool IsBoardKey(const QKeyEvent& event) const
    {
        const QKeySequence key(event.keyCombination());
        for (const QAction* action : form_->findChildren<QAction*>())
            if (action->shortcuts().contains(key))
                return true;
        return false;
    }

    // From the keyboard (the menu key, Shift+F10) the board's own pop-up menu
    // opens at the cell, so that its digits, ヒント and 誤りを探す have a
    // keyboard path; a right-click opens the cell's editing menu, the way the
    // line edit opens its standard one.
    bool ContextMenu(QLineEdit* cell, QContextMenuEvent* event)
    {
        if (event->reason() == QContextMenuEvent::Keyboard) {
            // With Shift it comes from Shift+F10, which the key press has opened.
            if (!(event->modifiers() & Qt::ShiftModifier))
                OpenBoardMenu(cell);
            return true;
        }
        QMenu* menu = form_->CreateCellMenu(cell);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
        return true;
    }

    void OpenBoardMenu(QLineEdit* cell)
    {
        const QPoint at = cell->rect().center();
        QContextMenuEvent boardMenu(QContextMenuEvent::Keyboard, cell->mapTo(form_, at),
                                    cell->mapToGlobal(at));
        QCoreApplication::sendEvent(form_, &boardMenu);
    }

    // Focus from the keyboard or the program selects the whole text; focus
    // from a mouse click or coming back from a menu or another window does not.
    static bool FocusIn(QLineEdit* cell, QFocusEvent* event)
    {
        switch (event->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
        case Qt::OtherFocusReason:
            static_cast<QObject*>(cell)->event(event);  // the cell's own focus handling first
            cell->selectAll();
            return true;
        default:
            return false;
        }
    }

    // The cells hold one ASCII digit: an input method left on would compose
    // typed digits instead of passing the keys through. The line edit answers
    // this query itself, so the widget attribute alone does not switch it off.
    static bool InputMethodQuery(QLineEdit* cell, QInputMethodQueryEvent* event)
    {
        if (!(event->queries() & Qt::ImEnabled))
            return false;
        static_cast<QObject*>(cell)->event(event);
        event->setValue(Qt::ImEnabled, false);
        return true;
    }

    TForm1* form_;
};

void TForm1::SetUpCellEntry()
{
    auto* filter = new CellEntryFilter(this);
    for (QLineEdit* cell : Edit) {
        cell->installEventFilter(filter);
        // Only the cell's own editing: the board's commands set texts with setText.
        connect(cell, &QLineEdit::textEdited, this, [this, cell] { CellEdited(cell); });
    }
}

bool TForm1::CellKeyDown(QLineEdit* cell, int key)
{
    rules::BoardWindowState state = CurrentState();
    const bool moved = rules::CellKeyDown(state, TabOrder(cell) - 1, key);
    Show(state);
    return moved;
}

void TForm1::CellKeyPress(QLineEdit* cell, char key)
{
    const BoardHistory::Step step(*history);
    rules::BoardWindowState state = CurrentState();
    const rules::BoardSound sound = rules::CellKeyPress(state, TabOrder(cell) - 1, key);
    Show(state);
    Play(sound);
}

void TForm1::CheckCompletion()
{
    rules::BoardWindowState state = CurrentState();
    const rules::BoardSound sound = rules::CheckCompletion(state);
    Show(state);
    Play(sound);
}

void TForm1::CellEdited(QLineEdit* cell)
{
    const BoardHistory::Step step(*history);  // grid still holds the value before the edit
    rules::BoardWindowState state = CurrentState();
    const QString text = cell->text();
    const int caret = QStringView(text).left(cell->cursorPosition()).toUcs4().size();
    const rules::BoardSound sound = rules::TakeCellEdit(state, TabOrder(cell) - 1, caret);
    Show(state);
    Play(sound);
}
