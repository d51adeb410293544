/*
 * Checks the fixed-point Currency type and the double rounding helper Arrondi using Qt Test
 * data-driven slots. Each _data slot builds named rows, and the matching slot runs once per row,
 * reading the row with QFETCH. Currency holds a qint64 raw value in ten-thousandths, so 1234,56 is
 * raw 12345600. The rows fix half-to-even results for parsing, conversion from double, products,
 * quotients, rounding to cents and the single-rounding mulDiv. The last slot checks that
 * out-of-range results, division by zero and NaN throw CurrencyOverflow instead of wrapping.
 */
#include "TestSupport.h"
#include "core/Arrondi.h"
#include "core/Currency.h"

#include <limits>

// QtTest finds the private slots through the meta-object code, and calls each slot ending in _data
// first to fill the table for its namesake.
class TstCurrency : public QObject {
    Q_OBJECT
private slots:
    void depuisTexte_data();
    void depuisTexte();
    void depuisDouble_data();
    void depuisDouble();
    void produitsEtQuotients_data();
    void produitsEtQuotients();
    void arrondiCentimes_data();
    void arrondiCentimes();
    void arrondiDouble_data();
    void arrondiDouble();
    void produitQuotientUnSeulArrondi_data();
    void produitQuotientUnSeulArrondi();
    void depassements();
};

void TstCurrency::depuisTexte_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("valide");
    // brut is the expected raw value, the amount times 10000, and it is compared only when valide
    // is true.
    QTest::addColumn<qint64>("brut");
    QTest::newRow("virgule") << "1234,56" << true << qint64(12345600);
    QTest::newRow("point") << "1234.56" << true << qint64(12345600);
    QTest::newRow("negatif") << "-0,5" << true << qint64(-5000);
    // -0 gives raw 0, since the integer representation has no negative zero.
    QTest::newRow("moins zero") << "-0" << true << qint64(0);
    // Ordinary spaces, U+00A0 and U+202F between digits are skipped as group separators, so
    // grouped text reads back as the plain amount.
    QTest::newRow("blancs") << " 1 234,5 " << true << qint64(12345000);
    QTest::newRow("insecable") << QString::fromUtf8("1\u00a0234,56") << true << qint64(12345600);
    QTest::newRow("fine insecable") << QString::fromUtf8("1\u202f234,56") << true << qint64(12345600);
    QTest::newRow("cinq decimales paires") << "0,00005" << true << qint64(0);      // half to even: 0
    QTest::newRow("cinq decimales impaires") << "0,00015" << true << qint64(2);    // half to even: 2
    // Anything past the half rounds up whatever the parity: 0,000051 is raw 0,51, which becomes
    // raw 1.
    QTest::newRow("au-dela de la moitie") << "0,000051" << true << qint64(1);
    // An empty integer or fraction part beside the separator is accepted: 12, reads as 12 and ,5
    // as 0,5.
    QTest::newRow("virgule finale") << "12," << true << qint64(120000);
    QTest::newRow("virgule initiale") << ",5" << true << qint64(5000);
    QTest::newRow("vide") << "" << false << qint64(0);
    QTest::newRow("lettres") << "12a" << false << qint64(0);
    // Exponent notation is refused, and the following rows show that a second separator or a sign
    // after the first digit is refused too.
    QTest::newRow("exposant") << "1e308" << false << qint64(0);
    QTest::newRow("deux virgules") << "1,2,3" << false << qint64(0);
    QTest::newRow("signe au milieu") << "12-3" << false << qint64(0);
    QTest::newRow("trente chiffres") << "123456789012345678901234567890" << false << qint64(0);
    // 922337203685478 units would need raw 9223372036854780000, past the qint64 maximum
    // 9223372036854775807; the next row is exactly that maximum, 922337203685477,5807.
    QTest::newRow("juste trop grand") << "922337203685478" << false << qint64(0);
    QTest::newRow("le plus grand") << "922337203685477,5807" << true << std::numeric_limits<qint64>::max();
}

