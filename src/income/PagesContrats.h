#pragma once

#include <QString>

// The pages on subsidised employment contracts and on the start-up relief, as rich text.
namespace PagesContrats {

// The seven kinds of contract, in the order of the comparison table.
enum Contrat { CIRMA, Avenir, CIE, CAE, Jeune, Prof, Apprenti, NombreContrats };

// The kind's name as the table's first column shows it.
QString nom(int contrat);
// One row of the comparison table: people concerned, minimum pay, what the employer gains.
struct Ligne {
    QString publics, remuneration, avantages;
};
Ligne ligne(int contrat);
// The detail page of a kind. A number that is no kind gives a page saying so.
QString detail(int contrat);
// The name of the detail page of a kind ("ContratCIE"), kept by the table as the last page opened.
QString fichier(int contrat);

// What every page says at its foot: the figures must be checked with `organisme`.
QString avertissement(const QString &organisme);

} // namespace PagesContrats
