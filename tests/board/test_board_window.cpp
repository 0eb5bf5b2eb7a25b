// The board window's layout, cell map, menus and cell binding; the About
// box; the application object's error box for a failing handler.
#include <QAction>
#include <QDir>
#include <QSettings>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QtTest>
#include <memory>
#include <stdexcept>

#include "about_form.h"
#include "board_parts.h"
#include "board_state.h"
#include "form1.h"
#include "form1_test_access.h"
#include "modal_answer.h"
#include "sudoku_application.h"
#include "temporary_settings.h"

namespace {

// A cell's or box's rectangle in the window's client area (under the menu bar).
QRect ClientRect(const QWidget* w)
{
    // mapTo gives the place in the main window, menu bar included; subtracting the central
    // widget's position turns it into client coordinates.
    return QRect(w->mapTo(Form1, QPoint(0, 0)) - Form1->centralWidget()->pos(), w->size());
}

QWidget* Named(const QString& name)
{
    // Null when no child has that object name; callers check the result with QVERIFY2.
    return Form1->findChild<QWidget*>(name);
}

// "name:text:enabled" for each item, "-" for a separator.
QStringList Items(const QList<QAction*>& actions)
{
    // A submenu's entry takes the submenu's object name, so the data rows name submenus the same
    // way Named finds them.
    QStringList items;
    for (const QAction* a : actions)
        items << (a->isSeparator() ? QStringLiteral("%1:-").arg(a->objectName())
                                   : QStringLiteral("%1:%2:%3")
                                         .arg(a->menu() ? a->menu()->objectName() : a->objectName(),
                                              a->text(), a->isEnabled() ? "on" : "off"));
    return items;
}

}  // namespace

class TestBoardWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void geometry_data();
    void geometry();
    void everyCellSitsInsideOneBoxAboveIt();
    void windowIsFixedAtTopLeft();
    void helpPanelLabels_data();
    void helpPanelLabels();
    void statusPanelFillsBarLeftOfCountAndOutlivesMenuTips();
    void tabWalksCellsInIndexOrder();
    void menusAtCreation_data();
    void menusAtCreation();
    void cellsContextMenuIsJapanese();

    void constructorReadsEmptyCellsIntoProblem();
    void readCell_data();
    void readCell();
    void showCell_data();
    void showCell();
    void allCellsOperationsFollowIndexOrder();
    void clearAllCellsSkipsReadOnlyCells();

    void aboutBoxOpensTwiceAndClosesBothWays();
    void aboutNoticeKeepsItsDesignedWidth();
    void handlerExceptionShowsErrorBoxAndProgramGoesOn_data();
    void handlerExceptionShowsErrorBoxAndProgramGoesOn();
    void settingsLiveInATemporaryFolder();
};

// One window and one About box serve the whole run; the About box is handed to the window with the
// second dialog left null, and the window is shown and made active for the focus and geometry
// checks.
void TestBoardWindow::initTestCase()
{
    Form1 = new TForm1;
    AboutForm = new TAboutForm(Form1);
    Form1->SetDialogs(AboutForm, nullptr);
    Form1->show();
    QApplication::setActiveWindow(Form1);
    QVERIFY(QTest::qWaitForWindowActive(Form1));
}

// Before each test the globals grid and problem are zeroed, each cell is made writable and empty,
// and the status text is cleared.
void TestBoardWindow::init()
{
    std::fill(std::begin(grid), std::end(grid), 0);
    std::fill(std::begin(problem), std::end(problem), 0);
    for (QLineEdit* cell : Form1->Cells()) {
        cell->setReadOnly(false);
        cell->clear();
    }
    Form1->SetStatusText(QString());
}

