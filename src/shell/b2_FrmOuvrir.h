#pragma once

#include <QWidget>
#include <optional>

class QLabel;
class QListView;
class ModeleSimulations;
class QPushButton;

// The list of the simulations kept in the file: open one, or delete one with all its rows.
class b2_FrmOuvrir : public QWidget {
    Q_OBJECT
public:
    explicit b2_FrmOuvrir(QWidget *parent = nullptr);

    // Load: centred over the main window and filled.
    void load();

    QLabel *LblPjt;
    QLabel *Label1;
    // The three lists show the same simulations, line for line: LstPjt the visible lines,
    // LstDate and LstNom (hidden) their dates and names.
    QListView *LstPjt;
    QListView *LstDate;
    QListView *LstNom;
    ModeleSimulations *modele() const { return m_modele; }
    QLabel *LblFichier; // the path of the open file
    QPushButton *CmdValidPjt;
    QPushButton *CmdSupprPjt;

    void LstPjt_Click();
    void CmdValidPjt_Click();
    void CmdSupprPjt_Click();

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void remplir();
    void afficherFichier();
    // A page of the list could not be read: its report, shown once per filling.
    void signalerEchec();
    bool m_echecSignale = false;
    ModeleSimulations *m_modele;
    // A simulation was opened from this list, which is on its way out: a double click also
    // activates its line, and that second call must not open the simulation again.
    bool m_ouverte = false;
    // The simulation of the selected line (each line keeps its own PJT_id, which may be 0 or
    // below in a file another tool wrote), none when no line is selected.
    std::optional<int> selection() const;
};
