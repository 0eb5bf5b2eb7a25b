// A cell's own editing (its paste, Shift+Insert, the middle button, Delete)
// and the board's keys in a cell: the board the cells show is the board the
// count, the copy and the commands see; the cell keeps one character; the
// board's pop-up menu, paste and copy have keys that work in a cell.
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "temporary_settings.h"
#include "board_parts.h"
#include "board_state.h"
#include "form1.h"
#include "modal_answer.h"
#include "solution_count_panel.h"

namespace {

constexpr int kCountWait = 5000;  // ms; a count of these boards takes far less

const QString kEmpty(81, u' ');
const QString kPuzzle = QStringLiteral(
    "53  7    6  195    98    6 8   6   34  8 3  17   2   6 6    28    419  5    8  79");

QString Digits(const std::int32_t* values)
{
    QString board;
    for (int i = 0; i < 81; ++i)
        board += values[i] >= 1 && values[i] <= 9 ? QChar(u'0' + values[i]) : QChar(u' ');
    return board;
}

QString WithDigits(std::initializer_list<std::pair<int, char>> digits)
{
    QString board = kEmpty;
    for (auto [cell, digit] : digits)
        board[cell] = QChar::fromLatin1(digit);
    return board;
}

// Calls `act` with the open pop-up menu as soon as one is open.
void WhenPopupOpens(std::function<void(QMenu*)> act, int triesLeft = 500)
{
    QTimer::singleShot(10, [act, triesLeft] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            menu && menu->isVisible())
            act(menu);
        else if (triesLeft > 0)
            WhenPopupOpens(act, triesLeft - 1);
    });
}

using Paste = void (*)(QLineEdit*);

}  // namespace

Q_DECLARE_METATYPE(Paste)

class TestCellEdits : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pastedDigitCountsAsTheCellShowsIt_data();
    void pastedDigitCountsAsTheCellShowsIt();
    void pasteAfterClearKeepsOneCharacter_data();
    void pasteAfterClearKeepsOneCharacter();
    void menuKeyOpensTheBoardsPopup_data();
    void menuKeyOpensTheBoardsPopup();
    void rightClickOnACellStillOpensItsOwnMenu();
    void boardKeysForPasteAndCopyInACell();
    void cellKeepsItsOwnCopyKey();

private:
    QLineEdit* Cell(int index) const { return window->Cells()[index]; }
    QString PanelText() const { return window->CountPanel()->Text(); }
    void Focus(int index)
    {
        Cell(index)->setFocus();
        QTRY_VERIFY(Cell(index)->hasFocus());
    }

    QTemporaryDir dir;
    std::unique_ptr<TForm1> window;
};

void TestCellEdits::initTestCase()
{
    QVERIFY(dir.isValid());
}

void TestCellEdits::init()
{
    std::fill(std::begin(grid), std::end(grid), 0);
    std::fill(std::begin(problem), std::end(problem), 0);
    window = std::make_unique<TForm1>(
        nullptr, std::make_unique<QSettings>(dir.filePath(QStringLiteral("settings.ini")),
                                             QSettings::IniFormat));
    window->show();
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QGuiApplication::clipboard()->clear();
}

void TestCellEdits::cleanup()
{
    window.reset();
}

// The ways a cell takes text from the clipboard by itself.
void TestCellEdits::pastedDigitCountsAsTheCellShowsIt_data()
{
    QTest::addColumn<Paste>("paste");
    QTest::addColumn<bool>("fromSelection");
    QTest::newRow("Shift+Insert") << Paste([](QLineEdit* cell) {
        QTest::keyClick(cell, Qt::Key_Insert, Qt::ShiftModifier);
    }) << false;
    QTest::newRow("its menu's 貼り付け") << Paste([](QLineEdit* cell) {
        const std::unique_ptr<QMenu> menu(qobject_cast<TForm1*>(cell->window())->CreateCellMenu(cell));
        QAction* item = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
        QVERIFY(item && item->isEnabled());
        item->trigger();
    }) << false;
    QTest::newRow("middle button") << Paste([](QLineEdit* cell) {
        QGuiApplication::clipboard()->setText(QStringLiteral("5"), QClipboard::Selection);
        QTest::mouseClick(cell, Qt::MiddleButton, Qt::NoModifier, cell->rect().center());
    }) << true;
}

// 5 typed in row 1 column 1 and 5 pasted into row 1 column 2: the board the
// cells show has no filling, and everything sees that board.
void TestCellEdits::pastedDigitCountsAsTheCellShowsIt()
{
    QFETCH(Paste, paste);
    QFETCH(bool, fromSelection);
    if (fromSelection && !QGuiApplication::clipboard()->supportsSelection())
        QSKIP("this platform has no selection to paste (the end-to-end run pastes with it)");
    QTest::keyClick(Cell(0), Qt::Key_5);
    QTRY_COMPARE_WITH_TIMEOUT(PanelText(), QStringLiteral("解: 2つ以上"), kCountWait);
    QGuiApplication::clipboard()->setText(QStringLiteral("5"));
    Focus(1);
    Cell(1)->selectAll();

    paste(Cell(1));

    QCOMPARE(Cell(1)->text(), QStringLiteral("5"));
    QCOMPARE(Digits(grid), WithDigits({{0, '5'}, {1, '5'}}));
    QTRY_COMPARE_WITH_TIMEOUT(PanelText(), QStringLiteral("解: なし"), kCountWait);
    window->CopyMenuClick();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("55") + QString(79, u'.'));
    window->lockmenuClick();
    QVERIFY(Cell(1)->isReadOnly());
    QCOMPARE(Digits(problem), WithDigits({{0, '5'}, {1, '5'}}));
}