void TestBoardWindow::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    // Cells are 25 by 41 on a pitch of 32 across and 48 down, with 8 more at each box boundary:
    // Edit3 is at 40+3*32+8=144, and Edit27 at 45+3*48+8=197.
    QTest::newRow("Edit0") << "Edit0" << QRect(40, 45, 25, 41);
    QTest::newRow("Edit3 after a box gap") << "Edit3" << QRect(144, 45, 25, 41);
    QTest::newRow("Edit17 row 1 col 8") << "Edit17" << QRect(312, 93, 25, 41);
    QTest::newRow("Edit27 row 3 col 0") << "Edit27" << QRect(40, 197, 25, 41);
    QTest::newRow("Edit40 centre") << "Edit40" << QRect(176, 245, 25, 41);
    QTest::newRow("Edit80") << "Edit80" << QRect(312, 445, 25, 41);
    // Boxes are 105 by 153 on a 104 by 152 pitch, so neighbouring boxes share one pixel of edge;
    // Shape5, 1 and 6 form the top row, and 5, 2 and 8 run down the left.
    QTest::newRow("Shape5") << "Shape5" << QRect(32, 37, 105, 153);
    QTest::newRow("Shape1") << "Shape1" << QRect(136, 37, 105, 153);
    QTest::newRow("Shape6") << "Shape6" << QRect(240, 37, 105, 153);
    QTest::newRow("Shape2") << "Shape2" << QRect(32, 189, 105, 153);
    QTest::newRow("Shape7") << "Shape7" << QRect(136, 189, 105, 153);
    QTest::newRow("Shape3") << "Shape3" << QRect(240, 189, 105, 153);
    QTest::newRow("Shape8") << "Shape8" << QRect(32, 341, 105, 153);
    QTest::newRow("Shape4") << "Shape4" << QRect(136, 341, 105, 153);
    QTest::newRow("Shape9") << "Shape9" << QRect(240, 341, 105, 153);
    QTest::newRow("Panel1") << "Panel1" << QRect(364, 8, 226, 513);
    QTest::newRow("StatusBar1") << "StatusBar1" << QRect(0, 552, 598, 32);
}

void TestBoardWindow::geometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QWidget* w = Named(name);
    QVERIFY2(w, qPrintable(name));
    QCOMPARE(ClientRect(w), rect);
}

void TestBoardWindow::everyCellSitsInsideOneBoxAboveIt()
{
    QCOMPARE(Form1->Cells()[40]->objectName(), QStringLiteral("Edit40"));
    // Cell 40 is the centre cell, so the box that holds it is Shape7.
    QVERIFY(ClientRect(BoardPart<QFrame>(Form1, "Shape7")).contains(ClientRect(Form1->Cells()[40])));
    for (int i = 0; i < 81; ++i) {
        QLineEdit* cell = Form1->Cells()[i];
        QCOMPARE(cell->font().pixelSize(), 32);
        int boxes = 0;
        const QRegularExpression shapeName(QStringLiteral("^Shape[1-9]$"));
        for (const QFrame* shape : Form1->findChildren<QFrame*>(shapeName))
            boxes += ClientRect(shape).contains(ClientRect(cell));
        QCOMPARE(boxes, 1);
        // The cell is drawn over its box, not hidden under it.
        const QPoint centre = cell->geometry().center();
        QCOMPARE(cell->parentWidget()->childAt(centre), cell);
    }
    // Between two cells the box shows.
    QCOMPARE(Form1->centralWidget()->childAt(QPoint(68, 60)), BoardPart<QFrame>(Form1, "Shape5"));
}

void TestBoardWindow::windowIsFixedAtTopLeft()
{
    QCOMPARE(Form1->windowTitle(), QStringLiteral("Morvasta solver"));
    // Equal minimum and maximum sizes make the size fixed; the height is measured from the central
    // widget's top, so 584 excludes the menu bar.
    QCOMPARE(Form1->minimumSize(), Form1->maximumSize());
    QCOMPARE(Form1->width(), 598);
    QCOMPARE(Form1->height() - Form1->centralWidget()->y(), 584);
    QCOMPARE(Form1->pos(), QPoint(0, 0));
    const Qt::WindowFlags flags = Form1->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(Form1->font().pixelSize(), 12);
    QCOMPARE(Form1->palette().color(QPalette::Window), Form1->palette().color(QPalette::Button));
    QVERIFY(!Form1->windowIcon().isNull());
}

void TestBoardWindow::helpPanelLabels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<bool>("wraps");
    // Each row gives a label's expected bold, underline and word wrap; only the heading, Label13,
    // is underlined.
    QTest::newRow("heading") << "Label13" << true << true << false;
    QTest::newRow("section") << "Label1" << true << false << false;
    QTest::newRow("wrapped section") << "Label10" << true << false << true;
    QTest::newRow("body") << "Label12" << false << false << true;
    QTest::newRow("hint section") << "Label14" << true << false << false;
    QTest::newRow("hint body") << "Label15" << false << false << true;
}

