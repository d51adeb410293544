#pragma once

#include <QString>

// The explanatory pages of the guide on subsidies and exemptions, as rich text.
namespace PagesGuide {

enum class Page { ACCRE1, ACCRE2, EDEN1, EDEN2, INNOV, ANVAR };

QString texte(Page page);

} // namespace PagesGuide