void TstCurrency::depuisTexte()
{
    QFETCH(QString, texte);
    QFETCH(bool, valide);
    QFETCH(qint64, brut);
    // parse returns an empty optional on refusal, so has_value is compared with valide before raw
    // is read.
    const auto c = Currency::parse(texte);
    QCOMPARE(c.has_value(), valide);
    if (valide)
        QCOMPARE(c->raw(), brut);
}

void TstCurrency::depuisDouble_data()
{
    QTest::addColumn<double>("valeur");
    QTest::addColumn<qint64>("brut");
    // fromDouble scales by 10000 and rounds half to even at the fourth decimal, the same rule
    // parse follows: 1500 gives raw 15000000.
    QTest::newRow("entier") << 1500.0 << qint64(15000000);
    // 0,1 has no exact binary form, yet it must give exactly raw 1000, and the half rows below
    // must land on the even neighbour as if typed.
    QTest::newRow("un dixieme") << 0.1 << qint64(1000);
    QTest::newRow("moitie paire") << 1.00005 << qint64(10000);      // 1.0000|5 -> 1.0000
    QTest::newRow("moitie impaire") << 1.00015 << qint64(10002);    // 1.0001|5 -> 1.0002
    // -2,00025 goes to the even raw -20002, so negative halves also go to even rather than away
    // from zero.
    QTest::newRow("negatif moitie") << -2.00025 << qint64(-20002);
    QTest::newRow("taux mensuel") << 5.36 / 1200.0 << qint64(45);   // 0.0044666.. -> 0.0045
}

void TstCurrency::depuisDouble()
{
    QFETCH(double, valeur);
    QFETCH(qint64, brut);
    QCOMPARE(Currency::fromDouble(valeur).raw(), brut);
}

void TstCurrency::produitsEtQuotients_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("produit");
    QTest::addColumn<QString>("quotient");
    // 1000 × 1,196 = 1196 exactly, while 1000 / 1,196 = 836,120401... is brought to four decimals
    // as 836,1204.
    QTest::newRow("simples") << "1000" << "1,196" << "1196" << "836,1204";
    // 0.0045 * 0.5 = 0.00225 -> 0.0022 (even); 0.0045 / 0.5 = 0.009
    QTest::newRow("moitie au pair") << "0,0045" << "0,5" << "0,0022" << "0,009";
    // 0.0035 * 0.5 = 0.00175 -> 0.0018 (even); 
    QTest::newRow("moitie vers le haut") << "0,0035" << "0,5" << "0,0018" << "0,007";
    // -2,5 / 3 = -0,83333... gives -0,8333, and the deux tiers row, 6,6666... to 6,6667, shows
    // that quotients are rounded and not cut.
    QTest::newRow("negatifs") << "-2,5" << "3" << "-7,5" << "-0,8333";
    QTest::newRow("tiers") << "10" << "3" << "30" << "3,3333";
    QTest::newRow("deux tiers") << "20" << "3" << "60" << "6,6667";
}

void TstCurrency::produitsEtQuotients()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, produit);
    QFETCH(QString, quotient);
    // The operands and the expected values are all parsed from text, so each row compares exact
    // fixed-point amounts; the dereferences rely on every row parsing.
    const Currency x = *Currency::parse(a), y = *Currency::parse(b);
    QCOMPARE(x * y, *Currency::parse(produit));
    QCOMPARE(x / y, *Currency::parse(quotient));
}

void TstCurrency::arrondiCentimes_data()
{
    QTest::addColumn<QString>("montant");
    QTest::addColumn<QString>("attendu");
    // roundedToCents rounds to two places half to even and still compares as a Currency: 2,125 is
    // 212,5 cents, which goes to the even 212.
    QTest::newRow("moitie paire basse") << "2,125" << "2,12";
    QTest::newRow("moitie impaire") << "2,135" << "2,14";
    QTest::newRow("au-dessus") << "2,1251" << "2,13";
    QTest::newRow("negatif moitie") << "-2,125" << "-2,12";
    QTest::newRow("negatif au-dessus") << "-2,1251" << "-2,13";
    // 9,995 is 999,5 cents, and its even neighbour 1000 carries into the units, giving 10.
    QTest::newRow("retenue") << "9,995" << "10";
    QTest::newRow("zero") << "0,005" << "0";
}

