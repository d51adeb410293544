/*
 * Sends every message box, question, input box and save dialog through one place. When a Script is
 * installed, each call is recorded in it and answered from its queues; otherwise a modal Qt dialog
 * is shown. Message text passes through enParagraphes, which joins wrapped lines and binds French
 * punctuation with no-break spaces. preparerSaisie widens input boxes with largeurPourTitre so
 * their title fits, and erreurBase turns a database error into a critical message.
 */
#include "shell/Messages.h"
#include "storage/ErreurSql.h"

#include <QApplication>
#include <algorithm>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>

namespace Messages {

namespace {
// Set by installer; while it is non-null, no dialog is shown.
Script *g_script = nullptr;

// Information, and any value not listed, gives the information icon.
QMessageBox::Icon icone(Icone i)
{
    switch (i) {
    case Icone::Avertissement: return QMessageBox::Warning;
    case Icone::Critique: return QMessageBox::Critical;
    case Icone::Information: break;
    }
    return QMessageBox::Information;
}
} // namespace

void installer(Script *script) { g_script = script; }

QString enParagraphes(const QString &texte)
{
    const QStringList lignes = texte.split(QLatin1Char('\n'));
    // The first line starts the result, and each later line is joined to it by a line break, by a
    // space, or by nothing.
    QString r = lignes.value(0);
    for (int i = 1; i < lignes.size(); ++i) {
        const QString &avant = lignes[i - 1];
        const QString &ligne = lignes[i];
        const QString fin = avant.trimmed();
        // A break is kept after an empty line, before an empty line or a "-" item, and after . : !
        // or ?. For example, "Le fichier\nest absent." becomes "Le fichier est absent.".
        const bool nouvelle = fin.isEmpty() || ligne.trimmed().isEmpty() || ligne.trimmed().startsWith(QLatin1Char('-'))
                              || fin.endsWith(QLatin1Char('.')) || fin.endsWith(QLatin1Char(':'))
                              || fin.endsWith(QLatin1Char('!')) || fin.endsWith(QLatin1Char('?'));
        // No space is added when either side already has one, so the joined words never get a
        // double blank.
        if (nouvelle)
            r += QLatin1Char('\n');
        else if (!avant.endsWith(QLatin1Char(' ')) && !ligne.startsWith(QLatin1Char(' ')))
            r += QLatin1Char(' ');
        r += ligne;
    }
    // French spacing: no line breaks inside « » nor before : ; ? !, which would leave a mark
    // alone at the start of a line.
    for (const char *signe : {":", ";", "?", "!", "\u00BB"})
        r.replace(QLatin1Char(' ') + QString::fromUtf8(signe), QChar(0x00A0) + QString::fromUtf8(signe));
    // Only the blank after « is bound here; the blank before » is handled in the loop above. For
    // example, "Total : 3" keeps its colon beside "Total".
    r.replace(QString::fromUtf8("\u00AB "), QString::fromUtf8("\u00AB\u00A0"));
    return r;
}

void information(QWidget *parent, const QString &titre, const QString &texte, Icone i)
{
    if (g_script) {
        // The text is recorded as the caller passed it, before enParagraphes, so tests compare
        // against the caller's own strings.
        g_script->appels.append({Appel::Information, titre, texte});
        return;
    }
    QMessageBox box(icone(i), titre, enParagraphes(texte), QMessageBox::Ok, parent);
    box.exec();
}

bool question(QWidget *parent, const QString &titre, const QString &texte, Icone i, Defaut defaut)
{
    if (g_script) {
        g_script->appels.append({Appel::Question, titre, texte});
        // Queued answers are used up in order; once the queue is empty, every question gets
        // reponseParDefaut.
        return g_script->reponses.isEmpty() ? g_script->reponseParDefaut : g_script->reponses.takeFirst();
    }
    // Information becomes the question-mark icon, while warning and critical keep their own icons.
    QMessageBox box(i == Icone::Information ? QMessageBox::Question : icone(i), titre, enParagraphes(texte),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(defaut == Defaut::Oui ? QMessageBox::Yes : QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> saisirTexte(QWidget *parent, const QString &titre, const QString &invite, const QString &defaut)
{
    if (g_script) {
        g_script->appels.append({Appel::Saisie, titre, invite});
        if (g_script->saisies.isEmpty())
            return std::nullopt;
        return g_script->saisies.takeFirst();
    }
    QInputDialog boite(parent);
    preparerSaisie(boite, titre, invite, defaut);
    if (boite.exec() != QDialog::Accepted)
        return std::nullopt;
    return boite.textValue();
}

std::optional<QString> choisirFichier(QWidget *parent, const QString &titre, const QString &chemin,
                                      const QString &filtre)
{
    if (g_script) {
        // The entry records the proposed path as its text.
        g_script->appels.append({Appel::Fichier, titre, chemin});
        if (g_script->fichiers.isEmpty())
            return std::nullopt;
        return g_script->fichiers.takeFirst();
    }
    QFileDialog boite(parent, titre);
    boite.setAcceptMode(QFileDialog::AcceptSave);
    boite.setFileMode(QFileDialog::AnyFile);
    boite.setNameFilter(filtre);
    // Suffix, folder and name all come from the proposed path, so for a path ending in
    // Dossier.pdf, a name typed without a suffix gets .pdf added.
    boite.setDefaultSuffix(QFileInfo(chemin).suffix());
    boite.setDirectory(QFileInfo(chemin).absolutePath());
    boite.selectFile(QFileInfo(chemin).fileName());
    // A rejected dialog and an empty selection both count as a cancel.
    if (boite.exec() != QDialog::Accepted || boite.selectedFiles().isEmpty())
        return std::nullopt;
    return boite.selectedFiles().constFirst();
}

int largeurPourTitre(const QString &titre)
{
    // Icon, minimize / maximize / close buttons and the paddings of common window managers.
    constexpr int margeBarre = 160;
    // The wider of the two measurements is used. A title 200 pixels wide gives 200 × 5 / 4 + 160 =
    // 410.
    const int texte = std::max(QFontMetrics(QFontDatabase::systemFont(QFontDatabase::TitleFont)).horizontalAdvance(titre),
                               QFontMetrics(QApplication::font()).horizontalAdvance(titre));
    // Title bars often use a bold face, wider than the one measured.
    return texte * 5 / 4 + margeBarre;
}

void preparerSaisie(QInputDialog &boite, const QString &titre, const QString &invite, const QString &defaut)
{
    boite.setInputMode(QInputDialog::TextInput);
    boite.setWindowTitle(titre);
    boite.setLabelText(invite);
    boite.setTextEchoMode(QLineEdit::Normal);
    boite.setTextValue(defaut);
    // The box's layout sets its minimum size from its controls when it is shown, so a minimum
    // width set on the box itself is lost: the line edit takes it, less the box's margins.
    const int largeur = largeurPourTitre(titre);
    if (QLineEdit *champ = boite.findChild<QLineEdit *>()) {
        // When the box has no layout, its margins count as zero.
        const QMargins marges = boite.layout() ? boite.layout()->contentsMargins() : QMargins();
        champ->setMinimumWidth(largeur - marges.left() - marges.right());
    }
}

void erreurBase(QWidget *parent, const ErreurSql &erreur)
{
    QString texte = erreur.rapport();
    // With no explanation, the report is shown alone; with an explanation but no error number, the
    // explanation is shown alone; otherwise both appear, separated by a blank line.
    if (!erreur.explication.isEmpty())
        texte = erreur.numero.isEmpty() ? erreur.explication : erreur.explication + QStringLiteral("\n\n") + texte;
    information(parent, QStringLiteral("Message"), texte, Icone::Critique);
}

} // namespace Messages
