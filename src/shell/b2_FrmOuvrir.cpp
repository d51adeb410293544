#include "shell/b2_FrmOuvrir.h"
#include "core/Dates.h"
#include "shell/Action.h"
#include "shell/Controles.h"
#include "shell/Graphique.h"
#include "shell/Messages.h"
#include "shell/a1_FrmMDI.h"
#include "shell/logic/ModeleSimulations.h"
#include "shell/logic/Simulation.h"
#include "storage/Base.h"
#include "storage/Verification.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

using Graphique::tw;

b2_FrmOuvrir::b2_FrmOuvrir(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("b2_FrmOuvrir"));
    setWindowTitle(QStringLiteral("Ouverture d'un projet"));
    setAutoFillBackground(true);
    const int largeur = tw(4545), hauteur = tw(4290) - 28;   // the title bar takes the rest
    setFixedSize(largeur, hauteur);

    LblPjt = new QLabel(QStringLiteral("Liste des projets existants :"), this);
    LblPjt->setObjectName(QStringLiteral("LblPjt"));
    LblPjt->setGeometry(12, 8, largeur - 24, 20);

    QFont police = Controles::police(9.75);

    Label1 = new QLabel(QStringLiteral("     Date               Nom du projet"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(12, 30, largeur - 24, 18);

    m_modele = new ModeleSimulations(this);
    LstPjt = new QListView(this);
    LstPjt->setObjectName(QStringLiteral("LstPjt"));
    LstPjt->setFont(police);
    // Under the list, two lines for the file's path.
    const int hauteurFichier = 2 * QFontMetrics(font()).lineSpacing() + 4;
    LstPjt->setGeometry(12, 50, largeur - 24, hauteur - 104 - hauteurFichier);
    LstPjt->setModel(m_modele);
    LstPjt->setModelColumn(0);
    LstPjt->setUniformItemSizes(true);
    LstPjt->installEventFilter(this);
    LstPjt->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LstDate = new QListView(this);
    LstDate->setObjectName(QStringLiteral("LstDate"));
    LstDate->setModel(m_modele);
    LstDate->setModelColumn(1);
    // Uniform lines: laying out the lines never reads them all, hidden or not.
    LstDate->setUniformItemSizes(true);
    LstDate->hide();
    LstNom = new QListView(this);
    LstNom->setObjectName(QStringLiteral("LstNom"));
    LstNom->setModel(m_modele);
    LstNom->setModelColumn(2);
    LstNom->setUniformItemSizes(true);
    LstNom->hide();

    // The file these simulations are kept in; its whole path in the tooltip.
    LblFichier = new QLabel(this);
    LblFichier->setObjectName(QStringLiteral("LblFichier"));
    LblFichier->setGeometry(12, hauteur - 48 - hauteurFichier, largeur - 24, hauteurFichier);
    LblFichier->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    CmdValidPjt = new QPushButton(QStringLiteral("Valider"), this);
    CmdValidPjt->setObjectName(QStringLiteral("CmdValidPjt"));
    CmdValidPjt->setGeometry(largeur / 2 - 130, hauteur - 40, 120, 30);
    CmdValidPjt->setDefault(true);
    CmdSupprPjt = new QPushButton(QStringLiteral("Supprimer"), this);
    CmdSupprPjt->setObjectName(QStringLiteral("CmdSupprPjt"));
    CmdSupprPjt->setGeometry(largeur / 2 + 10, hauteur - 40, 120, 30);

    connect(LstPjt->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { LstPjt_Click(); });
    connect(LstPjt, &QListView::doubleClicked, this, [this] { CmdValidPjt_Click(); });
    connect(LstPjt, &QListView::activated, this, [this] { CmdValidPjt_Click(); });
    connect(CmdValidPjt, &QPushButton::clicked, this, &b2_FrmOuvrir::CmdValidPjt_Click);
    connect(CmdSupprPjt, &QPushButton::clicked, this, &b2_FrmOuvrir::CmdSupprPjt_Click);
    // The view asks for the next page from inside its own scrolling and painting: the report
    // waits until that is over, and the list stays open with the lines it could read.
    connect(m_modele, &ModeleSimulations::lectureEchouee, this, &b2_FrmOuvrir::signalerEchec, Qt::QueuedConnection);
}

void b2_FrmOuvrir::load()
{
    // Centred over the main window's free area.
    QWidget *cadre = parentWidget() ? parentWidget() : this;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(cadre); sub && sub->mdiArea()) {
        sub->adjustSize();
        const QSize zone = sub->mdiArea()->viewport()->size();
        sub->move(qMax(0, zone.width() / 2 - sub->width() / 2), qMax(0, zone.height() / 2 - sub->height() / 2));
    } else {
        Graphique::CentrerFenetre(this);
    }
    afficherFichier();
    remplir();
}

