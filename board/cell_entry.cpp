// Typed entry: one event filter on all 81 cells turns each key into the
// cell's key-down and key-press handling, then lets the cell take the
// character as the key-press left it.
#include <QFocusEvent>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <optional>

#include "board_state.h"
#include "form1.h"
#include "sound.h"

namespace {

// Key-down codes the cells act on (the Windows virtual-key codes).
constexpr int kBackspace = 8;
constexpr int kLeft = 37;
constexpr int kUp = 38;
constexpr int kRight = 39;
constexpr int kDown = 40;

const QString kSolvedText = QStringLiteral("   *** おめでとう！正解です ***");

int KeyDownCode(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Backspace: return kBackspace;
    case Qt::Key_Left: return kLeft;
    case Qt::Key_Up: return kUp;
    case Qt::Key_Right: return kRight;
    case Qt::Key_Down: return kDown;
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

class CellEntryFilter : public QObject {
public:
    explicit CellEntryFilter(TForm1* form) : QObject(form), form_(form) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* cell = static_cast<QLineEdit*>(watched);
        switch (event->type()) {
        case QEvent::KeyPress:
            return KeyPress(cell, static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
            return FocusIn(cell, static_cast<QFocusEvent*>(event));
        case QEvent::InputMethodQuery:
            return InputMethodQuery(cell, static_cast<QInputMethodQueryEvent*>(event));
        default:
            return false;
        }
    }

private:
    QLineEdit* CellAt(int index) const
    {
        return index >= 0 && index < 81 ? form_->Cells()[index] : nullptr;
    }

    bool KeyPress(QLineEdit* cell, QKeyEvent* event)
    {
        const int index = TForm1::TabOrder(cell) - 1;
        QLineEdit* left = CellAt(index - 1);
        QLineEdit* up = CellAt(index - 9);
        QLineEdit* right = CellAt(index + 1);
        QLineEdit* down = CellAt(index + 9);
        form_->CellKeyDown(left, up, right, down, KeyDownCode(event->key()));

        const std::optional<char> typed = TypedCharacter(*event);
        if (!typed)
            return false;  // the cell and the focus chain handle it as usual
        char key = *typed;
        form_->CellKeyPress(cell, form_->Cells()[(index + 1) % 81], key);
        // The cell takes the character into the text just emptied; a
        // read-only cell takes nothing.
        if (!cell->isReadOnly())
            cell->insert(QString(QChar(static_cast<unsigned char>(key))));
        return true;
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

}  // namespace

void TForm1::SetUpCellEntry()
{
    auto* filter = new CellEntryFilter(this);
    for (QLineEdit* cell : Edit)
        cell->installEventFilter(filter);
}

void TForm1::CellKeyDown(QLineEdit* left, QLineEdit* up, QLineEdit* right, QLineEdit* down, int key)
{
    QLineEdit* target = nullptr;
    switch (key) {
    case kBackspace:
    case kLeft: target = left; break;
    case kUp: target = up; break;
    case kRight: target = right; break;
    case kDown: target = down; break;
    default: break;
    }
    if (target)
        target->setFocus();
}

void TForm1::CellKeyPress(QLineEdit* cell, QLineEdit* next, char& key)
{
    if (cell->isReadOnly()) {
        DefaultBeep();
        return;
    }
    const int index = TabOrder(cell) - 1;
    const auto k = static_cast<signed char>(key);

    if (k == '\b') {
        grid[index] = 0;
        key = ' ';
        cell->setText(QString());
        SetStatusText(QString());
        return;
    }
    if (k < '1' || k > '9') {
        grid[index] = 0;
        key = ' ';
        cell->setText(QString());
        next->setFocus();
        SetStatusText(QString());
        return;
    }
    const int digit = k - '0';
    if (CanPlace(index / 9, index % 9, digit)) {
        grid[index] = digit;
        cell->setText(QString());
        next->setFocus();
        // Selection length 0: the caret stays where the selection began.
        next->setCursorPosition(next->hasSelectedText() ? next->selectionStart() : next->cursorPosition());
        CheckCompletion();
        return;
    }
    grid[index] = 0;
    key = ' ';
    DefaultBeep();
    cell->setText(QString());
    SetStatusText(QString());
}

void TForm1::CheckCompletion()
{
    for (const std::int32_t value : grid)
        if (value == 0) {
            SetStatusText(QString());
            return;
        }
    SetStatusText(kSolvedText);
    InformationSound();
}
