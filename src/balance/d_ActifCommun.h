#pragma once

#include <QString>

class QLabel;
class QWidget;

// Small pieces shared by the assets screens.
namespace ActifCommun {

// A label at a place, named.
QLabel *libelle(QWidget *parent, const char *nom, const QString &texte, int x, int y, int largeur, int hauteur = 22);

// Tells the user that a box holds no valid amount; `ou` names the box ("Prix HT, ligne 3").
void refuserMontant(QWidget *parent, const QString &ou, const QString &texte);
// Any refusal of the entries, titled "Attention !".
void refuser(QWidget *parent, const QString &texte);

} // namespace ActifCommun
