#pragma once

#include <QObject>
#include <initializer_list>
#include <vector>

class QLineEdit;
class QWidget;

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

    // Installs the filters on a box of any kind: a line edit, an editable list (or its line edit)
    // or a spin box. The keys of an editable list or a spin box go to the box, which hands them
    // to its line edit past any filter of the line edit: the filter watches both. The filter
    // object belongs to the box.
    static FiltreSaisie *poser(QWidget *boite, std::initializer_list<Regle> regles);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FiltreSaisie(QWidget *boite, QLineEdit *zone, std::vector<Regle> regles);
    bool date(int code);
    QWidget *m_boite;
    QLineEdit *m_zone;
    std::vector<Regle> m_regles;
};
