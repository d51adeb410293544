#pragma once

#include <QString>

class QWidget;

// Small pieces shared by the assets screens.
namespace ActifCommun {

// Tells the user that a box holds no valid amount; `ou` names the box ("Prix HT, ligne 3").
void refuserMontant(QWidget *parent, const QString &ou, const QString &texte);
// Any refusal of the entries, titled "Attention !".
void refuser(QWidget *parent, const QString &texte);

} // namespace ActifCommun
