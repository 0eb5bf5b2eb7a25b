#pragma once
// The board window: 81 cells over nine box backgrounds, the help panel,
// the main menu, the pop-up menu and a status bar with the status panel at
// the left and the solution count at the right. Its commands are the
// board's rules (rules/, no Qt) run on what the window shows: each handler
// takes the window's state, applies a rule and shows the outcome. Searches
// run on a worker thread through the SearchRunner.
// Its parts keep their designer names as object names (Edit0 .. Edit80,
// Shape1 .. Shape9, lockmenu, PopupMenu2, StatusPanel ...).
#include <QMainWindow>
#include <QPointer>
#include <QSettings>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "board_window_state.h"
#include "generate_request.h"
#include "print_commands.h"
#include "next_hint.h"
#include "search_runner.h"
#include "wrong_digit_command.h"

class AllStepsWindow;
class BoardHistory;
class CandidateOverlay;
class ChainOverlay;
class ChainPanel;
class SolvingPathWindow;
struct StepWindowHost;
class PuzzleAnalysisDialog;
class QPushButton;
class QDialog;
class TCommentForm;
class PuzzleLibrary;
class QPrinter;
class QContextMenuEvent;
class QFrame;
class QLabel;
class QLineEdit;
class SolutionCountPanel;
namespace Ui {
class TForm1;
}

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // `settings` keeps the window's switches between runs; none: the
    // application's own settings.
    explicit TForm1(QWidget* parent = nullptr, std::unique_ptr<QSettings> settings = nullptr);
    ~TForm1() override;

    // The library that the save and open commands use; the program's shell
    // sets it. Without one both commands do nothing.
    void SetPuzzleLibrary(std::unique_ptr<PuzzleLibrary> library);
    // The dialogs of バージョン情報 and of the comment asked for on saving; the
    // program's shell hands them over. Without them both commands do nothing.
    void SetDialogs(QDialog* about, TCommentForm* comment);

    // The cells Edit0 .. Edit80, in index order.
    const std::array<QLineEdit*, 81>& Cells() const;

    int SelectedDigit = 0;  // last pop-up choice: 1..9, or 0 for blank

    QString StatusText() const;
    void SetStatusText(const QString& text);

    // The cells' own editing menu: the line edit's standard one in the
    // window's font, without the shortcut texts (Ctrl+Z, X, C, V and A typed
    // in a cell blank it and move on). The caller owns the menu.
    QMenu* CreateCellMenu(QLineEdit* cell) const;

    // The panel at the right of StatusBar1 that counts the board's fillings.
    SolutionCountPanel* CountPanel() const { return countPanel; }
    // Runs on the worker thread before the engine in every search of the
    // window (solve, hint, 誤りを探す): tests make the engine slow with it.
    void SetSearchSeam(std::function<void()> seam);

    // Prints the puzzles, or writes them to a PDF file, with the dialogs
    // shown over `over`; the list window's printing comes here too.
    void PrintSources(const std::vector<PrintSource>& sources, bool toPdf, QWidget* over);
    // The PDF file's name; a file dialog unless a test puts its own answer here.
    std::function<QString()> AskPdfFile;

protected:
    // Opens PopupMenu2 on a right-click anywhere but the cells.
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Takes the activation back from PopupMenu2 once it is closed.
    void changeEvent(QEvent* event) override;

public slots:
    // The menu commands that act on the board; the list window's open
    // command sets its puzzle through the first two.
    void lockmenuClick();
    void unlockmenuClick();
    void Clear1Click();
    void ResolvemenuClick();
    void RecoveryMenuClick();
    void hintPMenuClick();
    void SaveMenuClick();
    void QTableMenuClick();
    void PasteMenuClick();
    void CopyMenuClick();
    void FindWrongMenuClick();
    void NextStepMenuClick();
    void CheckCandidatesMenuClick();
    void SolvingPathMenuClick();
    void AllStepsMenuClick();