void b2_FrmOuvrir::afficherFichier()
{
    // "Fichier : " and the path, on one line when it fits, else on two: cut after a separator
    // when the rest then fits the second line, else wherever the first line is full. Only a path
    // too long for two lines loses its middle ("…"), never its end.
    const QString chemin = QDir::toNativeSeparators(Base::chemin());
    const QFontMetrics mesure(LblFichier->font());
    const int largeur = LblFichier->contentsRect().width();
    const QString debut = QStringLiteral("Fichier : ");
    QString texte = debut + chemin;
    if (mesure.horizontalAdvance(texte) > largeur) {
        const int place = largeur - mesure.horizontalAdvance(debut);
        qsizetype tient = 0; // the longest start of the path that fits the first line
        while (tient < chemin.size() && mesure.horizontalAdvance(chemin.left(tient + 1)) <= place)
            ++tient;
        qsizetype coupure = tient;
        const qsizetype separateur = tient > 0 ? chemin.lastIndexOf(QDir::separator(), tient - 1) : -1;
        if (separateur >= 0 && mesure.horizontalAdvance(chemin.mid(separateur + 1)) <= largeur)
            coupure = separateur + 1;
        texte = debut + chemin.left(coupure) + QLatin1Char('\n')
            + mesure.elidedText(chemin.mid(coupure), Qt::ElideMiddle, largeur);
    }
    LblFichier->setText(texte);
    LblFichier->setToolTip(chemin);
}

bool b2_FrmOuvrir::eventFilter(QObject *objet, QEvent *evenement)
{
    // With no line current yet, the list takes any move key to its first line: End and Page Down
    // go on from there instead, so that End reaches the last simulation at the first press.
    if (objet == LstPjt && evenement->type() == QEvent::KeyPress && !LstPjt->currentIndex().isValid()
        && m_modele->rowCount() > 0) {
        const int touche = static_cast<QKeyEvent *>(evenement)->key();
        if (touche == Qt::Key_End || touche == Qt::Key_PageDown)
            LstPjt->selectionModel()->setCurrentIndex(m_modele->index(0, 0), QItemSelectionModel::NoUpdate);
    }
    return QWidget::eventFilter(objet, evenement);
}

void b2_FrmOuvrir::remplir()
{
    m_echecSignale = false;
    m_modele->recharger();
}

void b2_FrmOuvrir::signalerEchec()
{
    const std::exception_ptr echec = m_modele->echec();
    if (m_echecSignale || !echec)
        return;
    m_echecSignale = true;
    Action::executer(a1_FrmMDI::instance(), [&] { std::rethrow_exception(echec); });
}

void b2_FrmOuvrir::LstPjt_Click()
{
    const QModelIndex i = LstPjt->currentIndex();
    LstDate->setCurrentIndex(m_modele->index(i.row(), 1));
    LstNom->setCurrentIndex(m_modele->index(i.row(), 2));
}

std::optional<int> b2_FrmOuvrir::selection() const
{
    const QModelIndex i = LstPjt->currentIndex();
    if (!i.isValid() || !LstPjt->selectionModel()->isSelected(i))
        return std::nullopt;
    return m_modele->identifiant(i.row());
}

void b2_FrmOuvrir::CmdValidPjt_Click()
{
    if (m_ouverte)
        return;
    const std::optional<int> choisie = selection();
    if (!choisie) {
        Messages::information(a1_FrmMDI::instance(), QStringLiteral("Attention !"),
                              QStringLiteral("Veuillez sélectionner un projet."), Messages::Icone::Avertissement);
        return;
    }
    const int pjt = *choisie;
    // Values another tool wrote into the simulation would be misread: named first, and put back
    // to 0 only when the user agrees; otherwise the simulation stays closed.
    std::vector<Verification::Valeur> etrangeres;
    QString nom;
    if (!Action::executer(a1_FrmMDI::instance(), [&] {
            etrangeres = Verification::horsColonne(pjt);
            if (!etrangeres.empty())
                nom = Simulation::resume(pjt).nom;
        }))
        return;
    if (!etrangeres.empty()) {
        if (!Messages::question(a1_FrmMDI::instance(), QStringLiteral("Attention !"), Verification::question(nom, etrangeres),
                                Messages::Icone::Avertissement, Messages::Defaut::Non))
            return;
        if (!Action::executer(a1_FrmMDI::instance(), [&] { Verification::remettreAZero(etrangeres); }))
            return;
    }
    bool existe = false;
    if (!Action::executer(a1_FrmMDI::instance(), [&] { existe = Simulation::ouvrirContexte(pjt); }))
        return;
    if (!existe) {
        // Deleted meanwhile: refresh the list rather than open nothing.
        remplir();
        return;
    }
    m_ouverte = true;
    if (auto *fenetre = a1_FrmMDI::instance())
        fenetre->ouvrirSimulation();
}

void b2_FrmOuvrir::CmdSupprPjt_Click()
{
    QWidget *mdi = a1_FrmMDI::instance();
    const std::optional<int> choisie = selection();
    if (!choisie) {
        Messages::information(mdi, QStringLiteral("Message"), QStringLiteral("Il faut remplir tous les champs."));
        return;
    }
    const int pjt = *choisie;
    if (!Messages::question(mdi, QStringLiteral("Message :"),
                            QStringLiteral("Voulez-vous vraiment supprimer ce projet et l'ensemble de ses enregistrements ?"),
                            Messages::Icone::Information, Messages::Defaut::Non)) {
        remplir();
        return;
    }
    bool supprime = true;
    if (Action::executer(mdi, [&] { supprime = Simulation::supprimer(pjt); }) && !supprime)
        Messages::information(mdi, QStringLiteral("Message"),
                              QStringLiteral("Erreur de suppr.1 Ce projet n'existe plus. DELETE FROM projet WHERE PJT_id = ?;"));
    remplir();
}
