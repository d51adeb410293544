#pragma once

#include <QList>
#include <QString>
#include <optional>

class QInputDialog;
class QWidget;
class ErreurSql;

// Every message box, question and input box of the program goes through here, so that tests
// can read what was shown and give the answers without a modal box ever blocking.
namespace Messages {

enum class Icone { Information, Avertissement, Critique };

void information(QWidget *parent, const QString &titre, const QString &texte, Icone icone = Icone::Information);
// Yes / No question; true for Yes. A question before something that cannot be undone (a
// deletion) passes Defaut::Non, so that Enter answers No.
enum class Defaut { Oui, Non };
bool question(QWidget *parent, const QString &titre, const QString &texte, Icone icone = Icone::Information,
              Defaut defaut = Defaut::Oui);
// Input box; nothing when the user cancels.
std::optional<QString> saisirTexte(QWidget *parent, const QString &titre, const QString &invite,
                                   const QString &defaut = QString());
// Asks where to save a file: a save dialog that proposes `chemin` and shows the files matching
// `filtre` ("Documents PDF (*.pdf)"); it asks before replacing a file. Nothing when the user cancels.
std::optional<QString> choisirFichier(QWidget *parent, const QString &titre, const QString &chemin,
                                      const QString &filtre);
// Fills the input box with its title, question and default text, and makes it wide enough for
// the window manager to show the whole title beside its buttons.
void preparerSaisie(QInputDialog &boite, const QString &titre, const QString &invite, const QString &defaut);
// Width that holds the title whole in the title bar: the title's text in the larger of the
// title-bar and application fonts, plus room for the icon and the title-bar buttons.
int largeurPourTitre(const QString &titre);
// The database error report, titled "Message", after the French explanation when there is one;
// a failure with no engine code (the file moved away) shows the explanation alone.
void erreurBase(QWidget *parent, const ErreurSql &erreur);

// A message's text as the box shows it: the line breaks inside a paragraph become blanks so that
// the box wraps the words to its width (a break there left a lone word on a line). After a
// sentence or a colon, a blank line and a list item ("- ...") the line still breaks. The words
// and their order are kept exactly; the blank inside « » and before : ; ? ! becomes a no-break
// space, so that the line never breaks there.
QString enParagraphes(const QString &texte);

// What a test sees and answers in place of the user.
struct Appel {
    enum Genre { Information, Question, Saisie, Fichier } genre;
    QString titre;
    QString texte;
};

struct Script {
    QList<Appel> appels;
    QList<bool> reponses;                         // answers to questions, in order
    QList<std::optional<QString>> saisies;        // answers to input boxes, in order
    QList<std::optional<QString>> fichiers; // answers to save dialogs, in order (texte: the path proposed)
    // Answer given when the lists above are exhausted.
    bool reponseParDefaut = false;
};

// While a script is installed, no box is shown: calls are recorded in it and answered from it.
void installer(Script *script);

} // namespace Messages
