/*
 * Builds the dialog's widgets, restores the last choice from the settings, and keeps each box's
 * enabled state in step with the chosen radio button and the pattern box. Both action buttons go
 * through Finish. Finish builds a GenerateRequest with Request and refuses it with a message box
 * when no puzzle can fit it. Otherwise it records the target, writes the choices back with Store
 * and accepts. The caller reads ChosenTarget and Request once exec returns. Request reads the
 * widgets as they stand, and it depends on target_ only for the count.
 */
#include "generate_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

#include "generated_puzzle.h"
#include "message_box.h"
#include "program_font.h"
#include "solver_messages.h"

namespace {

// Top of the count box's range: one library request asks for at most this many puzzles.
constexpr int kMostForTheLibrary = 1000;

// A rating box holds one decimal in steps of 0.1 from 0.0 to 20.0. Tenths turns its value into the
// integer rating that a request carries.
QDoubleSpinBox* RatingBox(QWidget* parent, const char* name)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setDecimals(1);
    box->setSingleStep(0.1);
    box->setRange(0.0, 20.0);
    return box;
}

logic::Rating Tenths(double value)
{
    // Ratings are kept in tenths, so 2.3 gives 23. Rounding to the nearest whole number keeps a
    // product that falls a hair short of a whole number from being cut down by one, as a plain
    // cast would do.
    return static_cast<logic::Rating>(std::lround(value * 10));
}

}  // namespace

