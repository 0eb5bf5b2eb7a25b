// The clipboard commands of the board window: paste a puzzle as the set
// problem, copy the board as one line, with the offscreen platform's own
// clipboard and the real message box answered from the event loop.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QtTest>
#include <memory>
#include <optional>
#include <string>

#include "board_parts.h"
#include "board_state.h"
#include "form1.h"
#include "form1_test_access.h"
#include "modal_answer.h"
#include "puzzle_library.h"
#include "temporary_settings.h"

namespace {

// Boards are 81 characters, row-major, a space for an empty cell.
const QString kPuzzle = QStringLiteral(
    "53  7    6  195    98    6 8   6   34  8 3  17   2   6 6    28    419  5    8  79");
const QString kEmptyBoard(81, u' ');
// What the board holds before each paste: a set problem and a typed entry.
const QString kBefore = QStringLiteral("1") + QString(79, u' ') + QStringLiteral("9");

const QString kNotFound = QStringLiteral("クリップボードに問題が見つかりません");
const QString kCaption = QStringLiteral("Morvasta solver");

// The puzzle with every blank written as `blank`.
QString OneLine(QChar blank)
{
    return QString(kPuzzle).replace(u' ', blank);
}

// The puzzle as nine lines of nine cells, each line followed by `end`.
QString NineLines(const QString& end)
{
    QString text;
    for (int row = 0; row < 9; ++row)
        text += OneLine(u'.').mid(row * 9, 9) + end;
    return text;
}

// The puzzle as a framed grid: "53.|.7.|..." rows and "---+---+---" between
// the bands.
QString FramedGrid()
{
    const QString line = OneLine(u'.');
    QString text;
    for (int row = 0; row < 9; ++row) {
        if (row == 3 || row == 6)
            text += QStringLiteral("---+---+---\n");
        const QString cells = line.mid(row * 9, 9);
        text += cells.mid(0, 3) + u'|' + cells.mid(3, 3) + u'|' + cells.mid(6, 3) + u'\n';
    }
    return text;
}

// The puzzle in full-width digits, the blanks as full-width zeros.
QString FullWidth()
{
    QString text;
    for (QChar c : kPuzzle)
        text += QChar(0xFF10 + (c == u' ' ? 0 : c.digitValue()));
    return text;
}

// 'x' for each given cell, a space for each editable one.
QString GivenMask(const QString& board)
{
    QString mask;
    for (QChar c : board)
        mask += c == u' ' ? u' ' : u'x';
    return mask;
}

QString Digits(const std::int32_t* values)
{
    QString board;
    for (int i = 0; i < 81; ++i)
        board += values[i] == 0 ? QChar(u' ') : QChar(u'0' + values[i]);
    return board;
}

// A library whose list window always chooses one puzzle: the open command
// run on the same puzzle as a paste.
class OneChoiceLibrary : public PuzzleLibrary {
public:
    explicit OneChoiceLibrary(std::string puzzle) : puzzle(std::move(puzzle)) {}
    std::optional<std::string> ChoosePuzzle() override { return puzzle; }
    bool AddPuzzle(const std::string&, const std::string&) override { return false; }

private:
    std::string puzzle;
};

// Everything a paste or an open may change, in one comparable text.
struct BoardView {
    QString texts;
    QString readOnly;
    QStringList colours;
    QString grid;
    QString problem;
    QString status;
    QStringList menus;

    bool operator==(const BoardView&) const = default;
};

}  // namespace

class TestClipboard : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pasteOpensFirstPuzzle_data();
    void pasteOpensFirstPuzzle();
    void pasteEndsLikeOpenFromList_data();
    void pasteEndsLikeOpenFromList();
    void copyPutsBoardAsOneLine_data();
    void copyPutsBoardAsOneLine();
    void pasteAfterCopyRoundTrips();

private:
    QString Cells() const;
    QString ReadOnlyCells() const;
    BoardView View() const;
    // Types a board into the cells the way entry does: text and grid together.
    void Type(const QString& board);
    // kBefore's first digit set as the problem, its last one typed after.
    void PrepareBoard();

    std::unique_ptr<TForm1> window;
};

