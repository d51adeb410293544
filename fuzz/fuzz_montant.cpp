// Amount and number parsing: never crashes, and what is read back from its own text is the same.
#include "core/Arrondi.h"
#include "core/Currency.h"
#include "core/Nombres.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString texte = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    // Any text Currency accepts must read back to the same value from both its general and its
    // plain text. std::abort makes a mismatch show up as a crash.
    if (const auto c = Currency::parse(texte)) {
        if (Currency::parse(Nombres::general(*c)) != c)
            std::abort();
        if (Currency::parse(c->toPlainString()) != c)
            std::abort();
        (void)Nombres::montant(*c);
        // Overflow from squaring, dividing by 3 or rounding is an allowed outcome, so only other
        // failures end the run.
        try {
            (void)(*c * *c);
            (void)(*c / Currency::fromInt(3));
            (void)c->roundedToCents();
        } catch (const CurrencyOverflow &) {
        }
    }
    if (const auto d = Nombres::lireNombre(texte)) {
        (void)Nombres::formater(*d, QStringLiteral("##########0.00"));
        (void)Arrondi::arrondir(*d, 2);
        const QString g = Nombres::general(*d);
        // For plain numbers the general text only has to read back as some number, not as the same
        // one.
        if (!Nombres::lireNombre(g))
            std::abort();
    }
    (void)Nombres::formater(1.5, texte.left(40));
    return 0;
}