void TestCellEdits::pasteAfterClearKeepsOneCharacter_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("value");
    QTest::newRow("digit") << QStringLiteral("5") << QStringLiteral("5") << 5;
    QTest::newRow("two digits") << QStringLiteral("12") << QStringLiteral("2") << 2;
    QTest::newRow("letter") << QStringLiteral("x") << QStringLiteral("x") << 0;
    QTest::newRow("wide character") << QStringLiteral("あ") << QStringLiteral("あ") << 0;
}

// クリア leaves a space in every cell; a paste at its end must not leave
// " 5", which reads as empty everywhere.
void TestCellEdits::pasteAfterClearKeepsOneCharacter()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, kept);
    QFETCH(int, value);
    window->Clear1Click();
    QCOMPARE(Cell(40)->text(), QStringLiteral(" "));
    QGuiApplication::clipboard()->setText(clipboard);
    Focus(40);
    Cell(40)->setCursorPosition(1);

    QTest::keyClick(Cell(40), Qt::Key_Insert, Qt::ShiftModifier);

    QCOMPARE(Cell(40)->text(), kept);
    QCOMPARE(grid[40], value);
    window->CopyMenuClick();
    QCOMPARE(QGuiApplication::clipboard()->text().at(40), value ? QChar(u'0' + value) : QChar(u'.'));
    window->lockmenuClick();
    QCOMPARE(Cell(40)->isReadOnly(), value != 0);
    QCOMPARE(problem[40], value);
}

// The menu key and Shift+F10 reach a cell as a context menu event from the
// keyboard: the board's pop-up opens, and its digits work from the keys.
void TestCellEdits::menuKeyOpensTheBoardsPopup_data()
{
    QTest::addColumn<bool>("shiftF10");  // else the menu key's context menu event
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("value");
    QTest::newRow("menu key, digit") << false << QStringLiteral("n7Menu") << 7;
    QTest::newRow("menu key, blank") << false << QStringLiteral("spacePMenu") << 0;
    QTest::newRow("Shift+F10, digit") << true << QStringLiteral("n7Menu") << 7;
}

void TestCellEdits::menuKeyOpensTheBoardsPopup()
{
    QFETCH(bool, shiftF10);
    QFETCH(QString, item);
    QFETCH(int, value);
    QTest::keyClick(Cell(30), Qt::Key_2);
    Focus(30);
    QString opened;
    WhenPopupOpens([&](QMenu* menu) {
        opened = menu->objectName();
        menu->setActiveAction(menu->findChild<QAction*>(item) ? menu->findChild<QAction*>(item)
                                                              : MenuItem(window.get(), qPrintable(item)));
        QTest::keyClick(menu, Qt::Key_Return);
    });
    if (shiftF10) {
        QTest::keyClick(Cell(30), Qt::Key_F10, Qt::ShiftModifier);
    } else {
        QContextMenuEvent fromKeyboard(QContextMenuEvent::Keyboard, Cell(30)->rect().center(),
                                       Cell(30)->mapToGlobal(Cell(30)->rect().center()));
        QCoreApplication::sendEvent(Cell(30), &fromKeyboard);
    }

    QCOMPARE(opened, QStringLiteral("PopupMenu2"));
    QCOMPARE(grid[30], value);
    QCOMPARE(window->focusWidget(), Cell(30));  // the window's focus stays in the cell
}

void TestCellEdits::rightClickOnACellStillOpensItsOwnMenu()
{
    QString opened = QStringLiteral("none");
    bool hasPaste = false;
    WhenPopupOpens([&](QMenu* menu) {
        opened = menu->objectName();
        hasPaste = menu->findChild<QAction*>(QStringLiteral("edit-paste")) != nullptr;
        menu->close();
    });
    QContextMenuEvent fromMouse(QContextMenuEvent::Mouse, QPoint(5, 5), Cell(30)->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(Cell(30), &fromMouse);
    QTRY_VERIFY(opened != QStringLiteral("none"));
    QVERIFY(opened != QStringLiteral("PopupMenu2"));
    QVERIFY(hasPaste);
}

// Ctrl+V and Ctrl+C in a cell are the board's paste and copy, with or
// without a selection in the cell.
void TestCellEdits::boardKeysForPasteAndCopyInACell()
{
    QGuiApplication::clipboard()->setText(QString(kPuzzle).replace(u' ', u'.'));
    Focus(2);
    QTest::keySequence(Cell(2), QKeySequence(QStringLiteral("Ctrl+V")));
    QCOMPARE(Digits(grid), kPuzzle);
    QVERIFY(Cell(0)->isReadOnly());
    QVERIFY(!MenuItem(window.get(), "lockmenu")->isEnabled());

    QTest::keyClick(Cell(2), Qt::Key_4);
    Focus(0);
    Cell(0)->selectAll();
    QGuiApplication::clipboard()->clear();
    QTest::keySequence(Cell(0), QKeySequence(QStringLiteral("Ctrl+C")));
    QCOMPARE(QGuiApplication::clipboard()->text(), QString(kPuzzle).replace(u' ', u'.').replace(2, 1, u'4'));
    QCOMPARE(Cell(0)->text(), QStringLiteral("5"));  // the given stays as it was
}

// The cell's own copy key copies the cell's selection, not the board.
void TestCellEdits::cellKeepsItsOwnCopyKey()
{
    QTest::keyClick(Cell(0), Qt::Key_8);
    Focus(0);
    Cell(0)->selectAll();
    QTest::keyClick(Cell(0), Qt::Key_Insert, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("8"));
    QCOMPARE(grid[0], 8);
}

QTEST_MAIN(TestCellEdits)
#include "test_cell_edits.moc"
