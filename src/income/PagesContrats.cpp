/*
 * Holds the help texts for a fixed list of subsidized employment contracts and hands them out by
 * index. For each contract it gives a short name, a file name, a three-part summary line (who it
 * is for, the pay, the employer's advantages) and a full HTML page. Every accessor checks the
 * index against NombreContrats. Out of range, the accessors return an empty value, except detail,
 * which returns a placeholder page. The detail page is built from the entry's title and body, a
 * fixed paragraph on entering the contract in the simulation, and a warning that names where to
 * check the figures.
 */
#include "income/PagesContrats.h"

namespace PagesContrats {

namespace {

// One contract's texts, held as pointers to string literals so the table needs no construction at
// run time. The literals contain accented letters, and every accessor reads them as UTF-8.
struct Contenu {
    // Short name returned by nom(), for example "CIE".
    const char *nom;
    // Identifier returned by fichier(), for example "ContratCAE".
    const char *fichier;
    // First cell of the summary line: the people the contract is for.
    const char *publics;
    // Second cell of the summary line: the least pay.
    const char *remuneration;
    // Third cell of the summary line: what the employer gains.
    const char *avantages;
    // Heading of the detail page, placed inside an h2.
    const char *titre;
    // HTML body inserted as it stands after the heading. It carries its own p and ul markup, so
    // detail adds no wrapping around it.
    const char *corps;
    // Where to check the figures, worded to follow "auprès de " in the warning. For example,
    // "France Travail et du conseil départemental" reads as "auprès de France Travail et du
    // conseil départemental".
    const char *organisme;
};

// Contracts as they stood when they were open to employers; what became of each is said on its page.
const Contenu Contenus[NombreContrats] = {
    {"CI-RMA", "ContratCIRMA",
     "Bénéficiaires du revenu minimum (RMI) et de certains minima sociaux",
     "Au moins le SMIC horaire",
     "Aide mensuelle égale au revenu minimum d'une personne seule, versée à l'employeur",
     "CI-RMA : contrat insertion - revenu minimum d'activité",
     "<p>Le <b>CI-RMA</b> permettait à un employeur du secteur marchand (entreprise, commerçant, artisan, profession "
     "libérale) d'embaucher une personne qui percevait le revenu minimum d'insertion ou, à partir de 2005, certains "
     "autres minima sociaux (allocation de solidarité spécifique, allocation de parent isolé, allocation aux adultes "
     "handicapés).</p>"
     "<p><b>Le contrat</b></p>"
     "<ul><li>contrat à durée déterminée ou indéterminée, d'au moins 20 heures par semaine ;</li>"
     "<li>une convention est signée avec le département (ou l'État) avant l'embauche ;</li>"
     "<li>la durée de l'aide est limitée : quelques mois, renouvelables dans une limite totale.</li></ul>"
     "<p><b>La rémunération</b> : au moins le SMIC horaire, pour les heures réellement travaillées.</p>"
     "<p><b>Pour l'employeur</b></p>"
     "<ul><li>une aide mensuelle égale au montant du revenu minimum pour une personne seule, versée pendant la "
     "convention ;</li>"
     "<li>les cotisations patronales restent dues, avec la réduction générale des cotisations sur les bas "
     "salaires.</li></ul>"
     "<p><b>Ce qu'il est devenu</b> : le CI-RMA a été remplacé en 2010 par le contrat unique d'insertion (CUI-CIE "
     "dans le secteur marchand).</p>",
     "France Travail et du conseil départemental"},
    {"Contrat d'avenir", "ContratAvenir",
     "Bénéficiaires de minima sociaux, pour un emploi dans le secteur non marchand",
     "Au moins le SMIC horaire (26 heures par semaine)",
     "Aide forfaitaire et aide de l'État ; exonération de cotisations patronales de sécurité sociale",
     "Contrat d'avenir",
     "<p>Le <b>contrat d'avenir</b> était réservé aux employeurs du <b>secteur non marchand</b> : collectivités "
     "territoriales, établissements publics, associations, organismes chargés d'un service public. Une entreprise "
     "commerciale ne pouvait pas y recourir.</p>"
     "<p><b>Personnes concernées</b> : bénéficiaires du revenu minimum d'insertion, de l'allocation de solidarité "
     "spécifique, de l'allocation de parent isolé ou de l'allocation aux adultes handicapés.</p>"
     "<p><b>Le contrat</b></p>"
     "<ul><li>contrat à durée déterminée de deux ans, renouvelable dans une limite totale (plus longue pour les "
     "salariés de 50 ans et plus) ;</li>"
     "<li>26 heures de travail par semaine, avec des actions de formation et d'accompagnement.</li></ul>"
     "<p><b>La rémunération</b> : au moins le SMIC horaire.</p>"
     "<p><b>Pour l'employeur</b></p>"
     "<ul><li>une aide forfaitaire égale au revenu minimum d'une personne seule, et une aide dégressive de "
     "l'État ;</li>"
     "<li>l'exonération des cotisations patronales de sécurité sociale dans la limite du SMIC, ainsi que de la taxe "
     "sur les salaires et de la taxe d'apprentissage.</li></ul>"
     "<p><b>Ce qu'il est devenu</b> : remplacé en 2010 par le contrat unique d'insertion (CUI-CAE), lui-même devenu "
     "le parcours emploi compétences en 2018.</p>",
     "France Travail et de la préfecture de votre région"},
    {"CIE", "ContratCIE",
     "Personnes sans emploi qui ont des difficultés d'accès à l'emploi",
     "Au moins le SMIC horaire",
     "Aide de l'État, en pourcentage du SMIC, fixée par région",
     "CIE : contrat initiative emploi",
     "<p>Le <b>contrat initiative emploi</b> aide les employeurs du <b>secteur marchand</b> à embaucher une personne "
     "sans emploi qui rencontre des difficultés sociales ou professionnelles pour accéder à l'emploi (chômage de "
     "longue durée, âge, handicap, faible qualification…).</p>"
     "<p><b>Le contrat</b></p>"
     "<ul><li>contrat à durée indéterminée, ou déterminée de six mois au moins ;</li>"
     "<li>une convention est signée avec l'État (par l'intermédiaire de France Travail) avant l'embauche ;</li>"
     "<li>l'employeur désigne un tuteur et s'engage sur des actions de formation ou d'accompagnement.</li></ul>"
     "<p><b>La rémunération</b> : au moins le SMIC horaire, ou le minimum de la convention collective.</p>"
     "<p><b>Pour l'employeur</b></p>"
     "<ul><li>une aide mensuelle de l'État, égale à un pourcentage du SMIC horaire brut fixé par arrêté du préfet de "
     "région (au plus 47 % du SMIC) ;</li>"
     "<li>pas d'exonération particulière : les cotisations patronales restent dues, avec la réduction générale des "
     "cotisations sur les bas salaires.</li></ul>"
     "<p><b>Ce qu'il est devenu</b> : devenu CUI-CIE en 2010 ; depuis 2018, il n'est plus ouvert que dans certains "
     "territoires ou pour certains publics, par exemple des jeunes.</p>",
     "France Travail"},
    {"CAE", "ContratCAE",
     "Personnes sans emploi qui ont des difficultés d'accès à l'emploi, secteur non marchand",
     "Au moins le SMIC horaire (20 heures par semaine au moins)",
     "Aide de l'État jusqu'à 95 % du SMIC ; exonération de cotisations patronales de sécurité sociale",
     "CAE : contrat d'accompagnement dans l'emploi",
     "<p>Le <b>contrat d'accompagnement dans l'emploi</b> s'adresse aux employeurs du <b>secteur non marchand</b> "
     "(collectivités, associations, établissements publics). Une entreprise commerciale ne peut pas y recourir.</p>"
     "<p><b>Personnes concernées</b> : personnes sans emploi rencontrant des difficultés sociales et "
     "professionnelles d'accès à l'emploi.</p>"
     "<p><b>Le contrat</b></p>"
     "<ul><li>contrat à durée déterminée de six mois au moins, renouvelable dans une limite totale, ou contrat à "
     "durée indéterminée ;</li>"
     "<li>au moins 20 heures de travail par semaine ;</li>"
     "<li>une convention est signée avant l'embauche ; le salarié est suivi par un référent et un tuteur.</li></ul>"
     "<p><b>La rémunération</b> : au moins le SMIC horaire.</p>"
     "<p><b>Pour l'employeur</b></p>"
     "<ul><li>une aide de l'État pouvant atteindre 95 % du SMIC brut, dans la limite d'une durée de travail ;</li>"
     "<li>l'exonération des cotisations patronales de sécurité sociale dans la limite du SMIC, de la taxe sur les "
     "salaires et de la taxe d'apprentissage.</li></ul>"
     "<p><b>Ce qu'il est devenu</b> : devenu CUI-CAE en 2010, puis parcours emploi compétences en 2018.</p>",
     "France Travail"},
    {"Contrat jeune en entreprise", "ContratJeune",
     "Jeunes de 16 à 25 ans peu ou pas qualifiés",
     "Au moins le SMIC, en contrat à durée indéterminée",
     "Aide forfaitaire mensuelle de l'État pendant trois ans (réduite de moitié la troisième)",
     "Contrat jeune en entreprise",
     "<p>Le <b>soutien à l'emploi des jeunes en entreprise</b> aidait les employeurs du secteur privé qui "
     "embauchaient un jeune en <b>contrat à durée indéterminée</b>.</p>"
     "<p><b>Personnes concernées</b> : jeunes de 16 à 25 ans dont le niveau de formation était inférieur au "
     "baccalauréat, ou qui résidaient dans un quartier prioritaire.</p>"
     "<p><b>Le contrat</b></p>"
     "<ul><li>contrat à durée indéterminée, à temps plein ou à mi-temps au moins ;</li>"
     "<li>l'employeur devait être à jour de ses cotisations et ne pas avoir licencié pour motif économique dans les "
     "mois précédant l'embauche.</li></ul>"
     "<p><b>La rémunération</b> : au moins le SMIC, ou le minimum de la convention collective.</p>"
     "<p><b>Pour l'employeur</b></p>"
     "<ul><li>une aide forfaitaire mensuelle de l'État versée pendant deux ans, puis réduite de moitié la "
     "troisième année ;</li>"
     "<li>les cotisations patronales restaient dues, avec la réduction générale sur les bas salaires.</li></ul>"
     "<p><b>Ce qu'il est devenu</b> : le dispositif n'est plus ouvert aux nouvelles embauches depuis 2008. D'autres "
     "aides à l'embauche des jeunes existent selon les périodes.</p>",
     "France Travail"},
    {"Contrat de professionnalisation", "ContratProf",
     "Jeunes de 16 à 25 ans, demandeurs d'emploi de 26 ans et plus, bénéficiaires de minima sociaux",
     "Pourcentage du SMIC selon l'âge et le diplôme ; au moins le SMIC à partir de 26 ans",
     "Formation financée par l'opérateur de compétences ; aides selon le salarié",
     "Contrat de professionnalisation",
     "<p>Le <b>contrat de professionnalisation</b> associe un emploi et une formation qui mène à une qualification "
     "reconnue. Tout employeur du secteur privé peut le conclure.</p>"
     "<p><b>Personnes concernées</b> : jeunes de 16 à 25 ans qui complètent leur formation, demandeurs d'emploi de "
     "26 ans et plus, bénéficiaires de minima sociaux ou d'un contrat aidé.</p>"
     "<p><b>Le contrat</b></p>"
     "<ul><li>contrat à durée déterminée de six à douze mois (plus long dans certains cas), ou contrat à durée "
     "indéterminée qui commence par une période de professionnalisation ;</li>"
     "<li>la formation représente une part du temps de travail ; un tuteur suit le salarié.</li></ul>"
     "<p><b>La rémunération</b></p>"
     "<ul><li>moins de 26 ans : un pourcentage du SMIC, qui dépend de l'âge et du niveau de diplôme (de l'ordre de "
     "55 % à 80 %) ;</li>"
     "<li>26 ans et plus : au moins le SMIC, et au moins 85 % du minimum de la convention collective.</li></ul>"
     "<p><b>Pour l'employeur</b></p>"
     "<ul><li>les frais de formation sont pris en charge, en tout ou partie, par l'opérateur de compétences (OPCO) "
     "de la branche ;</li>"
     "<li>selon les périodes et l'âge du salarié, des aides à l'embauche ou des exonérations de cotisations "
     "patronales (par exemple pour les demandeurs d'emploi de 45 ans et plus) ;</li>"
     "<li>le salarié n'est pas compté dans l'effectif de l'entreprise pendant le contrat.</li></ul>",
     "l'opérateur de compétences de votre branche et de France Travail"},
    {"Contrat d'apprentissage", "ContratApprenti",
     "Jeunes de 16 à 29 ans (16 à 25 ans à l'origine) ; sans limite d'âge dans certains cas",
     "Pourcentage du SMIC selon l'âge et l'année de formation",
     "Aide à l'embauche d'un apprenti ; cotisations allégées",
     "Contrat d'apprentissage",
     "<p>Le <b>contrat d'apprentissage</b> permet à un jeune de préparer un diplôme ou un titre professionnel en "
     "alternant la formation dans un centre de formation d'apprentis (CFA) et le travail dans l'entreprise, auprès "
     "d'un maître d'apprentissage.</p>"
     "<p><b>Personnes concernées</b> : jeunes de 16 à 29 ans (la limite était de 25 ans jusqu'en 2019) ; sans "
     "limite d'âge pour les personnes handicapées et certains créateurs ou repreneurs d'entreprise.</p>"
     "<p><b>Le contrat</b></p>"
     "<ul><li>contrat à durée déterminée de la durée de la formation (de six mois à trois ans), ou contrat à durée "
     "indéterminée ;</li>"
     "<li>enregistré auprès de l'opérateur de compétences (autrefois de la chambre consulaire).</li></ul>"
     "<p><b>La rémunération</b> : un pourcentage du SMIC qui croît avec l'âge de l'apprenti et l'année de "
     "formation, par exemple de l'ordre de 25 % à 55 % du SMIC avant 18 ans et de 53 % à 78 % entre 21 et 25 ans ; "
     "au moins le SMIC à partir de 26 ans.</p>"
     "<p><b>Pour l'employeur</b></p>"
     "<ul><li>longtemps, une exonération de cotisations patronales (totale pour les artisans et les entreprises de "
     "moins de onze salariés), une indemnité compensatrice forfaitaire et un crédit d'impôt ;</li>"
     "<li>depuis 2019, une aide à l'embauche d'un apprenti, dont le montant et les conditions changent souvent, et "
     "la réduction générale des cotisations ;</li>"
     "<li>la formation est financée par l'opérateur de compétences.</li></ul>",
     "la chambre de métiers ou de commerce et de l'opérateur de compétences"},
};

} // namespace

// Builds the closing paragraph of every detail page: a reminder that the amounts, durations and
// conditions change with laws and decrees, and that the text is only a guide. The caller passes
// the body to check with.
QString avertissement(const QString &organisme)
{
    // The organisme text goes right after "vérifiez-les auprès de " and before the end of the
    // sentence, so it must read as the rest of a French phrase. The inline style gives the
    // paragraph a top margin, padding and a tinted background that set it apart from the body.
    return QStringLiteral("<p style='margin-top:14px; padding:6px; background:#fdf1e4'><b>Important :</b> "
                          "les montants, les durées et les conditions changent au fil des lois et des décrets. "
                          "Ce qui est écrit ici n'est qu'un repère : vérifiez-les auprès de ")
           + organisme + QStringLiteral(" avant de les inscrire dans votre simulation.</p>");
}

// Returns the short name of a contract by its index in the table.
QString nom(int contrat)
{
    // The range test comes first, and the && stops before Contenus is read for an index such as
    // -1. Index 2 gives "CIE".
    return contrat >= 0 && contrat < NombreContrats ? QString::fromUtf8(Contenus[contrat].nom) : QString();
}

// Returns the three summary cells of a contract, for use as one row of a table.
Ligne ligne(int contrat)
{
    // An out-of-range index gets a default Ligne with nothing filled in.
    if (contrat < 0 || contrat >= NombreContrats)
        return {};
    const Contenu &c = Contenus[contrat];
    // The cells are built from publics, remuneration and avantages, in that order.
    return {QString::fromUtf8(c.publics), QString::fromUtf8(c.remuneration), QString::fromUtf8(c.avantages)};
}

// Returns the file name of a contract by its index.
QString fichier(int contrat)
{
    // Same range test as nom(). Index 3 gives "ContratCAE", and an out-of-range index gives an
    // empty string.
    return contrat >= 0 && contrat < NombreContrats ? QString::fromUtf8(Contenus[contrat].fichier) : QString();
}

// Builds the full HTML page of a contract for a help window.
QString detail(int contrat)
{
    // An out-of-range index gets a fixed page instead of an empty view. It tells the user the page
    // cannot be shown and asks them to close the window and pick a contract in the table.
    if (contrat < 0 || contrat >= NombreContrats)
        return QStringLiteral("<h2 style='color:#1f3a60'>Page indisponible</h2>"
                              "<p>Cette page ne peut pas être affichée. Fermez cette fenêtre et choisissez un "
                              "contrat dans le tableau.</p>");
    // A reference into the static table, so the texts below are read from it directly.
    const Contenu &c = Contenus[contrat];
    // The page is assembled as heading, body, then a paragraph shared by every contract. That
    // paragraph tells the user to enter, under « Contrat aidé », the gross annual salary and the
    // employer rate left after exemptions, and notes that aids paid to the employer do not lower
    // that rate. The warning comes last, naming the entry's organisme. Because the simulation
    // paragraph is added here, the corps texts do not repeat it.
    return QStringLiteral("<h2 style='color:#1f3a60'>") + QString::fromUtf8(c.titre) + QStringLiteral("</h2>")
           + QString::fromUtf8(c.corps)
           + QStringLiteral("<p><b>Dans votre simulation</b> : entrez dans « Contrat aidé » le salaire annuel brut "
                            "et le taux des charges patronales qui restent dues après les exonérations ; les "
                            "aides versées à l'employeur ne diminuent pas ce taux.</p>")
           + avertissement(QString::fromUtf8(c.organisme));
}

} // namespace PagesContrats
