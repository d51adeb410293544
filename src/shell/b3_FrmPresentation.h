#pragma once

#include <QWidget>

class QPushButton;
class QTabWidget;

// The short presentation of the program: three tabs, each with a picture and a "Retour" button.
class b3_FrmPresentation : public QWidget {
    Q_OBJECT
public:
    explicit b3_FrmPresentation(QWidget *parent = nullptr);

    // Lays the screen out over the main window's free area.
    void placer();

    QTabWidget *Onglets;
    QWidget *Picture1;   // "Utilisation"
    QWidget *Picture2;   // "Présentation"
    QWidget *Picture3;   // "Légende"
    QPushButton *CmdRetour1;
    QPushButton *CmdRetour2;
    QPushButton *CmdRetour3;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void CmdRetour_Click();
    void placerPages();
};