void TestBoardWindow::helpPanelLabels()
{
    QFETCH(QString, name);
    QFETCH(bool, bold);
    QFETCH(bool, underline);
    QFETCH(bool, wraps);
    auto* label = qobject_cast<QLabel*>(Named(name));
    QVERIFY(label);
    QCOMPARE(label->parentWidget(), BoardPart(Form1, "Panel1"));
    QCOMPARE(label->font().bold(), bold);
    QCOMPARE(label->font().underline(), underline);
    QCOMPARE(label->wordWrap(), wraps);
    QCOMPARE(label->font().pixelSize(), 12);
    // The escapes are ideographic spaces around [ヒント].
    if (name == "Label15")
        QCOMPARE(label->text(), QStringLiteral("右クリック・メニューの中の\u3000[ヒント]\u3000で正しい値を表示"));
    // The panel never takes focus, so Tab stays among the cells.
    QCOMPARE(BoardPart(Form1, "Panel1")->focusPolicy(), Qt::NoFocus);
}

void TestBoardWindow::statusPanelFillsBarLeftOfCountAndOutlivesMenuTips()
{
    Form1->SetStatusText(QStringLiteral("   *** おめでとう！正解です ***"));
    // A temporary message hides widgets added with addWidget; the panel passes only if it stays
    // visible through the message, as a permanent widget does.
    BoardPart<QStatusBar>(Form1, "StatusBar1")->showMessage(QStringLiteral("menu tip"));
    QCoreApplication::processEvents();
    QVERIFY(BoardPart<QLabel>(Form1, "StatusPanel")->isVisible());
    QCOMPARE(Form1->StatusText(), QStringLiteral("   *** おめでとう！正解です ***"));
    const QStatusBar* bar = BoardPart<QStatusBar>(Form1, "StatusBar1");
    const QLabel* panel = BoardPart<QLabel>(Form1, "StatusPanel");
    const QLabel* count = BoardPart<QLabel>(Form1, "SolutionCountPanel");
    // The panel starts at the left edge, the 150-pixel count sits to its right and reaches within
    // 20 pixels of the bar's end, and the panel takes all but about 190 pixels of the width.
    QVERIFY(panel->x() < 10);
    QCOMPARE(count->width(), 150);
    QVERIFY(count->x() > panel->x() + panel->width() - 1);
    QVERIFY(count->x() + count->width() > bar->width() - 20);
    QVERIFY(panel->width() > bar->width() - 150 - 40);
    // Cleared so that later tests do not see the tip.
    BoardPart<QStatusBar>(Form1, "StatusBar1")->clearMessage();
}

void TestBoardWindow::tabWalksCellsInIndexOrder()
{
    // TabOrder counts from 1: the cell at index 17 is 18th.
    QCOMPARE(TForm1TestAccess::TabOrder(Form1->Cells()[17]), 18);
    QCOMPARE(TForm1TestAccess::TabOrder(Form1->Cells()[27]), 28);
    Form1->Cells()[0]->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), Form1->Cells()[0]);
    // 81 Tabs from cell 0 must visit cells 1 to 80 and wrap back to 0 (i % 81); then 81 Backtabs
    // must walk from 80 down to 0.
    for (int i = 1; i <= 81; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Form1->Cells()[i % 81]);
    }
    for (int i = 80; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), Form1->Cells()[i]);
    }
}

