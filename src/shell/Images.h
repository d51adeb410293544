#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>

// The program's pictures, drawn at run time: once for each size, then kept in memory and in the
// user's cache folder for the next runs.
namespace Images {

inline const QColor Fond(191, 201, 210);      // background shared by most screens
inline const QColor Encre(31, 58, 96);        // dark blue of titles and pictures
inline const QColor Accent(222, 126, 36);     // orange of the rising line

QPixmap logo(const QSize &taille);
// The program's icon: the window's, and drawn at any size for the desktop's icon theme.
QIcon icone();
QImage icone(int cote);

enum class Bouton { Nouveau, Ouvrir, Presentation, Quitter };

// The "i" of the information buttons and pictures: a blue disc with a white letter.
QPixmap information(int cote);
QPixmap bouton(Bouton genre, int cote);

} // namespace Images

namespace Images {

// Bullets of the navigation bar: a step (Image4), the step shown (Image2), a bullet under the
// pointer (Image6) and the bullet whose caption is under the pointer (Image8).
enum class Puce { Normale, Courante, SurvolPuce, SurvolTexte };
QPixmap puce(Puce genre, int cote);

// The round buttons at the foot of every step screen: previous, next, print (56 pixels).
enum class Fleche { Gauche, Droite, Imprimante };
QPixmap fleche(Fleche genre);

// Title picture at the top of the bar.
QPixmap titreBarre(const QSize &taille);

} // namespace Images
