/*
 * Supplies the rich-text help pages of the guide on aids and exemptions. texte picks one page for
 * each Page value and hands its title, body and the bodies to consult to page. page wraps them in
 * a common layout: a coloured heading, the body, then a shaded closing paragraph warning that
 * amounts and conditions change and naming where to check them. Each subject split in two ends its
 * first half with a hint to scroll down and press the Suite button for the second.
 */
#include "profile/PagesGuide.h"

namespace PagesGuide {

namespace {

// The strings are joined with no escaping, so titre, corps and organisme are read as markup, and a
// character such as < in them would be taken as HTML. organisme follows "auprès de" directly, so
// each caller passes it with its own article or possessive.
QString page(const QString &titre, const QString &corps, const QString &organisme)
{
    // Inline styles carry the heading colour and the shaded note, so the look goes with the string
    // to whatever rich-text view shows it.
    return QStringLiteral("<h2 style='color:#1f3a60'>") + titre + QStringLiteral("</h2>") + corps
           + QStringLiteral("<p style='margin-top:14px; padding:6px; background:#fdf1e4'><b>Important :</b> "
                            "les montants, les durées et les conditions changent au fil des lois et des décrets. "
                            "Ce qui est écrit ici n'est qu'un repère : vérifiez-les auprès de ")
           + organisme + QStringLiteral(" avant de les inscrire dans votre simulation.</p>");
}

} // namespace

// Every enumerator has a case that returns, so the trailing empty string is reached only by a
// value outside the enumeration, such as one cast from an integer; the caller then gets an empty
// page.
QString texte(Page p)
{
    switch (p) {
    // Page on the young innovative company status: who qualifies (size, age, share of research
    // expenses, independence, genuine novelty), the possible exemptions and the ruling asked of
    // the tax administration. Its closing note sends the reader to the tax office and the
    // social-contribution collector.
    case Page::INNOV:
        return page(
            QStringLiteral("Entreprise innovante"),
            QStringLiteral(
                "<p>Le statut de <b>jeune entreprise innovante</b> (JEI) s'adresse aux petites et moyennes entreprises "
                "récentes qui consacrent une part importante de leurs dépenses à la recherche et au développement.</p>"
                "<p><b>Conditions principales</b></p>"
                "<ul><li>être une PME : moins de 250 salariés, et un chiffre d'affaires ou un total de bilan limité ;</li>"
                "<li>être jeune : la loi fixe un âge maximum de l'entreprise (huit ans quand le statut a été créé, en 2004) ;</li>"
                "<li>engager des dépenses de recherche représentant au moins 15 % de ses charges de l'exercice ;</li>"
                "<li>être indépendante : capital détenu majoritairement par des personnes physiques ou par certains "
                "organismes (sociétés de capital-risque, fondations, établissements de recherche…) ;</li>"
                "<li>être réellement nouvelle : ni extension, ni restructuration, ni reprise d'une activité existante.</li></ul>"
                "<p><b>Avantages possibles</b></p>"
                "<ul><li>exonération de cotisations patronales de sécurité sociale sur les rémunérations des chercheurs, "
                "techniciens et gestionnaires de projets de recherche ;</li>"
                "<li>pour les entreprises créées avant 2014 seulement, une exonération d'impôt sur les bénéfices pendant "
                "les premiers exercices bénéficiaires ;</li>"
                "<li>sur décision des collectivités locales, exonération de certains impôts locaux.</li></ul>"
                "<p><b>Démarche</b> : l'entreprise peut interroger l'administration fiscale (rescrit) pour obtenir la "
                "confirmation qu'elle remplit les conditions du statut.</p>"),
            QStringLiteral("votre service des impôts des entreprises et de l'URSSAF"));
    // First half of the ACCRE subject: the people and situations that qualify and the control of
    // the company a beneficiary must hold. It ends with the hint pointing to the second half,
    // ACCRE2.
    case Page::ACCRE1:
        return page(
            QStringLiteral("ACCRE (1/2) : qui peut en bénéficier ?"),
            QStringLiteral(
                "<p>L'<b>ACCRE</b> (aide aux chômeurs créateurs ou repreneurs d'entreprise) allège les charges sociales "
                "de certaines personnes qui créent ou reprennent une entreprise, quelle qu'en soit la forme juridique "
                "(entreprise individuelle ou société).</p>"
                "<p><b>Personnes concernées, notamment</b></p>"
                "<ul><li>les demandeurs d'emploi indemnisés, ou non indemnisés inscrits depuis plusieurs mois ;</li>"
                "<li>les bénéficiaires de certains minima sociaux (revenu de solidarité, allocation de solidarité "
                "spécifique…) ;</li>"
                "<li>les jeunes de 18 à 25 ans, et certains jeunes de moins de 30 ans ;</li>"
                "<li>les salariés qui reprennent leur entreprise en difficulté ;</li>"
                "<li>les personnes qui créent leur entreprise dans un quartier prioritaire de la ville.</li></ul>"
                "<p><b>Contrôle de l'entreprise</b></p>"
                "<p>En société, le bénéficiaire doit en exercer le contrôle effectif : détenir, seul ou avec sa "
                "famille, plus de la moitié du capital, ou, s'il est dirigeant, au moins un tiers, à condition "
                "qu'aucun autre associé n'en détienne plus de la moitié. Une part minimale doit être détenue à titre "
                "personnel.</p>"
                "<p>Depuis 2019, le dispositif porte le nom d'ACRE et s'ouvre plus largement aux créateurs.</p>"
                "<p><i>La nature de l'aide et la démarche : faites défiler la page jusqu'en bas et cliquez sur «&nbsp;Suite&nbsp;».</i></p>"),
            QStringLiteral("l'URSSAF"));
    // Second half of ACCRE: what the aid consists of, where and when to apply, and how it bears on
    // the simulation, which is to enter the exemption against the owner's first-year social
    // charges only once the right is confirmed.
    case Page::ACCRE2:
        return page(
            QStringLiteral("ACCRE (2/2) : l'aide et la démarche"),
            QStringLiteral(
                "<p><b>Nature de l'aide</b></p>"
                "<ul><li>une exonération de cotisations sociales (maladie, maternité, vieillesse, allocations "
                "familiales) pendant les douze premiers mois d'activité, dans la limite d'un plafond de revenus ;</li>"
                "<li>pour certains bénéficiaires, le maintien d'une partie de leurs allocations ou de leurs minima "
                "sociaux pendant le démarrage de l'activité ;</li>"
                "<li>l'accès à d'autres aides, comme un accompagnement à la création ou un prêt sans intérêt.</li></ul>"
                "<p><b>Démarche</b></p>"
                "<p>La demande se dépose au moment de la déclaration de création ou de reprise, ou dans les 45 jours "
                "qui suivent, auprès du centre de formalités des entreprises (CFE) dont relève l'activité, avec les "
                "pièces qui justifient la situation du demandeur.</p>"
                "<p>Sans réponse dans le mois qui suit la demande, l'aide est en principe considérée comme accordée.</p>"
                "<p><b>Dans votre simulation</b> : l'exonération réduit les charges sociales du dirigeant de la "
                "première année ; ne l'inscrivez qu'une fois votre droit confirmé.</p>"),
            QStringLiteral("l'URSSAF et du centre de formalités des entreprises"));
    // First half of the EDEN subject: an interest-free repayable advance, the people it is meant
    // for, and the condition that a loan of at least the same amount and term goes with it.
    case Page::EDEN1:
        return page(
            QStringLiteral("EDEN (1/2) : de quoi s'agit-il ?"),
            QStringLiteral(
                "<p>L'aide <b>EDEN</b> (encouragement au développement d'entreprises nouvelles) est une "
                "<b>avance remboursable sans intérêt</b>, accordée par l'État pour compléter le financement de la "
                "création ou de la reprise d'une entreprise.</p>"
                "<p><b>Personnes concernées, notamment</b></p>"
                "<ul><li>les jeunes de 18 à 25 ans, et les moins de 30 ans qui ne remplissent pas les conditions de "
                "durée d'activité pour être indemnisés ;</li>"
                "<li>les bénéficiaires de certains minima sociaux ;</li>"
                "<li>les demandeurs d'emploi de 50 ans et plus ;</li>"
                "<li>les personnes qui créent leur entreprise dans un quartier prioritaire ;</li>"
                "<li>les salariés qui reprennent leur entreprise en difficulté.</li></ul>"
                "<p><b>Condition essentielle</b></p>"
                "<p>L'avance ne finance pas seule le projet : elle doit être accompagnée d'un prêt bancaire ou "
                "solidaire, d'un montant et d'une durée au moins égaux, et le projet doit être viable.</p>"
                "<p><i>Le montant et la démarche : faites défiler la page jusqu'en bas et cliquez sur «&nbsp;Suite&nbsp;».</i></p>"),
            QStringLiteral("votre conseil régional ou de France Travail"));
    // Second half of EDEN: the ceiling and repayment of the advance, the application made before
    // the company exists, the schemes that followed it, and a note that the simulation treats the
    // advance as a debt among liabilities, not as a subsidy.
    case Page::EDEN2:
        return page(
            QStringLiteral("EDEN (2/2) : montant et démarche"),
            QStringLiteral(
                "<p><b>Montant et remboursement</b></p>"
                "<ul><li>l'avance est plafonnée par personne (de l'ordre de 6 000 €) ; lorsque plusieurs bénéficiaires "
                "créent ensemble une société, les avances peuvent s'additionner dans une certaine limite ;</li>"
                "<li>elle se rembourse sans intérêt, sur une durée de cinq ans au plus.</li></ul>"
                "<p><b>Démarche</b></p>"
                "<p>Le dossier (présentation du projet, prévisionnel financier, plan de financement) est déposé "
                "<b>avant</b> la création ou la reprise, auprès des services de l'État ou d'un organisme chargé "
                "de l'instruire. Un accompagnement par un organisme conventionné peut être proposé pendant les "
                "premières années.</p>"
                "<p>Depuis 2009, l'aide EDEN a laissé place au parcours NACRE, qui associe un prêt à taux zéro et un "
                "accompagnement du créateur ; depuis 2017, ce sont les régions qui en ont la charge.</p>"
                "<p><b>Dans votre simulation</b> : l'avance est une dette à rembourser, à inscrire au passif et non "
                "comme une subvention.</p>"),
            QStringLiteral("votre conseil régional ou de France Travail"));
    // Page on innovation support: its forms (feasibility subsidy, advance repaid on success, help
    // with patents), its conditions, and the need to make contact before spending anything. The
    // closing note names the current body together with its former names.
    case Page::ANVAR:
        return page(
            QStringLiteral("ANVAR : l'aide à l'innovation"),
            QStringLiteral(
                "<p>L'<b>ANVAR</b> (Agence nationale de valorisation de la recherche) soutenait les projets innovants "
                "des créateurs et des PME. Ses missions ont été reprises en 2005 par OSEO Innovation, aujourd'hui "
                "Bpifrance.</p>"
                "<p><b>Formes de l'aide</b></p>"
                "<ul><li>une subvention pour les études de faisabilité d'un projet innovant ;</li>"
                "<li>une avance remboursable en cas de succès, pour développer un produit, un procédé ou un "
                "service nouveau ;</li>"
                "<li>un appui pour protéger l'innovation (brevets) et réunir les autres financements.</li></ul>"
                "<p><b>Conditions</b></p>"
                "<ul><li>un projet réellement innovant, avec des perspectives commerciales ;</li>"
                "<li>une entreprise capable de mener le programme, techniquement et financièrement ;</li>"
                "<li>l'aide ne couvre qu'une partie des dépenses du programme, en général la moitié au plus.</li></ul>"
                "<p><b>Démarche</b> : prendre contact avec la délégation régionale <b>avant</b> d'engager les "
                "dépenses ; le dossier est examiné au cas par cas.</p>"),
            QStringLiteral("Bpifrance (anciennement ANVAR et OSEO)"));
    }
    return {};
}

} // namespace PagesGuide
