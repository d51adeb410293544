/*
 * Builds the pieces that every budget screen lays out the same way: grid measures with a fixed
 * 140-pixel year column and 26-pixel rows, the three year headings, a bold 24-pixel block heading,
 * and a wrapped italic note that starts out hidden.
 */
#include "treasury/h_Budget.h"

#include <QLabel>

namespace BudgetEcran {

Controles::MesuresGrille mesures(int largeurLegende)
{
    return {.largeurLegende = largeurLegende, .largeurColonne = 140, .hauteurLigne = 26};
}

QStringList annees() { return {QStringLiteral("Année N"), QStringLiteral("Année N+1"), QStringLiteral("Année N+2")}; }

QLabel *entete(QWidget *parent, const char *nom, const QString &texte, int x, int y, int largeur)
{
    QLabel *l = Controles::libelle(parent, nom, texte, x, y, largeur, 24);
    Controles::gras(l, 10);
    return l;
}

QLabel *note(QWidget *parent, const char *nom, int x, int y, int largeur)
{
    QLabel *l = Controles::libelle(parent, nom, QString(), x, y, largeur, 22);
    QFont f = l->font();
    f.setItalic(true);
    l->setFont(f);
    l->setWordWrap(true);
    // Callers show the note themselves once they have set its text.
    l->hide();
    return l;
}

} // namespace BudgetEcran
