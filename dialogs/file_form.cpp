#include "file_form.h"

#include <QAbstractListModel>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTimer>

#include <filesystem>

#include "code_page_932.h"
#include "comment_form.h"
#include "library_transfer.h"
#include "message_box.h"
#include "program_font.h"
#include "ui_file_form.h"

TFileForm* FileForm = nullptr;

namespace {

const QString kCaption = QString::fromUtf8(kSolverCaption);
const QString kReadFailed = QStringLiteral("sudoku.db を読み込めませんでした");
const QString kWriteFailed = QStringLiteral("sudoku.db に書き込めませんでした");
const QString kChangedElsewhere = QStringLiteral("sudoku.db がほかで変更されていたため、一覧を読み直しました");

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
    if (!import)
        dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("場所:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("ファイル名:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("ファイルの種類:"));
    dialog.setLabelText(QFileDialog::Accept, import ? QStringLiteral("開く") : QStringLiteral("保存"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("キャンセル"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

// A file name as the library's file functions take it.
std::filesystem::path PathOf(const QString& file)
{
#ifdef _WIN32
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
        size.setHeight(12);
        return size;
    }
};

}  // namespace

// The lines of the list, read-only: each made from its record when the view
// asks for it, so a library of 100,000 records costs the list no copy of it.
// The number of lines is taken at each refresh; the store may change in
// between (an append while the window is hidden), and a line the store no
// longer holds is shown empty until the next refresh.
class PuzzleLineModel : public QAbstractListModel {
public:
    PuzzleLineModel(const PuzzleStore& store, QObject* parent) : QAbstractListModel(parent), store(store) {}

    void BeginRefresh() { beginResetModel(); }
    void EndRefresh()
    {
        count = static_cast<int>(store.Count());
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : count; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= count ||
            static_cast<std::size_t>(index.row()) >= store.Count())
            return {};
        // Built as UTF-8 and made a QString once.
        std::string line = std::to_string(index.row() + 1);
        line += ' ';
        line += CodePage932ToUtf8(store.CommentList()[static_cast<std::size_t>(index.row())]);
        return QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren
                               : Qt::NoItemFlags;
    }

private:
    const PuzzleStore& store;
    int count = 0;
};

TFileForm::TFileForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
{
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
    Lines = new PuzzleLineModel(Store, this);
    ListBox1->setModel(Lines);
    ListBox1->setItemDelegate(new OneLineDelegate(ListBox1));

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
    FormLayout->setMenuBar(MainMenu1);
    // The list and the panels keep their size; the menu bar comes on top.
    resize(width(), height() + MainMenu1->sizeHint().height());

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
    AskFileName = [this](FileQuestion question) { return AskWithFileDialog(this, question); };
    connect(QPMenu, &QAction::triggered, this, &TFileForm::QPMenuClick);
    connect(changeQPMenu, &QAction::triggered, this, &TFileForm::changeQPMenuClick);
    connect(DelPMenu, &QAction::triggered, this, &TFileForm::DelPMenuClick);
    connect(UpforwardButton, &QPushButton::clicked, this, &TFileForm::UpforwardButtonClick);
    connect(DownforwardButton, &QPushButton::clicked, this, &TFileForm::DownforwardButtonClick);
    ListBox1->viewport()->installEventFilter(this);

    // The list view makes a line current without selecting it (on focus, on
    // Ctrl+click); callers take the current line as the chosen one.
    auto match = [this] { QTimer::singleShot(0, this, &TFileForm::MatchCurrentToSelection); };
    connect(ListBox1->selectionModel(), &QItemSelectionModel::currentChanged, this, match);
    connect(ListBox1->selectionModel(), &QItemSelectionModel::selectionChanged, this, match);
}

bool TFileForm::FormActivate()
{
    Lines->BeginRefresh();
    const bool read = Store.LoadPuzzleFile();
    Lines->EndRefresh();
    return read;
}

int TFileForm::LineCount() const
{
    return Lines->rowCount();
}

QString TFileForm::LineText(int i) const
{
    return Lines->index(i).data(Qt::DisplayRole).toString();
}

int TFileForm::CurrentLine() const
{
    return ListBox1->currentIndex().row();
}

void TFileForm::SetCurrentLine(int i)
{
    ListBox1->selectionModel()->setCurrentIndex(Lines->index(i), QItemSelectionModel::ClearAndSelect);
}

int TFileForm::ChosenLine() const
{
    const QModelIndexList selected = ListBox1->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void TFileForm::QMenuClick()
{
    accept();
}

void TFileForm::ChangeMenuClick()
{
    const int i = CurrentLine();
    if (i < 0 || i >= static_cast<int>(Store.CommentList().size()))
        return;
    CommentForm->SetCommentBytes(Store.CommentList()[i]);
    if (CommentForm->exec() != QDialog::Accepted)
        return;
    Store.ReplaceComment(i, CommentForm->CommentBytes());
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
    const int i = CurrentLine();
    if (i < 1 || i >= static_cast<int>(Store.PuzzleList().size()))
        return;
    Store.Swap(i, i - 1);
    WriteAndRefresh(i - 1);
}

void TFileForm::DownforwardButtonClick()
{
    const int i = CurrentLine();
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
    const bool read = FormActivate();
    Tell(QString::fromUtf8(ImportMessage(result)));
    // An import that could not read the library has said so already.
    if (!read && result.status != ImportResult::Status::LibraryUnreadable)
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
    if (!read && result.status != ExportResult::Status::LibraryUnreadable)
        Tell(kReadFailed);
}

void TFileForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        const bool read = FormActivate();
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
    // A double click anywhere in the list chooses, on a line or not.
    if (watched == ListBox1->viewport() && event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        ListBox1DblClick();
    return QDialog::eventFilter(watched, event);
}

void TFileForm::MatchCurrentToSelection()
{
    QItemSelectionModel* selection = ListBox1->selectionModel();
    const QModelIndexList selected = selection->selectedIndexes();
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
    const bool read = FormActivate();
    if (lineToSelect >= 0 && !changedElsewhere)
        SetCurrentLine(lineToSelect);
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
