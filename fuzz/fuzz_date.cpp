// Date parsing: never crashes; a date read is a real day whose text gives back the input.
#include "core/Dates.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString texte = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const auto d = Dates::lire(texte)) {
        if (!d->isValid() || Dates::texte(*d) != texte.trimmed())
            std::abort();
        if (Dates::depuisIso(Dates::iso(*d)) != *d)
            std::abort();
    }
    (void)Dates::depuisIso(texte);
    return 0;
}
