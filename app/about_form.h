#pragma once
// The About box: the program's name, versions, rights notice and icon.
#include <QDialog>

#include "ui_about_form.h"

class TAboutForm : public QDialog, public Ui::TAboutForm {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget* parent = nullptr);

protected:
    // The box has no cancel button: Esc leaves it open.
    void keyPressEvent(QKeyEvent* event) override;
};

extern TAboutForm* AboutForm;