void TestBoardWindow::menusAtCreation_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("items");
    // Each item reads as object name, text with its & accelerator, and on or off; unlockmenu
    // starts disabled while lockmenu is enabled.
    QTest::newRow("menu bar") << "MainMenu1"
        << QStringList{"File1:ファイル(&F):on", "EditMenu:編集(&E):on", "lockmenu:問題設定(&S):on",
                       "unlockmenu:設定解除(&X):off", "N3:解答(&V):on", "Clear1:初期化(&I):on",
                       "Help1:ヘルプ(&H):on"};
    // SaveMenu starts disabled, and N2 is the only separator, just before 終了.
    QTest::newRow("file") << "File1"
        << QStringList{"QTableMenu:問題一覧(&T):on", "SaveMenu:問題の保存:off",
                       "PasteMenu:クリップボードから読込(&P):on", "CopyMenu:問題をコピー(&C):on",
                       "GenerateMenu:新しい問題を作る...:on", "PrintMenu:印刷...:on",
                       "PdfMenu:PDFに書き出す...:on", "PageSetupMenu:ページ設定...:on",
                       "N2:-", "Exit1:終了(&X):on"};
    QTest::newRow("edit") << "EditMenu"
        << QStringList{"UndoMenu:元に戻す(&U):off", "RedoMenu:やり直し(&R):off"};
    QTest::newRow("answer") << "N3"
        << QStringList{"Resolvemenu:解く(&Z):off", "ShowSolutionCountMenu:解の数を表示(&N):on",
                       "AnalysisMenu:問題の分析:on", "ShowCandidatesMenu:候補を表示(&K):on",
                       "StepWindowsSeparator:-", "SolvingPathMenu:解き方(&W):on", "AllStepsMenu:すべての手(&A):on"};
    QTest::newRow("initialise") << "Clear1"
        << QStringList{"CLRMenu:クリア(&C):on", "RecoveryMenu:解く前に戻す(&B):on"};
    QTest::newRow("help") << "Help1" << QStringList{"about1:バージョン情報(&A)...:on", "N1:-"};
    // The cell pop-up lists the digits 1 to 9 (the third is named N3Menu), then 空白, a separator
    // named hintmenu, then the step and check items; Hint1, FindWrongMenu and CandidateMenu start
    // disabled.
    QTest::newRow("pop-up") << "PopupMenu2"
        << QStringList{"n1Menu:1:on", "n2Menu:2:on", "N3Menu:3:on", "n4Menu:4:on", "n5Menu:5:on",
                       "n6Menu:6:on", "n7Menu:7:on", "n8Menu:8:on", "n9Menu:9:on",
                       "spacePMenu:空白:on", "hintmenu:-", "Hint1:ヒント:off",
                       "NextStepMenu:次の一手:on", "SolvingPathMenu:解き方(&W):on", "AllStepsMenu:すべての手(&A):on",
                       "FindWrongMenu:誤りを探す:off",
                       "CheckCandidatesMenu:候補を確かめる:on", "candidatemenu:-",
                       "CandidateMenu:候補を消す・戻す:off"};
}

void TestBoardWindow::menusAtCreation()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, items);
    QWidget* w = Named(menu);
    QVERIFY2(w, qPrintable(menu));
    QCOMPARE(Items(w->actions()), items);
    QCOMPARE(Form1->SelectedDigit, 0);
}

void TestBoardWindow::cellsContextMenuIsJapanese()
{
    // The test owns and deletes the standard edit menu the cell would show; Japanese texts in it
    // mean the cell's built-in menu is translated, not only the program's own menus.
    std::unique_ptr<QMenu> menu(Form1->Cells()[0]->createStandardContextMenu());
    QStringList texts;
    for (const QAction* a : menu->actions())
        if (!a->isSeparator())
            texts << a->text();
    QVERIFY2(texts.value(0).startsWith(QStringLiteral("元に戻す(&U)")) && texts.contains(QStringLiteral("削除")),
             qPrintable(texts.join(", ")));
}

// problem is filled with 7s first, so a zero afterwards can only come from the new window reading
// its empty cells.
void TestBoardWindow::constructorReadsEmptyCellsIntoProblem()
{
    std::fill(std::begin(problem), std::end(problem), 7);
    TForm1 another;
    for (int value : problem)
        QCOMPARE(value, 0);
}

void TestBoardWindow::readCell_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    // Only a first character from '1' to '9' counts; any other first character (a space, a sign,
    // 0, ':' just after '9' in ASCII, or a full-width digit) reads as 0, and the rest of the text
    // is ignored.
    QTest::newRow("digit") << "7" << 7;
    QTest::newRow("one") << "1" << 1;
    QTest::newRow("nine then space") << "9 " << 9;
    QTest::newRow("two digits read the first") << "75" << 7;
    QTest::newRow("space") << " " << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("space then digit") << " 7" << 0;
    QTest::newRow("plus sign") << "+5" << 0;
    QTest::newRow("minus sign") << "-5" << 0;
    QTest::newRow("letter") << "a" << 0;
    QTest::newRow("colon after nine") << ":" << 0;
    QTest::newRow("full-width digit") << "５" << 0;
    QTest::newRow("kana") << "あ" << 0;
}

void TestBoardWindow::readCell()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    // Cell 17 starts with a stale 5 in problem; reading must overwrite it with the read value,
    // leave the text as typed and touch neither neighbour.
    problem[17] = 5;
    Form1->Cells()[17]->setText(text);
    QCOMPARE(TForm1TestAccess::ReadCell(*Form1, Form1->Cells()[17]), value);
    QCOMPARE(problem[17], value);
    QCOMPARE(Form1->Cells()[17]->text(), text);
    QCOMPARE(problem[16] + problem[18], 0);
}