void TstCurrency::arrondiCentimes()
{
    QFETCH(QString, montant);
    QFETCH(QString, attendu);
    QCOMPARE(Currency::parse(montant)->roundedToCents(), *Currency::parse(attendu));
}

void TstCurrency::arrondiDouble_data()
{
    QTest::addColumn<double>("valeur");
    QTest::addColumn<int>("decimales");
    QTest::addColumn<double>("attendu");
    QTest::newRow("2,675 tape") << 2.675 << 2 << 2.68;     // binary 2.67499.. is still the typed half
    QTest::newRow("2,665") << 2.665 << 2 << 2.66;
    QTest::newRow("0,125") << 0.125 << 2 << 0.12;
    QTest::newRow("negatif") << -1.005 << 2 << -1.0;
    QTest::newRow("TVA 11,38") << 11.375 << 2 << 11.38;
    QTest::newRow("entier pair") << 2.5 << 0 << 2.0;
    QTest::newRow("entier impair") << 3.5 << 0 << 4.0;
    QTest::newRow("zero negatif") << -0.001 << 2 << 0.0;
    // The largest double is a whole number: rounding leaves it, it does not turn it into infinity
    // (its 15-digit text, 1.79769313486232e308, is beyond the largest double).
    QTest::newRow("plus grand double") << std::numeric_limits<double>::max() << 2 << std::numeric_limits<double>::max();
    // The lowest double with zero decimals must also come back unchanged, which covers the
    // negative end of the range.
    QTest::newRow("plus petit double") << std::numeric_limits<double>::lowest() << 0 << std::numeric_limits<double>::lowest();
}

void TstCurrency::arrondiDouble()
{
    QFETCH(double, valeur);
    QFETCH(int, decimales);
    QFETCH(double, attendu);
    // arrondir takes a double and a count of decimals; the rows expect half to even on the value
    // as typed, so 2,675 goes up, 2,665 goes down and 0,125 goes to 0,12.
    QCOMPARE(Arrondi::arrondir(valeur, decimales), attendu);
    // -0.0 and 0.0 are equal as doubles, so the sign bit is checked separately: -0,001 must give
    // +0, and a negative sign is allowed only when the expected value is negative.
    QVERIFY(!std::signbit(Arrondi::arrondir(valeur, decimales)) || attendu < 0);
}

void TstCurrency::produitQuotientUnSeulArrondi_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("num");
    QTest::addColumn<QString>("den");
    QTest::addColumn<int>("decimales");
    QTest::addColumn<QString>("attendu");
    // mulDiv(a, num, den, decimales) forms a × num / den and rounds once to the given decimals:
    // 1000 × 119,6 / 100 = 1196, and the next row undoes it back to 1000.
    QTest::newRow("TVA sur 1000") << "1000" << "119,6" << "100" << 2 << "1196";
    QTest::newRow("hors TVA de 1196") << "1196" << "100" << "119,6" << 2 << "1000";
    // 0,0125 x 1,196 = 0,01495: 1,495 cents gives 0,01. Rounding to 4 decimals first would give
    // 0,0150 (149,5 to the even 150), then the half cent 0,015 to the even 0,02.
    QTest::newRow("un seul arrondi") << "0,0125" << "119,6" << "100" << 2 << "0,01";
    QTest::newRow("quatre decimales") << "0,0125" << "119,6" << "100" << 4 << "0,015";   // 149,5 -> 150
    // 10 × 1 / 3 = 3,3333... becomes 3,3333 at four decimals, and the negative row -10 / 3 becomes
    // -3,33 at two.
    QTest::newRow("tiers") << "10" << "1" << "3" << 4 << "3,3333";
    QTest::newRow("deux tiers") << "20" << "1" << "3" << 4 << "6,6667";
    QTest::newRow("tiers negatif") << "-10" << "1" << "3" << 2 << "-3,33";
    // 0,25 / 10 is half a cent and goes to the even 0,02, while 0,35 / 10 goes to the even 0,04.
    QTest::newRow("moitie de centime paire") << "0,25" << "1" << "10" << 2 << "0,02";     // 0,025
    QTest::newRow("moitie de centime impaire") << "0,35" << "1" << "10" << 2 << "0,04";   // 0,035
    QTest::newRow("moitie d'unite paire") << "5" << "1" << "2" << 0 << "2";                // 2,5
    QTest::newRow("moitie d'unite impaire") << "7" << "1" << "2" << 0 << "4";              // 3,5
    // 13600 × 36 = 489600, and dividing by 136 gives exactly 3600, so no rounding takes place.
    QTest::newRow("charges sociales") << "13600" << "36" << "136" << 2 << "3600";          // 489600 / 136
}

