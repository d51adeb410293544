#pragma once

#include <QDialog>

// Base of every dialog opened over a step. Its constructor only builds the controls; charger()
// fills them from the database, once, when the dialog is opened (EcranEtape::ouvrirDialogue calls
// it before showing the dialog; a test that builds a dialog itself calls it next).
class Dialogue : public QDialog {
    Q_OBJECT
public:
    // Reads the database and fills the controls. When what it needs cannot be read, the user is
    // told and the dialog stays so that it never overwrites what is stored. A dialog that reads
    // nothing (a guide) keeps this one.
    virtual void charger() {}

protected:
    explicit Dialogue(QWidget *parent = nullptr);
};