GenerateDialog::GenerateDialog(QWidget* parent, QSettings* settings, const CluePattern& boardPattern)
    : QDialog(parent), settings_(settings), boardPattern_(boardPattern)
{
    setObjectName(QStringLiteral("GenerateDialog"));
    setWindowTitle(QStringLiteral("新しい問題を作る"));
    setFont(ProgramFont(12));

    levelButton_ = new QRadioButton(QStringLiteral("難易度"), this);
    levelButton_->setObjectName(QStringLiteral("levelButton"));
    levelBox_ = new QComboBox(this);
    levelBox_->setObjectName(QStringLiteral("levelBox"));
    // The entries follow kGenerateLevels in order, so the combo's index is the index Request and
    // Load use into that table.
    for (const GenerateLevel& level : kGenerateLevels)
        levelBox_->addItem(QString::fromStdString(rules::LevelChoiceText(level)));

    rangeButton_ = new QRadioButton(QStringLiteral("評価の範囲 (ER)"), this);
    rangeButton_->setObjectName(QStringLiteral("rangeButton"));
    lowBox_ = RatingBox(this, "lowBox");
    highBox_ = RatingBox(this, "highBox");
    auto* rangeRow = new QHBoxLayout;
    rangeRow->addWidget(lowBox_);
    rangeRow->addWidget(new QLabel(QStringLiteral("〜"), this));
    rangeRow->addWidget(highBox_);

    techniqueButton_ = new QRadioButton(QStringLiteral("練習する手筋(&T)"), this);
    techniqueButton_->setObjectName(QStringLiteral("techniqueButton"));
    techniqueBox_ = new QComboBox(this);
    techniqueBox_->setObjectName(QStringLiteral("techniqueBox"));
    // The entries follow kPracticeTechniques in order, and ShowTechniqueNote and Request index
    // that table with the combo's current index.
    for (const logic::PracticeTechnique& entry : logic::kPracticeTechniques)
        techniqueBox_->addItem(QString::fromStdString(rules::TechniqueName(entry.technique)));
    techniqueNote_ = new QLabel(this);
    techniqueNote_->setObjectName(QStringLiteral("techniqueNote"));
    techniqueNote_->setWordWrap(true);
    // The connection is made after the items are added, so filling the box shows no note; the
    // constructor's last call sets the first one.
    connect(techniqueBox_, &QComboBox::currentIndexChanged, this, &GenerateDialog::ShowTechniqueNote);

    symmetryBox_ = new QComboBox(this);
    symmetryBox_->setObjectName(QStringLiteral("symmetryBox"));
    // The entries follow kGenerateSymmetries in order, and Request maps the chosen index back
    // through that table.
    for (const GenerateSymmetry& symmetry : kGenerateSymmetries)
        symmetryBox_->addItem(QString::fromUtf8(symmetry.name));
    minimalBox_ = new QCheckBox(QStringLiteral("最小の問題にする"), this);
    minimalBox_->setObjectName(QStringLiteral("minimalBox"));
    // A clue pattern: the cells where the board holds a digit (the givens
    // of its puzzle, or digits typed to mark the cells).
    patternBox_ = new QCheckBox(
        QStringLiteral("盤面の数字のある %1 マスをヒントの配置にする(&P)").arg(int(boardPattern_.count())), this);
    patternBox_->setObjectName(QStringLiteral("patternBox"));
    // The box is disabled when the board holds no digit, so an empty pattern cannot be ticked.
    patternBox_->setEnabled(boardPattern_.any());
    countBox_ = new QSpinBox(this);
    countBox_->setObjectName(QStringLiteral("countBox"));
    // Between 1 and kMostForTheLibrary puzzles; the count is ignored when the puzzle goes on the
    // board.
    countBox_->setRange(1, kMostForTheLibrary);

    // How many puzzles to try for one before giving up, for a rare choice.
    triesBox_ = new QSpinBox(this);
    triesBox_->setObjectName(QStringLiteral("triesBox"));
    // At least 10 tries and at most kMostTries; the group separator makes large limits easier to
    // read.
    triesBox_->setRange(10, kMostTries);
    triesBox_->setGroupSeparatorShown(true);

    auto* form = new QFormLayout;
    form->addRow(levelButton_, levelBox_);
    form->addRow(rangeButton_, rangeRow);
    form->addRow(techniqueButton_, techniqueBox_);
    form->addRow(QString(), techniqueNote_);
    form->addRow(QStringLiteral("対称性"), symmetryBox_);
    form->addRow(QString(), minimalBox_);
    form->addRow(QStringLiteral("パターン"), patternBox_);
    form->addRow(QStringLiteral("一覧に追加する数"), countBox_);
    form->addRow(QStringLiteral("1問に試す上限"), triesBox_);

    auto* boardButton = new QPushButton(QStringLiteral("盤面に作る"), this);
    boardButton->setObjectName(QStringLiteral("boardButton"));
    boardButton->setDefault(true);
    auto* libraryButton = new QPushButton(QStringLiteral("一覧に追加"), this);
    libraryButton->setObjectName(QStringLiteral("libraryButton"));
    auto* cancelButton = new QPushButton(QStringLiteral("キャンセル"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    // Both targets go through Finish, which closes the dialog only when the request can be met.
    connect(boardButton, &QPushButton::clicked, this, [this] { Finish(Target::Board); });
    connect(libraryButton, &QPushButton::clicked, this, [this] { Finish(Target::Library); });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(boardButton);
    buttons->addWidget(libraryButton);
    buttons->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    // The dialog is held at its layout's size, so it follows the height of the technique note's
    // wrapped text as that text changes.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The level's box, the range's boxes or the technique's, whichever is chosen.
    const auto follow = [this] {
        levelBox_->setEnabled(levelButton_->isChecked());
        lowBox_->setEnabled(rangeButton_->isChecked());
        highBox_->setEnabled(rangeButton_->isChecked());
        techniqueBox_->setEnabled(techniqueButton_->isChecked());
        techniqueNote_->setEnabled(techniqueButton_->isChecked());
    };
    // The radio buttons share this parent and so are exclusive. Whichever one toggles, follow sets
    // all the boxes from the current checks.
    connect(levelButton_, &QRadioButton::toggled, this, follow);
    connect(rangeButton_, &QRadioButton::toggled, this, follow);
    connect(techniqueButton_, &QRadioButton::toggled, this, follow);
    // A pattern sets the clues: symmetry and minimal do not apply.
    connect(patternBox_, &QCheckBox::toggled, this, [this](bool on) {
        symmetryBox_->setEnabled(!on);
        minimalBox_->setEnabled(!on);
    });
    // Load restores the saved choice after every connection exists. The two calls after it bring
    // the boxes and the note in line even where a restored value emitted no change signal, such as
    // technique index 0, which is already current.
    Load();
    follow();
    ShowTechniqueNote();
}

GenerateRequest GenerateDialog::Request() const
{
    GenerateRequest request;
    // Always 1 for the board, whatever the count box shows.
    request.count = target_ == Target::Board ? 1 : countBox_->value();
    // Level, technique or else the rating range; a technique request leaves range at its default.
    if (levelButton_->isChecked()) {
        request.range = kGenerateLevels[levelBox_->currentIndex()].range;
    } else if (techniqueButton_->isChecked()) {
        request.technique = logic::kPracticeTechniques[techniqueBox_->currentIndex()].technique;
    } else {
        const logic::Rating low = Tenths(lowBox_->value());
        const logic::Rating high = Tenths(highBox_->value());
        // Low and high may be entered either way round: 3.0 and 2.0 both give the range {20, 30}.
        request.range = {std::min(low, high), std::max(low, high)};
    }
    request.options.symmetry = kGenerateSymmetries[symmetryBox_->currentIndex()].symmetry;
    request.options.minimal = minimalBox_->isChecked();
    request.mostTries = triesBox_->value();
    // A pattern is set only when the box is ticked; otherwise options.pattern stays empty.
    if (patternBox_->isChecked())
        request.options.pattern = boardPattern_;
    return request;
}

void GenerateDialog::ShowTechniqueNote()
{
    // A current index of -1, meaning no selection, is raised to 0 so the table is never indexed
    // below its start.
    const int index = std::max(techniqueBox_->currentIndex(), 0);
    techniqueNote_->setText(QString::fromStdString(rules::PracticeNote(logic::kPracticeTechniques[index])));
}

void GenerateDialog::Finish(Target target)
{
    // A choice no puzzle can fit is refused here, with its reason, before any search.
    const GenerateRequest request = Request();
    // The pattern is checked first, and its reason wins. The target is tested against the most
    // clues the options allow only when the pattern passes, or when there is no pattern.
    std::string reason = request.options.pattern ? rules::ImpossiblePatternText(*request.options.pattern) : "";
    if (reason.empty())
        reason = rules::UnreachableTargetText(TargetOf(request), MostClues(request.options));
    // On a refusal the dialog stays open with the choices as they were; nothing is stored and
    // target_ is unchanged.
    if (!reason.empty()) {
        AppMessageBox(this, QString::fromStdString(reason), QString::fromUtf8(rules::kSolverCaption), MessageButtons::Ok);
        return;
    }
    // target_ is set before accept, so ChosenTarget is right once exec returns; only accepted
    // choices are stored.
    target_ = target;
    Store();
    accept();
}

void GenerateDialog::Load()
{
    // Without settings, each key falls back to the default given here.
    const auto value = [this](const char* key, QVariant fallback) {
        return settings_ ? settings_->value(key, fallback) : fallback;
    };
    const bool byLevel = value("generate/byLevel", true).toBool();
    const bool byTechnique = value("generate/byTechnique", false).toBool();
    (byTechnique ? techniqueButton_ : byLevel ? levelButton_ : rangeButton_)->setChecked(true);
    techniqueBox_->setCurrentIndex(
        std::clamp(value("generate/technique", 0).toInt(), 0, int(logic::kPracticeTechniques.size()) - 1));
    levelBox_->setCurrentIndex(std::clamp(value("generate/level", 1).toInt(), 0, int(kGenerateLevels.size()) - 1));
    // The rating boxes clamp what setValue gives them into 0.0–20.0; a low above the high is
    // sorted out later in Request.
    lowBox_->setValue(value("generate/low", 2.0).toDouble());
    highBox_->setValue(value("generate/high", 3.0).toDouble());
    symmetryBox_->setCurrentIndex(
        std::clamp(value("generate/symmetry", 1).toInt(), 0, int(kGenerateSymmetries.size()) - 1));
    minimalBox_->setChecked(value("generate/minimal", true).toBool());
    // The spin boxes clamp these into their ranges: count 1–kMostForTheLibrary, tries
    // 10–kMostTries.
    countBox_->setValue(value("generate/count", 10).toInt());
    triesBox_->setValue(value("generate/tries", kDefaultTries).toInt());
}

void GenerateDialog::Store() const
{
    // Without settings nothing is remembered; the next dialog starts from the defaults.
    if (!settings_)
        return;
    // The pattern box is not stored, so it starts unticked each time the dialog opens.
    settings_->setValue("generate/byLevel", levelButton_->isChecked());
    settings_->setValue("generate/byTechnique", techniqueButton_->isChecked());
    settings_->setValue("generate/technique", techniqueBox_->currentIndex());
    settings_->setValue("generate/level", levelBox_->currentIndex());
    settings_->setValue("generate/low", lowBox_->value());
    settings_->setValue("generate/high", highBox_->value());
    settings_->setValue("generate/symmetry", symmetryBox_->currentIndex());
    settings_->setValue("generate/minimal", minimalBox_->isChecked());
    settings_->setValue("generate/count", countBox_->value());
    settings_->setValue("generate/tries", triesBox_->value());
}