void TstCurrency::produitQuotientUnSeulArrondi()
{
    QFETCH(QString, a);
    QFETCH(QString, num);
    QFETCH(QString, den);
    QFETCH(int, decimales);
    QFETCH(QString, attendu);
    // Here num and den are parsed amounts, while depassements also passes plain integers for them.
    QCOMPARE(Currency::mulDiv(*Currency::parse(a), *Currency::parse(num), *Currency::parse(den), decimales),
             *Currency::parse(attendu));
}

void TstCurrency::depassements()
{
    // fromRaw takes the qint64 as is, so these are the two extremes of the type; fromInt takes
    // whole units.
    const Currency max = Currency::fromRaw(std::numeric_limits<qint64>::max());
    const Currency min = Currency::fromRaw(std::numeric_limits<qint64>::min());
    const Currency un = Currency::fromInt(1);
    // Stepping one raw unit past either extreme must throw rather than wrap around.
    QVERIFY_THROWS_EXCEPTION(CurrencyOverflow, max + Currency::fromRaw(1));
    QVERIFY_THROWS_EXCEPTION(CurrencyOverflow, min - Currency::fromRaw(1));
    // The qint64 minimum has no positive counterpart in two's complement, so negating it
    // overflows.
    QVERIFY_THROWS_EXCEPTION(CurrencyOverflow, -min);
    QVERIFY_THROWS_EXCEPTION(CurrencyOverflow, max * Currency::fromInt(2));
    // Division by a default-constructed Currency, which serves as zero in comparisons, throws the
    // same CurrencyOverflow as an out-of-range result.
    QVERIFY_THROWS_EXCEPTION(CurrencyOverflow, un / Currency());
    // 1e300 is out of range and NaN has no value, and the same exception refuses both.
    QVERIFY_THROWS_EXCEPTION(CurrencyOverflow, Currency::fromDouble(1e300));
    QVERIFY_THROWS_EXCEPTION(CurrencyOverflow, Currency::fromDouble(std::numeric_limits<double>::quiet_NaN()));
    // max / 1000 units is about 9,22e15, and times 10000 for the raw value that is about 9,22e19,
    // past the qint64 range.
    QVERIFY_THROWS_EXCEPTION(CurrencyOverflow, Currency::fromInt(std::numeric_limits<qint64>::max() / 1000));
    // A zero denominator throws, max × 3 / 2 exceeds the maximum, and min × -1 exceeds it by one
    // raw unit.
    QVERIFY_THROWS_EXCEPTION(CurrencyOverflow, Currency::mulDiv(un, 1, 0));
    QVERIFY_THROWS_EXCEPTION(CurrencyOverflow, Currency::mulDiv(max, 3, 2));
    QVERIFY_THROWS_EXCEPTION(CurrencyOverflow, Currency::mulDiv(min, -1, 1));
    // The product is exact even when it does not fit 64 bits, as long as the result does.
    QCOMPARE(Currency::mulDiv(max, 2, 2), max);
    // Multiplying by the qint64 maximum and dividing by it again gives max back. In the last check
    // each raw operand is 30370000000, whose square, about 9,22e20, exceeds qint64, while the raw
    // result 92233690000000000 fits.
    QCOMPARE(Currency::mulDiv(max, std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max()), max);
    // The largest product that still fits is exact.
    QCOMPARE((Currency::fromInt(3037000) * Currency::fromInt(3037000)).toPlainString(), QStringLiteral("9223369000000"));
}

// QTEST_GUILESS_MAIN builds a main without a GUI application, and the .moc include supplies the
// meta-object code for a Q_OBJECT class defined in this .cpp.
QTEST_GUILESS_MAIN(TstCurrency)
#include "tst_currency.moc"
