/*
 * Checks the French-style text layer. Nombres formats doubles and Currency amounts with a decimal
 * comma and U+202F thousands grouping, and reads them back. Dates reads and writes dd/MM/yyyy
 * dates, and Controle filters keystrokes for input boxes. milliersGroupes parses each caption it
 * formats, so a change to formatting must keep reading in step. The Controle key filters change
 * the key in place, to 0 when it is refused, while SaisieDate returns the new text and caret, or
 * nothing to refuse the key.
 */
#include "TestSupport.h"
#include "core/Controle.h"
#include "core/Dates.h"
#include "core/Nombres.h"

class TstTextes : public QObject {
    Q_OBJECT
private slots:
    void formatsDouble_data();
    void formatsDouble();
    void formatsMontant();
    void milliersGroupes_data();
    void milliersGroupes();
    void lectureNombres_data();
    void lectureNombres();
    void dates_data();
    void dates();
    void lectureSaisies_data();
    void lectureSaisies();
    void filtres_data();
    void filtres();
    void saisieDate_data();
    void saisieDate();
};

void TstTextes::formatsDouble_data()
{
    QTest::addColumn<double>("valeur");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("attendu");
    // The ##########0.00 pattern writes a comma and exactly two decimals and no grouping, even for
    // 1234567,89, and the # positions add no padding.
    QTest::newRow("deux decimales") << 1500.0 << "##########0.00" << "1500,00";
    // Halves go to the even neighbour here as with Currency: 0,125 becomes 0,12 and 0,135 becomes
    // 0,14.
    QTest::newRow("moitie au pair") << 0.125 << "##########0.00" << "0,12";
    QTest::newRow("moitie impaire") << 0.135 << "##########0.00" << "0,14";
    QTest::newRow("negatif") << -3.5 << "0.00" << "-3,50";
    QTest::newRow("grand sans separateur") << 1234567.891 << "##########0.00" << "1234567,89";
    QTest::newRow("sans decimale") << 2.5 << "0" << "2";
    QTest::newRow("sans decimale impaire") << 3.5 << "0" << "4";
    // A % in the pattern multiplies by 100 before formatting, so 0,1234 shows as 12,34 %.
    QTest::newRow("pourcentage") << 0.1234 << "0.00 %" << "12,34 %";
    // # decimals are left out when they would be zero, so 1,5 keeps a single decimal.
    QTest::newRow("decimales facultatives") << 1.5 << "0.##" << "1,5";
    // -0,001 rounds to zero and is written without a minus sign.
    QTest::newRow("zero negatif") << -0.001 << "0.00" << "0,00";
    // An empty format selects Nombres::general, with at most 15 significant digits grouped by
    // thousands: 40950 / 17 = 2408,8235294117647... keeps 4 + 11 digits, giving 2 408,82352941176.
    QTest::newRow("general 15 chiffres") << 40950.0 / 17.0 << "" << "2\u202f408,82352941176";
    QTest::newRow("general entier") << 1500.0 << "" << "1\u202f500";
    // The general form writes 0,0001234 in plain digits, not in exponent notation.
    QTest::newRow("general petit") << 0.0001234 << "" << "0,0001234";
}

void TstTextes::formatsDouble()
{
    QFETCH(double, valeur);
    QFETCH(QString, format);
    QFETCH(QString, attendu);
    QCOMPARE(format.isEmpty() ? Nombres::general(valeur) : Nombres::formater(valeur, format), attendu);
}

void TstTextes::formatsMontant()
{
    // montant writes two decimals and rounds half to even at the cent: 11,375 is 1137,5 cents and
    // goes to 1138, while 11,365 goes to 1136.
    QCOMPARE(Nombres::montant(*Currency::parse("1500")), QStringLiteral("1\u202f500,00"));
    QCOMPARE(Nombres::montant(*Currency::parse("11,375")), QStringLiteral("11,38"));
    QCOMPARE(Nombres::montant(*Currency::parse("11,365")), QStringLiteral("11,36"));
    // -0,005 rounds to zero cents and loses its sign.
    QCOMPARE(Nombres::montant(*Currency::parse("-0,005")), QStringLiteral("0,00"));
    // general on a Currency writes only the decimals the amount needs, and still groups thousands.
    QCOMPARE(Nombres::general(*Currency::parse("1500")), QStringLiteral("1\u202f500"));
    QCOMPARE(Nombres::general(*Currency::parse("11,38")), QStringLiteral("11,38"));
    QCOMPARE(Nombres::general(*Currency::parse("0,1234")), QStringLiteral("0,1234"));
    QCOMPARE(Nombres::general(*Currency::parse("-7,5")), QStringLiteral("-7,5"));
    // formater also takes a Currency and applies the same pattern rules as for doubles.
    QCOMPARE(Nombres::formater(*Currency::parse("1196"), QStringLiteral("##########0.00")), QStringLiteral("1196,00"));
}

