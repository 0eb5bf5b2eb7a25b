#pragma once
// The "新しい問題を作る" dialog: a level, a rating range or a technique to
// practise (練習問題), a symmetry,
// "最小の問題にする", and whether one puzzle goes on the board ("盤面に作る")
// or several into the library ("一覧に追加"). It remembers the last choice
// in the window's settings.
#include <QDialog>

#include "generate_request.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QRadioButton;
class QSettings;
class QSpinBox;

class GenerateDialog : public QDialog {
    Q_OBJECT
public:
    enum class Target { Board, Library };

    // `boardPattern`: the cells of the board that hold a digit, offered as a clue pattern.
    GenerateDialog(QWidget* parent, QSettings* settings, const CluePattern& boardPattern = {});

    // What was chosen: count is 1 for the board.
    GenerateRequest Request() const;
    Target ChosenTarget() const { return target_; }

private:
    void Finish(Target target);
    void ShowTechniqueNote();
    void Load();
    void Store() const;

    QSettings* settings_;
    QRadioButton* levelButton_;
    QComboBox* levelBox_;
    QRadioButton* rangeButton_;
    QDoubleSpinBox* lowBox_;
    QDoubleSpinBox* highBox_;
    QRadioButton* techniqueButton_;
    QComboBox* techniqueBox_;
    QLabel* techniqueNote_;
    QComboBox* symmetryBox_;
    QCheckBox* minimalBox_;
    QCheckBox* patternBox_;
    CluePattern boardPattern_;
    QSpinBox* countBox_;
    QSpinBox* triesBox_;
    Target target_ = Target::Board;
};