void TestBoardWindow::showCell_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty shows one space") << 0 << " ";
    QTest::newRow("one") << 1 << "1";
    QTest::newRow("nine") << 9 << "9";
    // Values outside 1 to 9 show one space, as 0 does, and read back as 0.
    QTest::newRow("ten") << 10 << " ";
    QTest::newRow("negative") << -1 << " ";
}

void TestBoardWindow::showCell()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    grid[27] = value;
    // The placeholder x shows that ShowCell overwrites the text every time.
    Form1->Cells()[27]->setText(QStringLiteral("x"));
    TForm1TestAccess::ShowCell(*Form1, Form1->Cells()[27]);
    QCOMPARE(Form1->Cells()[27]->text(), text);
    QCOMPARE(TForm1TestAccess::ReadCell(*Form1, Form1->Cells()[27]), value >= 1 && value <= 9 ? value : 0);
}

void TestBoardWindow::allCellsOperationsFollowIndexOrder()
{
    // The digits (i*7)%10 cover 0 to 9, so ReadAllCells must store each cell's value at that
    // cell's own index, with 0 read as empty.
    for (int i = 0; i < 81; ++i)
        Form1->Cells()[i]->setText(QString::number((i * 7) % 10));
    TForm1TestAccess::ReadAllCells(*Form1);
    for (int i = 0; i < 81; ++i)
        QCOMPARE(problem[i], (i * 7) % 10);

    // (i*4)%10 is 0 exactly when i is a multiple of 5; for example, i=5 gives 20%10=0, so those
    // cells must show a space.
    for (int i = 0; i < 81; ++i)
        grid[i] = (i * 4) % 10;
    TForm1TestAccess::ShowAllCells(*Form1);
    for (int i = 0; i < 81; ++i)
        QCOMPARE(Form1->Cells()[i]->text(), i % 5 == 0 ? QStringLiteral(" ") : QString::number((i * 4) % 10));
}

void TestBoardWindow::clearAllCellsSkipsReadOnlyCells()
{
    // Every fourth cell (0, 4, 8, …) is read-only; the clear must keep those texts and their grid
    // and problem values, blank the rest and empty the status.
    for (int i = 0; i < 81; ++i) {
        grid[i] = problem[i] = i % 9 + 1;
        Form1->Cells()[i]->setText(QString::number(i % 9 + 1));
        Form1->Cells()[i]->setReadOnly(i % 4 == 0);
    }
    Form1->SetStatusText(QStringLiteral("status"));
    TForm1TestAccess::ClearAllCells(*Form1);
    QCOMPARE(Form1->StatusText(), QString());
    for (int i = 0; i < 81; ++i) {
        const bool given = i % 4 == 0;
        QCOMPARE(Form1->Cells()[i]->text(), given ? QString::number(i % 9 + 1) : QStringLiteral(" "));
        QCOMPARE(grid[i], given ? i % 9 + 1 : 0);
        QCOMPARE(problem[i], given ? i % 9 + 1 : 0);
    }

    // Every cell read-only: only the status text changes.
    for (int i = 0; i < 81; ++i) {
        Form1->Cells()[i]->setText(QString::number(i % 9 + 1));
        Form1->Cells()[i]->setReadOnly(true);
        grid[i] = problem[i] = i % 9 + 1;
    }
    Form1->SetStatusText(QStringLiteral("status"));
    TForm1TestAccess::ClearAllCells(*Form1);
    QCOMPARE(Form1->StatusText(), QString());
    for (int i = 0; i < 81; ++i) {
        QCOMPARE(Form1->Cells()[i]->text(), QString::number(i % 9 + 1));
        QCOMPARE(grid[i] + problem[i], 2 * (i % 9 + 1));
    }
}

