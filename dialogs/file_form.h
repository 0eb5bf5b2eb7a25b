#pragma once
// The puzzle list window: one line per record of the library, to open a
// puzzle, change its comment, delete it or move it up and down. Every edit
// is written to the file at once and the list is then rebuilt from the file.
// The lines form a table (number, givens, solutions, rating, symmetry,
// comment) that can be sorted by a column and filtered, as a view only: the
// library keeps its order, and moving is possible only while the lines
// stand in that order. Solutions and ratings are found beside the window's
// thread and kept in a file of their own beside the library, which is read
// beside it too: the list is shown at once, its facts as they come.
#include <QDialog>
#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <vector>

#include "duplicate_groups.h"
#include "puzzle_facts_cache.h"
#include "puzzle_line_model.h"
#include "puzzle_store.h"

class QAction;
class QFrame;
class QKeyEvent;
class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
class QProgressBar;
class QTableView;
class QMenu;
class QMenuBar;
class QPushButton;
class QHideEvent;
class QShowEvent;
class QStatusBar;
class QVBoxLayout;
class DuplicateSearch;
class LibraryFactsSearch;
class PuzzleLineFilter;

class TFileForm : public QDialog {
    Q_OBJECT
public:
    explicit TFileForm(QWidget* parent = nullptr);

    // The parts laid out in file_form.ui.
    QVBoxLayout* FormLayout = nullptr;
    QTableView* ListBox1 = nullptr;
    QFrame* Panel1 = nullptr;
    QPushButton* QButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* UpforwardButton = nullptr;
    QPushButton* DownforwardButton = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QAction* QMenu = nullptr;
    QAction* ChangeMenu = nullptr;
    QAction* DelMenu = nullptr;
    QAction* QPMenu = nullptr;
    QAction* changeQPMenu = nullptr;
    QAction* DelPMenu = nullptr;
    QAction* ImportMenu = nullptr;
    QAction* ExportMenu = nullptr;
    // Built here: the search for puzzles that are the same puzzle, and the
    // step to the next group found.
    QAction* DuplicatesMenu = nullptr;
    QAction* NextGroupMenu = nullptr;
    // Built here: the filter above the table, and the progress of the
    // solutions and ratings being found in the status bar.
    QLineEdit* FilterEdit = nullptr;         // comment text
    QDoubleSpinBox* MinRatingBox = nullptr;  // ER range
    QDoubleSpinBox* MaxRatingBox = nullptr;
    QCheckBox* UniqueOnlyBox = nullptr;      // only puzzles with one solution
    QProgressBar* FactsProgress = nullptr;

    using Column = ListColumn;

    // Menus built here (their items come from file_form.ui).
    QMenuBar* MainMenu1 = nullptr;
    ::QMenu* N1 = nullptr;
    QAction* N2 = nullptr;  // separators
    QAction* N3 = nullptr;
    QAction* N4 = nullptr;
    QAction* N6 = nullptr;
    ::QMenu* PopupMenu1 = nullptr;
    QAction* N5 = nullptr;
    QAction* N7 = nullptr;

    // The library; after each refresh line i of ListBox1 is record i.
    // ListBox1 holds no lines of its own: each is made from the store when
    // it is drawn.
    PuzzleStore Store;

    // The lines of ListBox1 as they stand since the last refresh.
    int LineCount() const;
    // Line i as the list shows it: the record's number, a space and its
    // whole comment field (padding and CR LF included).
    QString LineText(int i) const;
    // The lines shown, sorted and filtered, and the text of a column of
    // shown line i; the record a shown line stands for.
    int ShownLineCount() const;
    QString ShownText(int i, Column column) const;
    int RecordOfShownLine(int i) const;
    // Sorts the shown lines by `column` (-1: the library's order).
    void SortBy(int column, Qt::SortOrder order = Qt::AscendingOrder);
    // True when the lines stand in the library's order, unfiltered: only
    // then do ↑ and ↓ move a record.
    bool MovesAllowed() const;
    // The facts file beside the library, and whether solutions and ratings
    // are still being found.
    const PuzzleFactsCache& Facts() const { return FactsCache; }
    std::string FactsPath() const;
    bool FindingFacts() const;

    // The current line, -1 when none; and the line made current and the
    // only one selected (-1: none). Lines are records (the library's order).
    int CurrentLine() const;
    void SetCurrentLine(int i);

    // The refresh: the list rebuilt from the file. False when the file could
    // not be read.
    bool FormActivate();
    // The line chosen when the window closed with OK: the selected line, or
    // -1 when none is selected.
    int ChosenLine() const;
    void QMenuClick();
    void ChangeMenuClick();
    void DelMenuClick();
    void UpforwardButtonClick();
    void DownforwardButtonClick();
    void ListBox1DblClick();
    void QPMenuClick();
    void changeQPMenuClick();
    void DelPMenuClick();
    // Puzzle files in and out: every puzzle of a chosen file appended to the
    // library, or every record written to a chosen file.
    void ImportMenuClick();
    void ExportMenuClick();
    // Duplicates: the library searched beside the window's thread for
    // records that are the same puzzle (turned, reflected, rows, columns or
    // digits swapped); each group found is selected in turn, the first one
    // when the search ends and the next one at each 次のグループ (after
    // the last, the first again). Any change of the list forgets them.
    void DuplicatesMenuClick();
    void NextGroupMenuClick();
    // The groups of the last search that ended, as record indices; empty
    // when it found none or the list has changed since.
    const std::vector<DuplicateGroup>& DuplicateGroups() const { return Groups; }

    // Asks for the file to import from or export to; an empty name when the
    // user cancels. A file dialog unless a test puts its own answer here.
    enum class FileQuestion { Import, Export };
    std::function<QString(FileQuestion)> AskFileName;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MatchCurrentToSelection();
    void WriteAndRefresh(int lineToSelect);
    void Tell(const QString& text);
    void ShowDuplicates(const std::vector<DuplicateGroup>& groups);
    void SelectGroup(std::size_t group);
    void ForgetDuplicates();
    void BuildFilterBar();
    void ApplyFilter();
    void UpdateMoveButtons();
    void LoadFacts();
    void FindMissingFacts();
    void TakeFoundFacts();
    void SaveFacts();

    PuzzleLineModel* Lines = nullptr;
    PuzzleLineFilter* ShownLines = nullptr;
    LibraryFactsSearch* FactsSearch = nullptr;
    PuzzleFactsCache FactsCache;
    std::string FactsLoadedFor;  // the library whose facts file FactsCache holds
    bool FactsChanged = false;   // found since the file was written
    bool FactsLookPending = false;  // FindMissingFacts is to run once the lines are drawn
    QElapsedTimer FactsShown;    // since the table last took up the facts found
    DuplicateSearch* Duplicates = nullptr;
    std::vector<DuplicateGroup> Groups;
    std::size_t ShownGroup = 0;
};

extern TFileForm* FileForm;
