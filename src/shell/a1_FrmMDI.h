#pragma once

#include "storage/Base.h"

#include <QMainWindow>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;
class a4_FrmLogoKo;
class b1_FrmDepart;
class b3_FrmPresentation;
class b2_FrmOuvrir;
class a3_FrmLaBarAKo;

// The main window: every other screen is a child window inside it.
class a1_FrmMDI : public QMainWindow {
    Q_OBJECT
public:
    // `cheminBase` is the database file; empty means the usual one (Emplacement::fichierParDefaut).
    explicit a1_FrmMDI(const QString &cheminBase = QString(), QWidget *parent = nullptr);
    ~a1_FrmMDI() override;

    static a1_FrmMDI *instance();

    QMdiArea *zone() const { return m_zone; }
    const Base::Ouverture &ouverture() const { return m_ouverture; }

    // Puts a screen into the main window as a child window; `titre` gives it a title bar
    // without buttons, otherwise it is borderless. The child window is deleted with the screen.
    QMdiSubWindow *ajouter(QWidget *ecran, bool titre);
    // Unloads a screen shown by ajouter().
    void retirer(QWidget *ecran);

    a4_FrmLogoKo *logo() const;
    b1_FrmDepart *depart() const;
    b3_FrmPresentation *presentation() const;
    b2_FrmOuvrir *liste() const;
    a3_FrmLaBarAKo *barre() const;

    // Shows the logo window (which forgets the open simulation) and the start screen.
    void afficherLogo();
    void afficherDepart();
    void afficherPresentation();
    void afficherListe();
    void fermerPresentation();
    // The start screen, when shown, comes up with the keyboard on its first button.
    void focaliserDepart();

    // A simulation was created or opened (VG filled): the logo and start screen give way to the
    // simulation's screens, and the caption names it ("Projet <name>, créé le <date>").
    void ouvrirSimulation();
    // Back to the start screen: the step screen and the bar are unloaded, the logo (which forgets
    // the simulation) and the start screen shown; the caption is "Ventorel" again.
    void fermerSimulation();
    // Another file was opened in place of the damaged one: every screen of the old one goes
    // (nothing of them is saved) and the start screen is shown.
    void reprendreAuDepart();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void demarrer();
    void nommerSimulation();
    void placer();
    // Scrolls the main window so that the control with the focus is in view.
    void montrer(QWidget *w);

    QString m_cheminBase;
    Base::Ouverture m_ouverture;
    bool m_demarre = false;
    QMdiArea *m_zone = nullptr;
    QPointer<a4_FrmLogoKo> m_logo;
    QPointer<b1_FrmDepart> m_depart;
    QPointer<b3_FrmPresentation> m_presentation;
    QPointer<b2_FrmOuvrir> m_liste;
    QPointer<a3_FrmLaBarAKo> m_barre;
};
