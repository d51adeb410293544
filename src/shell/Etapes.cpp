/*
 * Maps each step index to a newly built screen object. Indices 0 to 11 each build their own screen
 * class. Any other index builds a placeholder that shows the step's label as a title, a notice and
 * the base class's buttons. The screen comes back not loaded; load() is left to the caller.
 */
#include "shell/Etapes.h"
#include "analysis/g3_FrmCpteResConc1.h"
#include "analysis/g4_FrmCpteResConc2.h"
#include "balance/d1_FrmBilanActif.h"
#include "balance/e1_FrmBilanPassif.h"
#include "balance/f1_FrmBilanConclusion.h"
#include "income/g0_FrmCpteResProd.h"
#include "income/g1a_FrmCpteResCha.h"
#include "profile/c1_FrmQuiSuisJe1.h"
#include "profile/c2_FrmQuiSuisJe2.h"
#include "shell/EcranEtape.h"
#include "shell/logic/Navigation.h"
#include "treasury/h1_FrmplanTresorerie.h"
#include "treasury/h2_FrmplanTresorerie.h"
#include "treasury/h3_FrmplanTresorerie.h"

#include <QLabel>

namespace {

// A step whose screen is not built yet: its title and a plain notice, and the two arrows.
class EcranEnConstruction : public EcranEtape {
public:
    explicit EcranEnConstruction(int i) : EcranEtape(i)
    {
        // The object name carries the index; for example, index 12 gives EcranEnConstruction12.
        setObjectName(QStringLiteral("EcranEnConstruction%1").arg(i));
        // The trimmed label uses the common title style, at 40,30 and 600 pixels wide.
        titre(Navigation::libelle(i).trimmed(), 40, 30, 600);
        auto *texte = new QLabel(QStringLiteral("Étape en construction"), this);
        texte->setObjectName(QStringLiteral("LblEnConstruction"));
        QFont f = texte->font();
        // The notice is 12 points, smaller than the title's 14.25-point default.
        f.setPointSizeF(12);
        texte->setFont(f);
        texte->setGeometry(40, 90, 600, 30);
    }
};

} // namespace

namespace Etapes {

EcranEtape *creer(int i)
{
    switch (i) {
    case 0:
        return new c1_FrmQuiSuisJe1;
    case 1:
        return new c2_FrmQuiSuisJe2;
    case 2:
        return new d1_FrmBilanActif;
    case 3:
        return new e1_FrmBilanPassif;
    case 4:
        return new f1_FrmBilanConclusion;
    case 5:
        return new g0_FrmCpteResProd;
    case 6:
        return new g1a_FrmCpteResCha;
    case 7:
        return new g3_FrmCpteResConc1;
    case 8:
        return new g4_FrmCpteResConc2;
    case 9:
        return new h1_FrmplanTresorerie;
    case 10:
        return new h2_FrmplanTresorerie;
    case 11:
        return new h3_FrmplanTresorerie;
    default:
        // Any index outside 0 to 11, negative ones included, gets the placeholder.
        return new EcranEnConstruction(i);
    }
}

} // namespace Etapes