void TstTextes::milliersGroupes_data()
{
    // forme: "montant" (two decimals), "general", "saisie" (the box refill, never grouped).
    QTest::addColumn<QString>("forme");
    QTest::addColumn<QString>("valeur");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("999,99") << "montant" << "999,99" << "999,99";
    QTest::newRow("1000") << "montant" << "1000" << "1\u202f000,00";
    QTest::newRow("128256,58") << "montant" << "128256,58" << "128\u202f256,58";
    QTest::newRow("un million") << "montant" << "1000000" << "1\u202f000\u202f000,00";
    QTest::newRow("negatif") << "montant" << "-1234,5" << "-1\u202f234,50";
    QTest::newRow("arrondi qui passe a mille") << "montant" << "999,995" << "1\u202f000,00";   // half to even: 1000,00
    QTest::newRow("general mille") << "general" << "1000" << "1\u202f000";
    QTest::newRow("general decimales") << "general" << "12345,6789" << "12\u202f345,6789";
    QTest::newRow("general petit") << "general" << "999" << "999";
    QTest::newRow("saisie") << "saisie" << "12345,5" << "12345,5";
}

void TstTextes::milliersGroupes()
{
    QFETCH(QString, forme);
    QFETCH(QString, valeur);
    QFETCH(QString, attendu);
    const Currency v = *Currency::parse(valeur);
    const QString texte = forme == QLatin1String("montant")   ? Nombres::montant(v)
                          : forme == QLatin1String("general") ? Nombres::general(v)
                                                               : Nombres::saisie(v);
    QCOMPARE(texte, attendu);
    // Read back, the caption gives the amount it shows.
    const Currency montre = forme == QLatin1String("montant") ? v.roundedToCents() : v;
    // montant shows the amount rounded to cents, so reading its text must give that rounded
    // amount; the other two forms show the amount unrounded.
    QCOMPARE(Nombres::lireMontant(texte), std::optional<Currency>(montre));
    // lireMontantPositifOuZero succeeds exactly when the shown amount is at least the default
    // Currency, that is zero or more.
    QCOMPARE(Nombres::lireMontantPositifOuZero(texte).has_value(), montre >= Currency());
    // value_or(-1e300) turns a refused read into a value no row can match, so a failure appears as
    // a mismatch instead of an access to an empty optional.
    QCOMPARE(Nombres::lireNombre(texte).value_or(-1e300), montre.toDouble());
}

void TstTextes::lectureNombres_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("valide");
    QTest::addColumn<double>("valeur");
    QTest::newRow("virgule") << "19,6" << true << 19.6;
    QTest::newRow("point") << "5.5" << true << 5.5;
    // Ordinary spaces inside the number are skipped, as Currency::parse does.
    QTest::newRow("blancs") << "1 234,5" << true << 1234.5;
    QTest::newRow("moins zero") << "-0" << true << 0.0;
    QTest::newRow("vide") << "" << false << 0.0;
    QTest::newRow("exposant") << "1e308" << false << 0.0;
    QTest::newRow("texte") << "abc" << false << 0.0;
    // A lone comma has no digit on either side and is refused, although Currency::parse accepts
    // 12, and ,5.
    QTest::newRow("virgule seule") << "," << false << 0.0;
    // Found by fuzzing: the general text of a tiny number is long, and must read back.
    QTest::newRow("tres petit") << "0,0000000000000000000000000100000000004051" << true << 1.00000000004051e-26;
    // A 301-digit integer reads as 1e300, far beyond what Currency::parse accepts, so lireNombre
    // is not bounded by the Currency range.
    QTest::newRow("tres grand") << QString("1") + QString(300, '0') << true << 1e300;
}

void TstTextes::lectureNombres()
{
    QFETCH(QString, texte);
    QFETCH(bool, valide);
    QFETCH(double, valeur);
    const auto v = Nombres::lireNombre(texte);
    QCOMPARE(v.has_value(), valide);
    if (valide)
        QCOMPARE(*v, valeur);
    // These two checks use fixed input and run on every row: blank text reads as a zero amount,
    // while text that is not a number is refused rather than read as zero.
    QCOMPARE(Nombres::lireMontantOuZero(QStringLiteral("  "))->raw(), qint64(0));
    QVERIFY(!Nombres::lireMontantOuZero(QStringLiteral("x")).has_value());
}

