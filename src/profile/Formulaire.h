#pragma once

#include <QString>

#include "shell/ClassesQt.h"

// Building blocks of the two profile screens: captions, entry boxes and the apostrophe filter of
// the multi-line boxes. Positions and sizes are in pixels.
namespace Formulaire {

QLineEdit *ligne(QWidget *parent, const char *nom, int x, int y, int largeur);
// A multi-line box keeps at most this many characters: more is of no use to a reader, and a box
// laying out millions of them freezes the screen. A longer paste is cut, and the user told.
constexpr int LongueurMaxZone = 10000;
QPlainTextEdit *zone(QWidget *parent, const char *nom, int x, int y, int largeur, int hauteur);
// Shows a stored text in a multi-line box, cut to LongueurMaxZone characters.
void remplirZone(QPlainTextEdit *z, const QString &texte);
// Text of a multi-line box, trimmed.
QString texte(const QPlainTextEdit *z);
// Subtitle below a screen's title (Verdana 12 points).
QLabel *sousTitre(QWidget *parent, const QString &texte, int x, int y, int largeur);

// Typed apostrophes become blanks in a multi-line box (pasted text is left as it is).
void poserApostrophe(QPlainTextEdit *z);

} // namespace Formulaire