void TestBoardWindow::aboutBoxOpensTwiceAndClosesBothWays()
{
    // Holds what the box showed; it is filled inside the modal handler, while the box is open.
    struct Seen {
        QString caption, version, notice;
        bool escapeKeptOpen = false;
    };
    // byOkButton chooses how the box is closed: with its Button1, or with close() as the window's
    // close box would.
    const auto showAbout = [](bool byOkButton) {
        // Held by shared_ptr so that the callback's copy and the record returned here are the same
        // object.
        auto seen = std::make_shared<Seen>();
        WhenModalOpens([seen, byOkButton](QWidget* w) {
            auto* box = qobject_cast<TAboutForm*>(w);
            if (!box)
                return;
            seen->caption = box->windowTitle();
            seen->version = box->Label2->text();
            seen->notice = box->Label3->text();
            // Escape must not close the About box, and the flag is read right after the key press.
            QTest::keyClick(box, Qt::Key_Escape);
            seen->escapeKeptOpen = box->isVisible();
            if (byOkButton)
                QTest::mouseClick(box->Button1, Qt::LeftButton);
            else
                box->close();  // the close box
        });
        // The results are read as soon as trigger() returns, which relies on the box running
        // modally inside that call.
        MenuItem(Form1, "about1")->trigger();
        return *seen;
    };
    for (bool byOkButton : {true, false}) {
        const Seen seen = showAbout(byOkButton);
        QCOMPARE(seen.caption, QStringLiteral("Morvasta solver Ver. 1.0"));
        QCOMPARE(seen.version, QStringLiteral("Ver. 1.1"));
        QCOMPARE(seen.notice, QStringLiteral("© 2026 Morvasta solver developers"));
        QVERIFY(seen.escapeKeptOpen);
        QVERIFY(!AboutForm->isVisible());
    }
    QCOMPARE(AboutForm->size(), QSize(304, 256));
    QCOMPARE(AboutForm->Image1->pixmap().size(), QSize(32, 32));
    QCOMPARE(AboutForm->Image1->alignment(), Qt::AlignLeft | Qt::AlignTop);
    QCOMPARE(AboutForm->Label1->font().pixelSize(), 29);
}

// The notice is one line of 16 pixels from x 32 to 256, clear of the box's
// right edge.
void TestBoardWindow::aboutNoticeKeepsItsDesignedWidth()
{
    // 224 is 256 minus the label's x of 32; both the label's width and the drawn text must fit
    // within it.
    const QLabel* notice = AboutForm->Label3;
    QCOMPARE(notice->font().pixelSize(), 16);
    QCOMPARE(notice->x(), 32);
    QVERIFY2(notice->width() <= 224, qPrintable(QString::number(notice->width())));
    const int drawn = QFontMetrics(notice->font()).horizontalAdvance(notice->text());
    QVERIFY2(drawn <= 224, qPrintable(QString::number(drawn)));
}

void TestBoardWindow::handlerExceptionShowsErrorBoxAndProgramGoesOn_data()
{
    QTest::addColumn<bool>("standard");
    QTest::addColumn<QString>("text");
    // A std::exception's message is expected as the box's text; anything else thrown gives an
    // empty text. In both cases the caption is the test executable's name.
    QTest::newRow("std::exception") << true << "broken handler";
    QTest::newRow("anything else") << false << "";
}

void TestBoardWindow::handlerExceptionShowsErrorBoxAndProgramGoesOn()
{
    QFETCH(bool, standard);
    QFETCH(QString, text);
    SeenMessage seen;
    // Answers the next message box with OK and records what it showed; it is set up before the
    // throwing timer fires.
    AnswerMessageBox(&seen, QStringLiteral("OK"));
    // A zero-delay timer throws from inside the event loop, so the exception leaves an event
    // handler rather than the test body.
    QTimer::singleShot(0, Form1, [standard] {
        if (standard)
            throw std::runtime_error("broken handler");
        throw 42;
    });
    QTRY_VERIFY(seen.seen);
    // The caption is the application name, which here is the test executable's name.
    QCOMPARE(seen.caption, QStringLiteral("test_board_window"));
    QCOMPARE(seen.text, text);
    // Events are still delivered afterwards.
    bool later = false;
    QTimer::singleShot(0, Form1, [&later] { later = true; });
    QTRY_VERIFY(later);
    QVERIFY(Form1->isVisible());
}

// The window's switches are read from a folder of the test's own: the user's
// settings (a count switched off, say) play no part.
void TestBoardWindow::settingsLiveInATemporaryFolder()
{
    const QString folder = TemporarySettingsFolder();
    QVERIFY(!folder.isEmpty());
    QVERIFY(QSettings().fileName().startsWith(folder));
    QVERIFY(!QSettings().fileName().startsWith(QDir::homePath() + QStringLiteral("/.config")));
}

int main(int argc, char* argv[])
{
    // A SudokuApplication is built instead of QTEST_MAIN's application, so the error box for
    // thrown exceptions comes from the real application object.
    SudokuApplication application(argv);
    TestBoardWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_board_window.moc"