void TstTextes::dates_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("iso");
    // lire needs the full mask with two-digit day and month and a real calendar day, so 29/02
    // passes only in a leap year.
    QTest::newRow("ordinaire") << "13/12/2026" << "2026-12-13";
    QTest::newRow("bissextile") << "29/02/2028" << "2028-02-29";
    QTest::newRow("29 fevrier non bissextile") << "29/02/2027" << "";
    QTest::newRow("31 fevrier") << "31/02/2026" << "";
    QTest::newRow("31 avril") << "31/04/2026" << "";
    QTest::newRow("mois 13") << "01/13/2026" << "";
    QTest::newRow("masque incomplet") << "1/1/2026" << "";
    QTest::newRow("lettres") << "aa/bb/cccc" << "";
}

void TstTextes::dates()
{
    QFETCH(QString, texte);
    QFETCH(QString, iso);
    const auto d = Dates::lire(texte);
    QCOMPARE(d.has_value(), !iso.isEmpty());
    if (d) {
        QCOMPARE(Dates::iso(*d), iso);
        // The round trip starts from the expected ISO text, not from the parsed date, and must
        // give back the input text exactly.
        QCOMPARE(Dates::texte(Dates::depuisIso(iso)), texte);
    }
}

void TstTextes::lectureSaisies_data()
{
    // genre: "date" reads a date box (ISO expected), "entier" a whole-number box.
    QTest::addColumn<QString>("genre");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("attendu");   // empty: refused
    QTest::newRow("date complete") << "date" << "01/03/2027" << "2027-03-01";
    // Unlike Dates::lire, lireSaisie accepts one-digit day and month and trims surrounding blanks,
    // but it still needs a four-digit year and a valid day.
    QTest::newRow("date jour et mois courts") << "date" << "1/3/2027" << "2027-03-01";
    QTest::newRow("date jour court") << "date" << "7/12/2026" << "2026-12-07";
    QTest::newRow("date blancs autour") << "date" << " 13/12/2026 " << "2026-12-13";
    QTest::newRow("date 31 avril court") << "date" << "31/4/2026" << "";
    QTest::newRow("date annee courte") << "date" << "1/3/27" << "";
    QTest::newRow("date jour de trois chiffres") << "date" << "001/3/2027" << "";
    // A leading + is refused because the date fields take digits only.
    QTest::newRow("date signe") << "date" << "+1/3/2027" << "";
    QTest::newRow("date vide") << "date" << "" << "";
    QTest::newRow("entier") << "entier" << "120" << "120";
    QTest::newRow("entier blancs autour") << "entier" << " 12 " << "12";
    QTest::newRow("entier zero") << "entier" << "0" << "0";
    QTest::newRow("entier vide") << "entier" << "" << "";
    // lireEntier takes unsigned digits only, so a + or - sign, a decimal comma or a letter makes
    // it refuse the text.
    QTest::newRow("entier signe") << "entier" << "+5" << "";
    QTest::newRow("entier negatif") << "entier" << "-5" << "";
    QTest::newRow("entier decimal") << "entier" << "1,5" << "";
    QTest::newRow("entier lettre") << "entier" << "1x0" << "";
    // The qint64 maximum is accepted and one more is refused, so overflow is detected instead of
    // wrapping.
    QTest::newRow("entier le plus grand") << "entier" << "9223372036854775807" << "9223372036854775807";
    QTest::newRow("entier trop grand") << "entier" << "9223372036854775808" << "";
}

void TstTextes::lectureSaisies()
{
    QFETCH(QString, genre);
    QFETCH(QString, texte);
    QFETCH(QString, attendu);
    if (genre == QLatin1String("date")) {
        const auto d = Dates::lireSaisie(texte);
        QCOMPARE(d.has_value(), !attendu.isEmpty());
        if (d)
            QCOMPARE(Dates::iso(*d), attendu);
    } else {
        const auto n = Nombres::lireEntier(texte);
        QCOMPARE(n.has_value(), !attendu.isEmpty());
        // QString::number writes the value back, so blanks around the input never reach the
        // comparison.
        if (n)
            QCOMPARE(QString::number(*n), attendu);
    }
}