void TestClipboard::init()
{
    std::fill(std::begin(grid), std::end(grid), 0);
    std::fill(std::begin(problem), std::end(problem), 0);
    window = std::make_unique<TForm1>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QGuiApplication::clipboard()->clear();
}

void TestClipboard::cleanup()
{
    window.reset();
}

QString TestClipboard::Cells() const
{
    QString board;
    for (QLineEdit* cell : window->Cells())
        board += cell->text();
    return board;
}

QString TestClipboard::ReadOnlyCells() const
{
    QString mask;
    for (QLineEdit* cell : window->Cells())
        mask += cell->isReadOnly() ? u'x' : u' ';
    return mask;
}

BoardView TestClipboard::View() const
{
    BoardView view{Cells(), ReadOnlyCells(), {}, Digits(grid), Digits(problem),
                   window->StatusText(), {}};
    for (QLineEdit* cell : window->Cells())
        view.colours << cell->palette().color(QPalette::Base).name();
    for (const char* item : {"lockmenu", "unlockmenu", "Resolvemenu", "SaveMenu", "Hint1"})
        view.menus << QString::fromLatin1(item) + (MenuItem(window.get(), item)->isEnabled() ? u'+' : u'-');
    return view;
}

void TestClipboard::Type(const QString& board)
{
    for (int i = 0; i < 81; ++i) {
        if (board[i] == u' ')
            continue;
        window->Cells()[i]->setText(board[i]);
        grid[i] = board[i].digitValue();
    }
}

void TestClipboard::PrepareBoard()
{
    Type(kBefore.left(1) + QString(80, u' '));
    window->lockmenuClick();
    Type(QString(80, u' ') + kBefore.right(1));
    window->SetStatusText(QStringLiteral("前の状態"));
}

void TestClipboard::pasteOpensFirstPuzzle_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("opened");  // the puzzle opened, or empty: none found

    QTest::newRow("one line, dots") << OneLine(u'.') << kPuzzle;
    QTest::newRow("one line, zeros") << OneLine(u'0') << kPuzzle;
    QTest::newRow("one line, stars") << OneLine(u'*') << kPuzzle;
    QTest::newRow("one line, underscores") << OneLine(u'_') << kPuzzle;
    QTest::newRow("one line, spaces between cells")
        << OneLine(u'.').split(QString()).join(u' ').trimmed() << kPuzzle;
    QTest::newRow("nine lines of nine") << NineLines(QStringLiteral("\n")) << kPuzzle;
    QTest::newRow("nine lines, CR LF") << NineLines(QStringLiteral("\r\n")) << kPuzzle;
    QTest::newRow("framed grid") << FramedGrid() << kPuzzle;
    QTest::newRow(".sdk with headers")
        << QStringLiteral("#Aなまえ\n#B2024-01-01\n#C朝の問題\n[Puzzle]\n") + NineLines(QStringLiteral("\n"))
        << kPuzzle;
    QTest::newRow("full-width digits") << FullWidth() << kPuzzle;
    QTest::newRow("trailing text")
        << OneLine(u'.') + QStringLiteral(" # 新聞から\n次の行の文\n") << kPuzzle;
    QTest::newRow("text before the puzzle")
        << QStringLiteral("今日の問題です:\n") + OneLine(u'.') << kPuzzle;
    QTest::newRow("first of two puzzles")
        << OneLine(u'.') + u'\n' + QString(81, u'.') << kPuzzle;
    QTest::newRow("givens repeat a digit")
        << QStringLiteral("11") + QString(79, u'.') << QStringLiteral("11") + QString(79, u' ');
    QTest::newRow("no puzzle") << QStringLiteral("こんにちは、世界") << QString();
    QTest::newRow("one cell short") << OneLine(u'.').left(80) << QString();
    // A board without a given is no puzzle, however its blanks are written.
    QTest::newRow("empty board of dots") << QString(81, u'.') << QString();
    QTest::newRow("empty board of x") << QString(81, u'x') << QString();
    QTest::newRow("empty board of underscores") << QString(100, u'_') << QString();
    QTest::newRow("empty clipboard") << QString() << QString();
}

