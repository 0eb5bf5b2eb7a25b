/*
 * The puzzle library window: a table of the stored records, kept by a model (Lines) and shown
 * through a sorting and filtering proxy (ShownLines). Its commands choose a record, edit its
 * comment, delete, move, import, export and look for duplicates. Every change goes through Store
 * and is written by WriteAndRefresh, after which FormActivate reads the library and the facts
 * cache again. Beside the window, DuplicateSearch looks for groups, which are forgotten at every
 * reread or hide, and LibraryFactsSearch finds solutions and ratings, which are merged into
 * FactsCache and saved.
 */
#include "file_form.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTableView>
#include <QFile>
#include <QFileDialog>
#include <QHideEvent>
#include <QItemSelection>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QShowEvent>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "code_page_932.h"
#include "comment_form.h"
#include "duplicate_search.h"
#include "library_facts_search.h"
#include "library_transfer_text.h"
#include "message_box.h"
#include "program_font.h"
#include "puzzle_line_filter.h"
#include "ui_file_form.h"

TFileForm* FileForm = nullptr;

namespace {

const QString kCaption = QStringLiteral("Morvasta solver");
const QString kReadFailed = QStringLiteral("sudoku.db を読み込めませんでした");
const QString kWriteFailed = QStringLiteral("sudoku.db に書き込めませんでした");
const QString kChangedElsewhere = QStringLiteral("sudoku.db がほかで変更されていたため、一覧を読み直しました");
const QString kSearchingDuplicates = QStringLiteral("重複を探しています…");
const QString kNoDuplicates = QStringLiteral("重複する問題はありません");
// Shown as the tool tip of both move buttons while MovesAllowed is false.
const QString kMovesNeedStoredOrder =
    QStringLiteral("並べ替えや絞り込みの表示中は移動できません (番号の見出しで元の順に戻ります)");

// "重複 2/5 組目: 3 問 (4, 17, 230)": the group shown, of how many, and its
// records' numbers as the list shows them.
QString GroupText(std::size_t group, const std::vector<DuplicateGroup>& groups)
{
    // Record indexes start at 0 and the list numbers from 1, so record 3 is shown as 4.
    QStringList numbers;
    for (std::size_t record : groups[group])
        numbers << QString::number(record + 1);
    return QStringLiteral("重複 %1/%2 組目: %3 問 (%4)")
        .arg(group + 1)
        .arg(groups.size())
        .arg(groups[group].size())
        .arg(numbers.join(QStringLiteral(", ")));
}

// The file dialog of an import or export, with Japanese texts.
QString AskWithFileDialog(QWidget* parent, TFileForm::FileQuestion question)
{
    const bool import = question == TFileForm::FileQuestion::Import;
    QFileDialog dialog(parent, import ? QStringLiteral("問題の取り込み") : QStringLiteral("問題の書き出し"));
    // Qt's own dialog, so that every text is ours.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFont(ProgramFont(12));  // a dialog of its own takes no font from its parent
    dialog.setAcceptMode(import ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(import ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(import ? QStringList{QStringLiteral("問題ファイル (*.txt *.sdm *.sdk *.ss)"),
                                               QStringLiteral("すべてのファイル (*)")}
                                 : QStringList{QStringLiteral("テキストファイル (*.txt)")});
    // Only on export does a name typed without an extension get ".txt".
    if (!import)
        dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("場所:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("ファイル名:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("ファイルの種類:"));
    dialog.setLabelText(QFileDialog::Accept, import ? QStringLiteral("開く") : QStringLiteral("保存"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("キャンセル"));
    // A cancelled dialog, or one with no file chosen, gives the empty string; the callers take
    // that as "do nothing".
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

// A file name as the library's file functions take it.
std::filesystem::path PathOf(const QString& file)
{
#ifdef _WIN32
    // On Windows the wide string keeps names outside ASCII; elsewhere QFile::encodeName gives the
    // bytes in the file system's encoding.
    return std::filesystem::path(file.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(file).toStdString());
#endif
}

// A line holds the whole comment field, CR LF included; it is drawn on one
// line of 12 pixels, with no glyph for the line break.
class OneLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Line breaks are removed, not replaced, so "ab\r\ncd" shows as "abcd".
    QString displayText(const QVariant& value, const QLocale& locale) const override
    {
        QString text = QStyledItemDelegate::displayText(value, locale);
        text.remove(QLatin1Char('\r'));
        text.remove(QLatin1Char('\n'));
        text.remove(QChar::LineSeparator);
        return text;
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Matches the vertical header's fixed section size of 12 set in the constructor.
        size.setHeight(12);
        return size;
    }
};

}  // namespace

TFileForm::TFileForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
{
    // The designed parts are copied out of the generated Ui object, which goes out of scope; the
    // widgets themselves belong to this dialog.
    Ui::TFileForm designed;
    designed.setupUi(this);
    FormLayout = designed.FormLayout;
    ListBox1 = designed.ListBox1;
    Panel1 = designed.Panel1;
    QButton = designed.QButton;
    CancelButton = designed.CancelButton;
    UpforwardButton = designed.UpforwardButton;
    DownforwardButton = designed.DownforwardButton;
    StatusBar1 = designed.StatusBar1;
    QMenu = designed.QMenu;
    ChangeMenu = designed.ChangeMenu;
    DelMenu = designed.DelMenu;
    QPMenu = designed.QPMenu;
    changeQPMenu = designed.changeQPMenu;
    DelPMenu = designed.DelPMenu;
    ImportMenu = designed.ImportMenu;
    ExportMenu = designed.ExportMenu;
    setFont(ProgramFont(12));
    // Lines reads Store and FactsCache, and ShownLines sorts and filters Lines. The table shows
    // only ShownLines, so a view row must be mapped to its record before any call to Store.
    Lines = new PuzzleLineModel(Store, FactsCache, this);
    ShownLines = new PuzzleLineFilter(Lines, this);
    ListBox1->setModel(ShownLines);
    ListBox1->setItemDelegate(new OneLineDelegate(ListBox1));
    ListBox1->verticalHeader()->hide();
    ListBox1->verticalHeader()->setMinimumSectionSize(12);
    ListBox1->verticalHeader()->setDefaultSectionSize(12);
    ListBox1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ListBox1->setWordWrap(false);
    QHeaderView* header = ListBox1->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(true);
    // With a clearable indicator set to -1, the table starts in stored order and the header can go
    // back to no sort, which MovesAllowed needs.
    header->setSortIndicatorClearable(true);
    header->setSortIndicator(-1, Qt::AscendingOrder);
    for (const auto& [column, width] : {std::pair{NumberColumn, 52}, std::pair{GivensColumn, 40},
                                        std::pair{SolutionsColumn, 40}, std::pair{RatingColumn, 56},
                                        std::pair{SymmetryColumn, 64}})
        header->resizeSection(column, width);
    // The indicator is set first, because enabling sorting sorts at once by the indicator's
    // column.
    ListBox1->setSortingEnabled(true);
    // Sorting, or going back to no sort, changes MovesAllowed, so the move buttons follow every
    // change of the indicator.
    connect(header, &QHeaderView::sortIndicatorChanged, this, [this] { UpdateMoveButtons(); });

    MainMenu1 = new QMenuBar(this);
    N1 = MainMenu1->addMenu(QStringLiteral("メニュー(&M)"));
    N1->addAction(QMenu);
    N2 = N1->addSeparator();
    N1->addAction(ChangeMenu);
    N3 = N1->addSeparator();
    N1->addAction(DelMenu);
    N4 = N1->addSeparator();
    N1->addAction(ImportMenu);
    N1->addAction(ExportMenu);
    N6 = N1->addSeparator();
    DuplicatesMenu = N1->addAction(QStringLiteral("重複を探す"));
    DuplicatesMenu->setObjectName(QStringLiteral("DuplicatesMenu"));
    NextGroupMenu = N1->addAction(QStringLiteral("次のグループ"));
    NextGroupMenu->setObjectName(QStringLiteral("NextGroupMenu"));
    // Off until a search finds more than one group (see ShowDuplicates).
    NextGroupMenu->setEnabled(false);
    BuildFilterBar();
    FormLayout->setMenuBar(MainMenu1);
    // The list and the panels keep their size; the menu bar comes on top.
    resize(width(), height() + MainMenu1->sizeHint().height());

    // `::QMenu` names the Qt class, since inside this class the member QMenu (an action) hides it.
    PopupMenu1 = new ::QMenu(this);
    PopupMenu1->addAction(QPMenu);
    N5 = PopupMenu1->addSeparator();
    PopupMenu1->addAction(changeQPMenu);
    N7 = PopupMenu1->addSeparator();
    PopupMenu1->addAction(DelPMenu);
    // Menus open as windows of their own and do not take the window's font.
    N1->setFont(font());
    PopupMenu1->setFont(font());
    connect(ListBox1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu1->popup(ListBox1->viewport()->mapToGlobal(pos)); });

    connect(QMenu, &QAction::triggered, this, &TFileForm::QMenuClick);
    connect(ChangeMenu, &QAction::triggered, this, &TFileForm::ChangeMenuClick);
    connect(DelMenu, &QAction::triggered, this, &TFileForm::DelMenuClick);
    connect(ImportMenu, &QAction::triggered, this, &TFileForm::ImportMenuClick);
    connect(ExportMenu, &QAction::triggered, this, &TFileForm::ExportMenuClick);
    connect(DuplicatesMenu, &QAction::triggered, this, &TFileForm::DuplicatesMenuClick);
    connect(NextGroupMenu, &QAction::triggered, this, &TFileForm::NextGroupMenuClick);
    FactsSearch = new LibraryFactsSearch(this);
    FactsProgress = new QProgressBar(StatusBar1);
    FactsProgress->setObjectName(QStringLiteral("FactsProgress"));
    FactsProgress->setMaximumHeight(14);
    FactsProgress->setMaximumWidth(160);
    FactsProgress->setFormat(QStringLiteral("解と難易度 %p%"));
    FactsProgress->hide();
    StatusBar1->addPermanentWidget(FactsProgress);
    // Each progress report also takes up the facts found so far, so the table fills in while the
    // search runs.
    connect(FactsSearch, &LibraryFactsSearch::Progress, this, [this](int done, int total) {
        FactsProgress->setMaximum(total);
        FactsProgress->setValue(done);
        TakeFoundFacts();
    });
    // The last found facts are taken up, the table is told, and the cache is saved before the
    // progress bar goes.
    connect(FactsSearch, &LibraryFactsSearch::Finished, this, [this] {
        TakeFoundFacts();
        Lines->FactsChanged();
        SaveFacts();
        FactsProgress->hide();
        // Records added meanwhile (an import) are looked at in turn.
        FindMissingFacts();
    });
    Duplicates = new DuplicateSearch(this);
    connect(Duplicates, &DuplicateSearch::Finished, this, &TFileForm::ShowDuplicates);
    // A function object rather than a direct call, so the file question can be answered without a
    // dialog by replacing it.
    AskFileName = [this](FileQuestion question) { return AskWithFileDialog(this, question); };
    connect(QPMenu, &QAction::triggered, this, &TFileForm::QPMenuClick);
    connect(changeQPMenu, &QAction::triggered, this, &TFileForm::changeQPMenuClick);
    connect(DelPMenu, &QAction::triggered, this, &TFileForm::DelPMenuClick);
    connect(UpforwardButton, &QPushButton::clicked, this, &TFileForm::UpforwardButtonClick);
    connect(DownforwardButton, &QPushButton::clicked, this, &TFileForm::DownforwardButtonClick);
    // The viewport receives the mouse events and the table receives the keys; both kinds reach
    // eventFilter.
    ListBox1->viewport()->installEventFilter(this);
    ListBox1->installEventFilter(this);

    // The list view makes a line current without selecting it (on focus, on
    // Ctrl+click); callers take the current line as the chosen one.
    auto match = [this] { QTimer::singleShot(0, this, &TFileForm::MatchCurrentToSelection); };
    // Deferred with a zero timer, so it runs only after the signal's other handlers and the view's
    // own update of current and selection are done.
    connect(ListBox1->selectionModel(), &QItemSelectionModel::currentChanged, this, match);
    connect(ListBox1->selectionModel(), &QItemSelectionModel::selectionChanged, this, match);
}

bool TFileForm::FormActivate()
{
    // The records may have moved: groups found before no longer fit.
    ForgetDuplicates();
    // Store and cache change only between BeginRefresh and EndRefresh, so the model is told before
    // and after the reread.
    Lines->BeginRefresh();
    // The read result is handed back; FormActivate shows no message, and each caller reports a
    // failed read itself.
    const bool read = Store.LoadPuzzleFile();
    // Does nothing when the facts already belong to this library path.
    LoadFacts();
    Lines->EndRefresh();
    UpdateMoveButtons();
    // Once the window has drawn the lines: finding what is missing looks
    // at every record.
    if (isVisible()) {
        // Set before the timer, so FindingFacts reports true in the gap before FindMissingFacts
        // runs.
        FactsLookPending = true;
        QTimer::singleShot(0, this, &TFileForm::FindMissingFacts);
    }
    return read;
}

int TFileForm::LineCount() const
{
    return Lines->rowCount();
}

QString TFileForm::LineText(int i) const
{
    return Lines->LineText(i);
}

int TFileForm::ShownLineCount() const
{
    return ShownLines->rowCount();
}

// `i` is a view row, counted after sorting and filtering.
QString TFileForm::ShownText(int i, Column column) const
{
    return ShownLines->index(i, column).data(Qt::DisplayRole).toString();
}

// Maps view row `i` to its record index in Store.
int TFileForm::RecordOfShownLine(int i) const
{
    return ShownLines->mapToSource(ShownLines->index(i, 0)).row();
}

// With sorting enabled, setting the indicator sorts the table and fires sortIndicatorChanged,
// which updates the move buttons.
void TFileForm::SortBy(int column, Qt::SortOrder order)
{
    ListBox1->horizontalHeader()->setSortIndicator(column, order);
}

bool TFileForm::MovesAllowed() const
{
    // A move swaps neighbouring records in Store. Only with no sort and no filter are the view's
    // neighbours the store's neighbours too.
    return ShownLines->InStoredOrder() && !ShownLines->Filter().Active();
}

std::string TFileForm::FactsPath() const
{
    return FactsCachePath(Store.Path());
}

bool TFileForm::FindingFacts() const
{
    return FactsLookPending || FactsSearch->Running();
}

int TFileForm::CurrentLine() const
{
    // An invalid current index maps to row -1, which the callers here treat as no line.
    return ShownLines->mapToSource(ListBox1->currentIndex()).row();
}

void TFileForm::SetCurrentLine(int i)
{
    // Takes a record index, maps it into the view and selects that whole row; a record hidden by
    // the filter maps to an invalid index.
    ListBox1->selectionModel()->setCurrentIndex(ShownLines->mapFromSource(Lines->index(i, 0)),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int TFileForm::ChosenLine() const
{
    const QModelIndexList selected = ListBox1->selectionModel()->selectedRows();
    // The first selected row, as a record; with a whole duplicate group selected, this is the
    // first row in selection order.
    return selected.isEmpty() ? -1 : ShownLines->mapToSource(selected.first()).row();
}

// Choosing a record only accepts the dialog; the chosen line is read from the list afterwards.
void TFileForm::QMenuClick()
{
    accept();
}

void TFileForm::ChangeMenuClick()
{
    const int i = CurrentLine();
    // The row is checked against the comment list, so that -1 or a stale row never reaches Store.
    if (i < 0 || i >= static_cast<int>(Store.CommentList().size()))
        return;
    // Passed as the stored bytes: when the text is left alone, CommentBytes returns these same
    // bytes.
    CommentForm->SetCommentBytes(Store.CommentList()[i]);
    if (CommentForm->exec() != QDialog::Accepted)
        return;
    Store.ReplaceComment(i, CommentForm->CommentBytes());
    // -1 asks for no particular line to be made current after the reread.
    WriteAndRefresh(-1);
}

void TFileForm::DelMenuClick()
{
    const int i = CurrentLine();
    if (i < 0 || i >= static_cast<int>(Store.PuzzleList().size()))
        return;
    if (AppMessageBox(this, QStringLiteral("削除してもよいですか?"), kCaption, MessageButtons::OkCancel) !=
        MessageAnswer::Ok)
        return;
    Store.Remove(i);
    WriteAndRefresh(-1);
}

void TFileForm::UpforwardButtonClick()
{
    if (!MovesAllowed())
        return;
    const int i = CurrentLine();
    // `i >= 1`: the first record cannot move up.
    if (i < 1 || i >= static_cast<int>(Store.PuzzleList().size()))
        return;
    Store.Swap(i, i - 1);
    // The moved record is made current again at its new place, so repeated clicks keep moving the
    // same record.
    WriteAndRefresh(i - 1);
}

void TFileForm::DownforwardButtonClick()
{
    if (!MovesAllowed())
        return;
    const int i = CurrentLine();
    // The record needs a successor in both the list and Store; with 5 records, `i = 4` stops here.
    if (i < 0 || i >= LineCount() - 1 || i + 1 >= static_cast<int>(Store.PuzzleList().size()))
        return;
    Store.Swap(i, i + 1);
    WriteAndRefresh(i + 1);
}

void TFileForm::ListBox1DblClick()
{
    accept();
}

void TFileForm::QPMenuClick()
{
    accept();
}

void TFileForm::changeQPMenuClick()
{
    ChangeMenuClick();
}

void TFileForm::DelPMenuClick()
{
    DelMenuClick();
}

void TFileForm::ImportMenuClick()
{
    const QString file = AskFileName(FileQuestion::Import);
    if (file.isEmpty())
        return;
    const ImportResult result = ImportPuzzleFile(Store, PathOf(file));
    // The import worked on Store directly; FormActivate reads the library again so the list shows
    // what it added.
    const bool read = FormActivate();
    Tell(QString::fromUtf8(ImportMessage(result)));
    // An import that could not read the library, or found it busy, has said so already.
    if (!read && result.status != ImportResult::Status::LibraryUnreadable
        && result.status != ImportResult::Status::LibraryBusy)
        Tell(kReadFailed);
}

void TFileForm::ExportMenuClick()
{
    const QString file = AskFileName(FileQuestion::Export);
    if (file.isEmpty())
        return;
    const ExportResult result = ExportLibrary(Store, PathOf(file));
    // The export read the library afresh: the list shows what it wrote.
    const bool read = FormActivate();
    Tell(QString::fromUtf8(ExportMessage(result)));
    // A failed reread is reported after the export's own message, unless that message already said
    // the library could not be read or was busy.
    if (!read && result.status != ExportResult::Status::LibraryUnreadable
        && result.status != ExportResult::Status::LibraryBusy)
        Tell(kReadFailed);
}

void TFileForm::DuplicatesMenuClick()
{
    // Earlier groups and any running search are dropped first, so the status line and the
    // next-group command start afresh.
    ForgetDuplicates();
    StatusBar1->showMessage(kSearchingDuplicates);
    // The search gets its own copy of the puzzles, so later edits through Store do not reach it.
    Duplicates->Start(Store.PuzzleList().ToVector());
}

void TFileForm::NextGroupMenuClick()
{
    if (Groups.empty())
        return;
    // Wraps around: with 3 groups, group 0 follows group 2.
    SelectGroup((ShownGroup + 1) % Groups.size());
}

void TFileForm::ShowDuplicates(const std::vector<DuplicateGroup>& groups)
{
    Groups = groups;
    if (Groups.empty()) {
        StatusBar1->showMessage(kNoDuplicates);
        return;
    }
    // A single group has no "next", so the command stays off.
    NextGroupMenu->setEnabled(Groups.size() > 1);
    SelectGroup(0);
}

void TFileForm::SelectGroup(std::size_t group)
{
    ShownGroup = group;
    QItemSelection lines;
    for (std::size_t record : Groups[group]) {
        const QModelIndex line = ShownLines->mapFromSource(Lines->index(static_cast<int>(record), 0));
        // Records hidden by the filter give invalid indexes and are left out of the selection.
        if (line.isValid())
            lines.select(line, line);
    }
    QItemSelectionModel* selection = ListBox1->selectionModel();
    selection->select(lines, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const QModelIndex first = ShownLines->mapFromSource(Lines->index(static_cast<int>(Groups[group].front()), 0));
    // The group's first record becomes current without changing the selection (NoUpdate), and the
    // view scrolls to it.
    selection->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    ListBox1->scrollTo(first);
    StatusBar1->showMessage(GroupText(group, Groups));
}

void TFileForm::ForgetDuplicates()
{
    // Stop waits for the search thread, so no Finished of the old search arrives afterwards.
    Duplicates->Stop();
    Groups.clear();
    ShownGroup = 0;
    NextGroupMenu->setEnabled(false);
    StatusBar1->clearMessage();
}

void TFileForm::hideEvent(QHideEvent* event)
{
    // Nobody is left to see the answer.
    if (!event->spontaneous()) {
        ForgetDuplicates();
        FactsSearch->Stop();
        FactsProgress->hide();
        // The facts found so far are saved, because the search stops with the window.
        SaveFacts();
    }
    QDialog::hideEvent(event);
}

void TFileForm::showEvent(QShowEvent* event)
{
    // Only shows made by the program read the library again; shows from the window system, such as
    // restoring from minimised, do not.
    if (!event->spontaneous()) {
        const bool read = FormActivate();
        FactsLookPending = true;
        // Runs after the window is drawn; a second call while the search is running returns at
        // once.
        QTimer::singleShot(0, this, &TFileForm::FindMissingFacts);
        QButton->setFocus();  // first in the tab order, wherever the focus was left
        // Told once the window is on screen, not in the middle of showing it.
        if (!read)
            QTimer::singleShot(0, this, [this] { Tell(kReadFailed); });
    }
    QDialog::showEvent(event);
}

void TFileForm::keyPressEvent(QKeyEvent* event)
{
    // Esc is bound to no button: the window stays open.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

bool TFileForm::eventFilter(QObject* watched, QEvent* event)
{
    // Home and End go to the first and last line, as in a list, not to the
    // first and last column of the table.
    if (watched == ListBox1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only plain Home and End with lines to go to; with a modifier, or an empty list, the
        // table's own handling applies.
        if ((key->key() == Qt::Key_Home || key->key() == Qt::Key_End) && key->modifiers() == Qt::NoModifier &&
            ShownLines->rowCount() > 0) {
            const int row = key->key() == Qt::Key_Home ? 0 : ShownLines->rowCount() - 1;
            // The current column is kept; with no current index `column()` is -1, hence the max
            // with 0.
            const QModelIndex line = ShownLines->index(row, std::max(0, ListBox1->currentIndex().column()));
            ListBox1->selectionModel()->setCurrentIndex(
                line, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            ListBox1->scrollTo(line);
            return true;
        }
    }
    // A double click anywhere in the list chooses, on a line or not.
    if (watched == ListBox1->viewport() && event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        ListBox1DblClick();
    // A double click is not consumed: after choosing, the event still goes on to the view.
    return QDialog::eventFilter(watched, event);
}

void TFileForm::MatchCurrentToSelection()
{
    // Keeps the current index on the first selected row and clears it when nothing is selected, so
    // CurrentLine names only a line the user selected.
    QItemSelectionModel* selection = ListBox1->selectionModel();
    const QModelIndexList selected = selection->selectedRows();
    if (selected.isEmpty()) {
        if (selection->currentIndex().isValid())
            selection->clearCurrentIndex();
    } else if (selection->currentIndex() != selected.first()) {
        selection->setCurrentIndex(selected.first(), QItemSelectionModel::NoUpdate);
    }
}

void TFileForm::WriteAndRefresh(int lineToSelect)
{
    const bool written = Store.WritePuzzleFile();
    // Another copy of the program changed the library since it was listed:
    // nothing was written, and the list shows that copy's library now.
    const bool changedElsewhere = Store.LastWriteOutcome() == WriteOutcome::ChangedElsewhere;
    // The library is read again even after a failed write, so the list shows the library as it
    // stands now.
    const bool read = FormActivate();
    // After a change elsewhere the records are those of the other copy, and `lineToSelect` no
    // longer names the moved record.
    if (lineToSelect >= 0 && !changedElsewhere)
        SetCurrentLine(lineToSelect);
    // At most one write message is shown, then the read failure if the reread also failed.
    if (changedElsewhere)
        Tell(kChangedElsewhere);
    else if (!written)
        Tell(kWriteFailed);
    if (!read)
        Tell(kReadFailed);
}

void TFileForm::Tell(const QString& text)
{
    AppMessageBox(this, text, kCaption, MessageButtons::Ok);
}

void TFileForm::BuildFilterBar()
{
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("FilterBar"));
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(4);
    FilterEdit = new QLineEdit(bar);
    FilterEdit->setObjectName(QStringLiteral("FilterEdit"));
    FilterEdit->setPlaceholderText(QStringLiteral("コメントで絞り込み"));
    FilterEdit->setClearButtonEnabled(true);
    const auto ratingBox = [bar](const char* name, double value) {
        auto* box = new QDoubleSpinBox(bar);
        box->setObjectName(QString::fromLatin1(name));
        box->setDecimals(1);
        // Ratings from 0.0 to 12.0 in steps of 0.1; ApplyFilter turns them into whole tenths.
        box->setRange(0.0, 12.0);
        box->setSingleStep(0.1);
        box->setValue(value);
        return box;
    };
    MinRatingBox = ratingBox("MinRatingBox", 0.0);
    MaxRatingBox = ratingBox("MaxRatingBox", 12.0);
    UniqueOnlyBox = new QCheckBox(QStringLiteral("解が1つのみ"), bar);
    UniqueOnlyBox->setObjectName(QStringLiteral("UniqueOnlyBox"));
    layout->addWidget(FilterEdit, 1);
    layout->addWidget(new QLabel(QStringLiteral("難易度"), bar));
    layout->addWidget(MinRatingBox);
    layout->addWidget(new QLabel(QStringLiteral("〜"), bar));
    layout->addWidget(MaxRatingBox);
    layout->addWidget(UniqueOnlyBox);
    // Below the table, above the buttons: the table starts right under the menu bar.
    FormLayout->insertWidget(FormLayout->indexOf(ListBox1) + 1, bar);
    // After the list in the tab order: the buttons and the list come first.
    setTabOrder(ListBox1, FilterEdit);
    setTabOrder(FilterEdit, MinRatingBox);
    setTabOrder(MinRatingBox, MaxRatingBox);
    setTabOrder(MaxRatingBox, UniqueOnlyBox);
    connect(FilterEdit, &QLineEdit::textChanged, this, &TFileForm::ApplyFilter);
    connect(MinRatingBox, &QDoubleSpinBox::valueChanged, this, &TFileForm::ApplyFilter);
    connect(MaxRatingBox, &QDoubleSpinBox::valueChanged, this, &TFileForm::ApplyFilter);
    connect(UniqueOnlyBox, &QCheckBox::toggled, this, &TFileForm::ApplyFilter);
}

void TFileForm::ApplyFilter()
{
    LineFilter filter;
    filter.text = FilterEdit->text();
    // Rounded to tenths: 3.7 gives 37.0, plus 0.5 is 37.5, cut to 37. Without the 0.5, a value
    // held as 36.999… would become 36.
    filter.minRating = static_cast<int>(MinRatingBox->value() * 10 + 0.5);
    filter.maxRating = static_cast<int>(MaxRatingBox->value() * 10 + 0.5);
    filter.uniqueOnly = UniqueOnlyBox->isChecked();
    ShownLines->SetFilter(filter);
    // A filter changes MovesAllowed, so the move buttons are updated with it.
    UpdateMoveButtons();
}

void TFileForm::UpdateMoveButtons()
{
    const bool allowed = MovesAllowed();
    for (QPushButton* button : {UpforwardButton, DownforwardButton}) {
        button->setEnabled(allowed);
        button->setToolTip(allowed ? QString() : kMovesNeedStoredOrder);
    }
}

void TFileForm::LoadFacts()
{
    // Loaded once per library path; a reread of the same library keeps both the cache and a
    // running search.
    if (FactsLoadedFor == Store.Path())
        return;
    // The search over the old library's puzzles is stopped before the cache is replaced.
    FactsSearch->Stop();
    FactsLoadedFor = Store.Path();
    // A damaged file or one of other ratings is written anew once found.
    FactsChanged = FactsCache.Load(FactsPath(), LibraryFactsSearch::kRaterVersion) !=
                   PuzzleFactsCache::LoadOutcome::Loaded;
}

void TFileForm::FindMissingFacts()
{
    // Cleared first: whatever happens below, the deferred look is over.
    FactsLookPending = false;
    // A running search is not restarted, since its Finished handler calls this again for records
    // added meanwhile. A hidden window starts nothing.
    if (FactsSearch->Running() || !isVisible())
        return;
    std::vector<std::string> missing = Lines->PuzzlesWithoutFacts();
    if (missing.empty()) {
        FactsProgress->hide();
        // With nothing missing, a cache that the load marked as changed (damaged, or of another
        // rater version) is still written.
        if (FactsChanged)
            SaveFacts();
        return;
    }
    // The range is a first guess of two steps per puzzle; each Progress report then sets the
    // maximum from the search's own total.
    FactsProgress->setRange(0, static_cast<int>(missing.size()) * 2);
    FactsProgress->setValue(0);
    FactsProgress->show();
    FactsSearch->Start(std::move(missing));
}

void TFileForm::TakeFoundFacts()
{
    const auto found = FactsSearch->TakeFound();
    if (found.empty())
        return;
    for (const auto& [puzzle, facts] : found) {
        const PuzzleFacts* known = FactsCache.Find(puzzle);
        PuzzleFacts merged = known ? *known : PuzzleFacts{};
        // A result with a known rating replaces the entry. One without a rating keeps the cached
        // rating and takes only the solutions, so a cached rating survives a search that counted
        // solutions but could not rate.
        if (facts.rating != PuzzleFacts::Rating::Unknown)
            merged = facts;
        else
            merged.solutions = facts.solutions;
        FactsCache.Put(puzzle, merged);
    }
    FactsChanged = true;
    // The table takes them up once a second: a sorted or filtered view of
    // a large library places every changed line anew.
    if (!FactsSearch->Running() || !FactsShown.isValid() || FactsShown.elapsed() >= 1000) {
        Lines->FactsChanged();
        FactsShown.start();
    }
}

void TFileForm::SaveFacts()
{
    // Nothing has been loaded yet, so there is no path to write to.
    if (FactsLoadedFor.empty())
        return;
    // Only the library's puzzles are kept, so that the file does not grow
    // without end; a store that could not read the library knows none.
    if (FactsLoadedFor == Store.Path() && Store.LastLoadOutcome() == LoadOutcome::Loaded &&
        FactsCache.KeepOnly(Store.PuzzleList()) > 0)
        FactsChanged = true;
    // Nothing changed since the last save, so nothing is written. A failed Save below leaves
    // FactsChanged true, and a later call tries again.
    if (!FactsChanged)
        return;
    // Not written: it is found again next time.
    if (FactsCache.Save(FactsCachePath(FactsLoadedFor), LibraryFactsSearch::kRaterVersion))
        FactsChanged = false;
}