private:
    // The cells' key handling reaches the entry routines below; tests reach
    // the cell routines through their own accessor.
    friend class CellEntryFilter;
    friend class TForm1TestAccess;

    void about1Click();
    void Exit1Click();
    void GenerateMenuClick();
    void PrintMenuClick();
    void PdfMenuClick();
    void PageSetupMenuClick();
    void AnalysisMenuClick();
    void ApplyHintClick();
    void CloseHintClick();

    // The window of the last "問題の分析", while it exists.
    PuzzleAnalysisDialog* AnalysisDialog() const;
    // The puzzle "問題の分析" looks at: the givens when a problem is set,
    // else every digit on the board.
    std::array<std::int32_t, 81> AnalysedPuzzle() const;
    // Candidates: the digits each empty cell may still take, shown while
    // 候補を表示 is checked; Ctrl+1 .. Ctrl+9 strike or restore one in the
    // focused cell.
    void ToggleCandidate(int digit);
    const std::array<std::uint16_t, 81>& StruckCandidates() const { return removedCandidates; }
    // 次の一手: the level (1..3) of the hint shown, 0 when none is.
    int HintLevel() const { return shownHint && !shownHint->isCheck ? shownHint->level : 0; }

    // A cell's board index comes from its tab order alone (TabOrder - 1).
    static int TabOrder(const QLineEdit* cell);

    // Installs the key handling on the 81 cells (the constructor calls it).
    void SetUpCellEntry();
    // True when the cell holds the keyboard focus; for a command chosen from
    // PopupMenu2, when it held the focus as the menu opened.
    bool CellHasFocus(const QLineEdit* cell) const;

    // Gives the cell an accessible name that says where it is and whether it
    // is a given ("3行5列", "3行5列 問題"), for screen readers.
    void DescribeCell(QLineEdit* cell);

    // Cell binding
    int ReadCell(QLineEdit* cell);
    void ReadAllCells();
    void ShowCell(QLineEdit* cell);
    void ShowAllCells();
    void ClearAllCells();

    // Keyboard entry, the shared routines of the 81 cells. Key-down codes are
    // the Windows virtual-key codes (8, 37..40); the neighbours and the next
    // cell follow from the cell. CellKeyDown returns whether the focus moved.
    bool CellKeyDown(QLineEdit* cell, int key);
    // The cell's text becomes what the typed character leaves in it.
    void CellKeyPress(QLineEdit* cell, char key);
    // The cell's own editing (paste, drop, delete) changed its text: the cell
    // keeps one character and grid takes its value.
    void CellEdited(QLineEdit* cell);
    void CheckCompletion();

    // Pop-up entry: every digit item and 空白 set SelectedDigit and run this.
    void ApplyDigitToAllCells();

    // Problem setting
    void LockCell(QLineEdit* cell);

    // Hint
    void HintAllCells();

    // What the window shows, as the rules see it. The focused cell is the one
    // that held the focus as PopupMenu2 opened while the menu is open.
    rules::BoardWindowState CurrentState() const;
    // Makes the window show `state`: the cells' texts and kinds, the menu
    // items that follow the set state, the status text and the focus.
    void Show(const rules::BoardWindowState& state);
    static void Play(rules::BoardSound sound);
    void ShowHint(int cell);
    // After every change of grid: the count starts afresh, the marks go.
    void BoardChanged();
    // `search` with the seam before it, for the SearchRunner.
    std::function<void()> WithSeam(std::function<void()> search) const;
    // The 編集 menu's undo and redo over the board's history.
    void SetUpEditMenu();
    // New puzzles: one set on the board, or several into the library.
    void GenerateOntoBoard(const GenerateRequest& request);
    void GenerateIntoLibrary(const GenerateRequest& request);
    void ShowGenerationGaveUp(int tries, qint64 milliseconds);
    PrintSource BoardPrintSource() const;
    // The printer of the window, kept for its page setup.
    QPrinter& Printer();
    // The candidates' menu items, overlays and the hint panel.
    void SetUpCandidates();
    // Redraws the candidates and the hint's marks; drops a hint or check
    // made for another board.
    void RefreshCandidates();
    // Shows the hint or check in shownHint at its level.
    void PresentHint();
    void DropHint();
    // The 解き方 and すべての手 windows: their menu items, and what they ask
    // of the board (step_windows_command.cpp).
    void SetUpStepWindows();
    StepWindowHost StepHost();
    // Shows `step` as the whole step of 次の一手, for the board as it stands.
    void ShowStepOnBoard(const logic::Step& step);
    // Makes `steps` on the board as one undoable step.
    void ApplySteps(const std::vector<logic::Step>& steps);

    std::unique_ptr<Ui::TForm1> ui;
    // Components built in code (the rest come from form1.ui).
    std::array<QLineEdit*, 81> Edit{};  // Edit0 .. Edit80
    std::array<QFrame*, 9> Shape{};     // Shape1 .. Shape9 are Shape[0] .. Shape[8]
    QLabel* StatusPanel = nullptr;      // panel 0 of StatusBar1
    QMenu* PopupMenu2 = nullptr;
    QAction* hintmenu = nullptr;  // separator
    QAction* Hint1 = nullptr;
    QAction* FindWrongMenu = nullptr;  // 誤りを探す

    QLineEdit* cellFocusedAtPopup = nullptr;  // set while PopupMenu2 is open
    std::unique_ptr<PuzzleLibrary> library;
    QDialog* aboutDialog = nullptr;
    TCommentForm* commentDialog = nullptr;

    std::unique_ptr<QSettings> settings;
    SolutionCountPanel* countPanel = nullptr;
    QAction* ShowCountMenu = nullptr;  // 解の数を表示, in the 解答 menu
    QAction* GenerateMenu = nullptr;   // 新しい問題を作る..., in the ファイル menu
    std::shared_ptr<QPrinter> printer;  // made at the first print or page setup
    QAction* AnalysisMenu = nullptr;   // 問題の分析, in the 解答 menu
    QPointer<PuzzleAnalysisDialog> analysisDialog;
    std::optional<std::array<std::int32_t, 81>> countedBoard;  // the board last handed to the panel
    WrongDigitMarks marks;
    std::function<void()> searchSeam;
    std::array<std::uint16_t, 81> removedCandidates{};  // struck by the person, per cell
    std::array<CandidateOverlay*, 81> overlays{};
    QAction* ShowCandidatesMenu = nullptr;  // 候補を表示, in the 解答 menu
    QMenu* CandidateMenu = nullptr;         // 候補を消す・戻す, in PopupMenu2
    QAction* NextStepMenu = nullptr;        // 次の一手
    QAction* CheckCandidatesMenu = nullptr; // 候補を確かめる
    QFrame* HintPanel = nullptr;            // over the help panel, beside the board
    QLabel* HintPanelText = nullptr;
    QPushButton* HintApplyButton = nullptr;
    QPushButton* HintFindWrongButton = nullptr;
    // The hint (or candidate check) shown, with the board it was made for.
    struct ShownHint {
        rules::BoardCells board{};
        rules::RemovedCandidates removed{};
        bool isCheck = false;
        rules::NextHint hint;
        int level = 0;
        rules::CandidateCheck check;
    };
    std::optional<ShownHint> shownHint;
    ChainOverlay* chainOverlay = nullptr;  // the whole step's chain over the cells
    ChainPanel* chainPanel = nullptr;      // in HintPanel: its notation and inner chains
    QAction* SolvingPathMenu = nullptr;    // 解き方
    QAction* AllStepsMenu = nullptr;       // すべての手
    QPointer<SolvingPathWindow> solvingPathWindow;
    QPointer<AllStepsWindow> allStepsWindow;
    BoardHistory* history = nullptr;  // every change of the board, one step per command
    SearchRunner searchRunner{this};  // last: a running search ends before the rest goes
};

extern TForm1* Form1;