void TestClipboard::pasteOpensFirstPuzzle()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, opened);

    PrepareBoard();
    const BoardView before = View();
    QGuiApplication::clipboard()->setText(clipboard);

    ModalAnswerer answerer({[](QWidget* w) { PressMessageButton(w, QStringLiteral("OK")); }});
    MenuItem(window.get(), "PasteMenu")->trigger();

    if (opened.isEmpty()) {
        QCOMPARE(answerer.messages.size(), 1);
        QCOMPARE(answerer.messages[0].caption, kCaption);
        QCOMPARE(answerer.messages[0].text, kNotFound);
        QCOMPARE(answerer.extra, 0);
        QCOMPARE(View(), before);
        return;
    }
    QCOMPARE(answerer.messages.size(), 0);
    QCOMPARE(Cells(), opened);
    QCOMPARE(ReadOnlyCells(), GivenMask(opened));
    QCOMPARE(Digits(problem), opened);
    QCOMPARE(Digits(grid), opened);
    QVERIFY(!MenuItem(window.get(), "lockmenu")->isEnabled());
    QVERIFY(MenuItem(window.get(), "SaveMenu")->isEnabled());
    QCOMPARE(window->StatusText(), QString());
}

void TestClipboard::pasteEndsLikeOpenFromList_data()
{
    QTest::addColumn<QString>("puzzle");

    QTest::newRow("puzzle") << kPuzzle;
    QTest::newRow("givens repeat a digit") << QStringLiteral("55") + QString(79, u' ');
}

void TestClipboard::pasteEndsLikeOpenFromList()
{
    QFETCH(QString, puzzle);

    PrepareBoard();
    window->SetPuzzleLibrary(std::make_unique<OneChoiceLibrary>(puzzle.toStdString()));
    window->QTableMenuClick();
    const BoardView opened = View();

    window.reset();
    init();
    PrepareBoard();
    QGuiApplication::clipboard()->setText(QString(puzzle).replace(u' ', u'.'));
    window->PasteMenuClick();

    QCOMPARE(View(), opened);
    QCOMPARE(opened.texts, puzzle);
}

void TestClipboard::copyPutsBoardAsOneLine_data()
{
    QTest::addColumn<QString>("givens");
    QTest::addColumn<QString>("typed");  // typed after the givens were set
    QTest::addColumn<QString>("line");

    QTest::newRow("empty board") << kEmptyBoard << kEmptyBoard << QString(81, u'.');
    QTest::newRow("givens") << kPuzzle << kEmptyBoard << OneLine(u'.');
    QString typed = kEmptyBoard;
    typed[2] = u'4';
    typed[80] = u'9';
    QString line = OneLine(u'.');
    line[2] = u'4';
    line[80] = u'9';
    QTest::newRow("givens and typed digits") << kPuzzle << typed << line;
    QTest::newRow("typed digits, no problem set")
        << kEmptyBoard << typed << QString(2, u'.') + u'4' + QString(77, u'.') + u'9';
}

void TestClipboard::copyPutsBoardAsOneLine()
{
    QFETCH(QString, givens);
    QFETCH(QString, typed);
    QFETCH(QString, line);

    Type(givens);
    if (givens != kEmptyBoard)
        window->lockmenuClick();
    Type(typed);
    const BoardView before = View();

    MenuItem(window.get(), "CopyMenu")->trigger();

    QCOMPARE(QGuiApplication::clipboard()->text(), line);
    QCOMPARE(View(), before);
}

void TestClipboard::pasteAfterCopyRoundTrips()
{
    Type(kPuzzle);
    window->lockmenuClick();
    QString typed = kEmptyBoard;
    typed[2] = u'4';
    Type(typed);
    QString board = kPuzzle;
    board[2] = u'4';

    window->CopyMenuClick();
    window->unlockmenuClick();
    TForm1TestAccess::ClearAllCells(*window);
    QCOMPARE(Cells(), kEmptyBoard);
    window->PasteMenuClick();

    QCOMPARE(Cells(), board);
    QCOMPARE(ReadOnlyCells(), GivenMask(board));
    QCOMPARE(Digits(problem), board);
    QCOMPARE(Digits(grid), board);
}

QTEST_MAIN(TestClipboard)
#include "test_clipboard.moc"