void TstTextes::filtres_data()
{
    // filtre: chiffres, barre, apostrophe, decimale, longueur (texte, selection, max)
    QTest::addColumn<QString>("filtre");
    // touche holds a character code, and 8 is backspace, which each filter given it lets through.
    QTest::addColumn<int>("touche");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("attendu");
    // attendu is the key after filtering: the same key, a replacement key, or 0 when the key is
    // dropped.
    QTest::newRow("chiffres: chiffre") << "chiffres" << int('7') << "" << 0 << int('7');
    QTest::newRow("chiffres: retour") << "chiffres" << 8 << "" << 0 << 8;
    QTest::newRow("chiffres: lettre") << "chiffres" << int('a') << "" << 0 << 0;
    QTest::newRow("chiffres: virgule") << "chiffres" << int(',') << "" << 0 << 0;
    QTest::newRow("barre: barre") << "barre" << int('/') << "" << 0 << int('/');
    QTest::newRow("barre: chiffre") << "barre" << int('3') << "" << 0 << 0;
    QTest::newRow("barre: retour") << "barre" << 8 << "" << 0 << 8;
    // SaisieApostrophe turns an apostrophe into a blank, and the e row shows another key passing
    // unchanged.
    QTest::newRow("apostrophe devient blanc") << "apostrophe" << int('\'') << "" << 0 << int(' ');
    QTest::newRow("apostrophe: autre touche") << "apostrophe" << int('e') << "" << 0 << int('e');
    QTest::newRow("decimale: chiffre") << "decimale" << int('4') << "12,5" << 0 << int('4');
    // SaisieDecimale looks at the box's current text: a point becomes a comma, and either one is
    // dropped once the text already holds a comma, so at most one separator is typed.
    QTest::newRow("decimale: point devient virgule") << "decimale" << int('.') << "12" << 0 << int(',');
    QTest::newRow("decimale: virgule") << "decimale" << int(',') << "12" << 0 << int(',');
    QTest::newRow("decimale: seconde virgule") << "decimale" << int(',') << "12,5" << 0 << 0;
    QTest::newRow("decimale: point apres virgule") << "decimale" << int('.') << "12,5" << 0 << 0;
    // A minus is dropped even in an empty box, so this filter lets no sign through.
    QTest::newRow("decimale: moins") << "decimale" << int('-') << "" << 0 << 0;
    QTest::newRow("decimale: lettre") << "decimale" << int('e') << "1" << 0 << 0;
    QTest::newRow("decimale: retour") << "decimale" << 8 << "12,5" << 0 << 8;
    // longueur: texte = the box's text, position = selection length, max 5
    QTest::newRow("longueur: sixieme chiffre") << "longueur" << int('1') << "75001" << 0 << 0;
    QTest::newRow("longueur: retour") << "longueur" << 8 << "75001" << 0 << 8;
    // With five characters and nothing selected a sixth is dropped, but a one-character selection
    // makes room, as does a four-character text.
    QTest::newRow("longueur: selection") << "longueur" << int('1') << "75001" << 1 << int('1');
    QTest::newRow("longueur: quatre chiffres") << "longueur" << int('1') << "7500" << 0 << int('1');
}

void TstTextes::filtres()
{
    QFETCH(QString, filtre);
    QFETCH(int, touche);
    QFETCH(QString, texte);
    QFETCH(int, position);
    QFETCH(int, attendu);
    // Each filter modifies touche in place. Only SaisieDecimale reads texte, and SaisieLongueur
    // gets the text length, the selection length in position and the maximum 5.
    if (filtre == "chiffres") Controle::SaisieChiffres(touche);
    else if (filtre == "barre") Controle::SaisieBarre(touche);
    else if (filtre == "apostrophe") Controle::SaisieApostrophe(touche);
    else if (filtre == "decimale") Controle::SaisieDecimale(touche, texte);
    else if (filtre == "longueur") Controle::SaisieLongueur(int(texte.size()), position, 5, touche);
    QCOMPARE(touche, attendu);
}

