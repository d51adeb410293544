#pragma once

#include <QObject>
#include <initializer_list>
#include <vector>

class QLineEdit;

// Applies keystroke filters to an entry box's typed keys. Keys typed with Ctrl or Alt (copy,
// paste, select all) and keys that type no character (arrows, Delete, Tab) are left alone:
// pasted text is checked by the screen that reads the box.
class FiltreSaisie : public QObject {
    Q_OBJECT
public:
    enum Genre { Chiffres, Barre, Apostrophe, Date, Decimale, Longueur };

    struct Regle {
        Genre genre;
        int longueur = 0;   // for Longueur
    };

    // Installs the filters on the box (the filter object belongs to the box).
    static FiltreSaisie *poser(QLineEdit *zone, std::initializer_list<Regle> regles);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FiltreSaisie(QLineEdit *zone, std::vector<Regle> regles);
    QLineEdit *m_zone;
    std::vector<Regle> m_regles;
};
