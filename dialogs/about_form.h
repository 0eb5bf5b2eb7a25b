#pragma once
// The About box: the program's name, versions, rights notice and icon.
#include <QDialog>

class QLabel;
class QPushButton;

class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget* parent = nullptr);

    // The parts laid out in about_form.ui.
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* Button1 = nullptr;

protected:
    // The box has no cancel button: Esc leaves it open.
    void keyPressEvent(QKeyEvent* event) override;
};

extern TAboutForm* AboutForm;
