#pragma once

#include "shell/Controles.h"

#include <QString>

#include "shell/ClassesQt.h"

// Controls of the liabilities screens and dialogs that the shared kit (shell/Controles.h) does
// not have.
namespace OutilsPassif {

// An editable list whose text is a name: apostrophes typed become blanks, blanks at both ends
// are trimmed when it loses the focus, at most `longueurMax` characters.
QComboBox *listeNoms(QWidget *parent, const char *nom, int x, int y, int largeur, int longueurMax);
// The information picture beside advice texts.
QLabel *pictoInfo(QWidget *parent, const char *nom, int x, int y);

} // namespace OutilsPassif