// A key typed into the date box: text, selection [debut, fin), key; the text and caret after it,
// or "refus". Each row worked by hand from the rules: a slash after one digit pads it with 0, a
// digit after a whole day or month brings the slash, the year holds four digits.
void TstTextes::saisieDate_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("debut");
    QTest::addColumn<int>("fin");
    QTest::addColumn<int>("touche");
    QTest::addColumn<QString>("attendu");
    QTest::addColumn<int>("curseur");
    QTest::newRow("premier chiffre") << "" << 0 << 0 << int('1') << "1" << 1;
    // A slash after a lone day digit pads the day to 01 and puts the caret after the slash, at 3.
    QTest::newRow("barre apres un chiffre: 0 devant") << "1" << 1 << 1 << int('/') << "01/" << 3;
    QTest::newRow("barre apres le mois d'un chiffre") << "01/3" << 4 << 4 << int('/') << "01/03/" << 6;
    QTest::newRow("barre apres un jour entier") << "15" << 2 << 2 << int('/') << "15/" << 3;
    // A digit typed after a complete two-digit day gets a slash inserted before it: 01 followed by
    // 0 gives 01/0, with the caret at 4.
    QTest::newRow("chiffre apres un jour entier") << "01" << 2 << 2 << int('0') << "01/0" << 4;
    QTest::newRow("chiffre apres un mois entier") << "01/03" << 5 << 5 << int('2') << "01/03/2" << 7;
    QTest::newRow("annee entiere") << "01/03/2027" << 10 << 10 << int('5') << "refus" << 0;
    QTest::newRow("troisieme barre") << "01/03/2027" << 10 << 10 << int('/') << "refus" << 0;
    QTest::newRow("barre sans chiffre") << "" << 0 << 0 << int('/') << "refus" << 0;
    QTest::newRow("deux barres de suite") << "01/03/" << 6 << 6 << int('/') << "refus" << 0;
    QTest::newRow("lettre") << "1" << 1 << 1 << int('a') << "refus" << 0;
    // A selection is replaced by the key, so typing 1 over the whole date leaves 1 with the caret
    // at 1.
    QTest::newRow("date entiere selectionnee") << "01/03/2027" << 0 << 10 << int('1') << "1" << 1;
    // Replacing the selected day 01 with 0 gives 0/03/2027 without padding, with the caret at 1.
    QTest::newRow("jour selectionne") << "01/03/2027" << 0 << 2 << int('0') << "0/03/2027" << 1;
    // A slash typed just before an existing slash adds nothing and only moves the caret past it.
    QTest::newRow("barre sur la barre suivante") << "01/03/2027" << 2 << 2 << int('/') << "01/03/2027" << 3;
    QTest::newRow("barre sur un jour d'un chiffre") << "1/03/2027" << 1 << 1 << int('/') << "01/03/2027" << 3;
    // The month already has two digits, so a third one is refused even in the middle of the text.
    QTest::newRow("chiffre dans un mois entier") << "01/03/2027" << 4 << 4 << int('5') << "refus" << 0;
    // Backspace removes the character before the caret, or the selection when there is one, and
    // leaves the caret where the removed text began.
    QTest::newRow("retour") << "01/03" << 5 << 5 << 8 << "01/0" << 4;
    QTest::newRow("retour sur une selection") << "01/03/2027" << 0 << 10 << 8 << "" << 0;
    // A slash closes the month as it closes the day; the year takes its fourth digit but no slash;
    // backspace at the end of a whole date takes back the last digit of the year.
    QTest::newRow("barre apres un mois entier") << "01/03" << 5 << 5 << int('/') << "01/03/" << 6;
    QTest::newRow("quatrieme chiffre de l'annee") << "01/03/202" << 9 << 9 << int('6') << "01/03/2026" << 10;
    // Two slashes are already present, so a slash in the year is refused.
    QTest::newRow("barre dans l'annee") << "01/03/202" << 9 << 9 << int('/') << "refus" << 0;
    QTest::newRow("retour apres l'annee") << "01/03/2027" << 10 << 10 << 8 << "01/03/202" << 9;
}

void TstTextes::saisieDate()
{
    QFETCH(QString, texte);
    QFETCH(int, debut);
    QFETCH(int, fin);
    QFETCH(int, touche);
    QFETCH(QString, attendu);
    QFETCH(int, curseur);
    // SaisieDate returns an empty optional to refuse the key, and otherwise texte and curseur hold
    // the box's new text and caret.
    const std::optional<Controle::TexteSaisi> r = Controle::SaisieDate(texte, debut, fin, touche);
    if (attendu == QLatin1String("refus")) {
        QVERIFY(!r);
        return;
    }
    QVERIFY(r);
    QCOMPARE(r->texte, attendu);
    QCOMPARE(r->curseur, curseur);
}

// The slots run without a GUI application, and the .moc include provides the meta-object code that
// Q_OBJECT needs for a class declared in a .cpp file.
QTEST_GUILESS_MAIN(TstTextes)
#include "tst_textes.moc"
