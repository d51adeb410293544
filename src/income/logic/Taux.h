#pragma once

#include "core/Currency.h"

// Rates used by the computations, each named once here so that a settings screen can later change
// them. A rate in percent is kept as an amount: 19,6 % is Currency 19,6.
namespace Taux {

// The normal VAT rate: assets priced with VAT, the default rate of a stock line.
inline constexpr Currency Tva = Currency::fromRaw(196000);          // 19,6 %

// 100 %, the base a rate in percent is added to ("1 + 19,6 / 100" is (Cent + Tva) / Cent).
inline constexpr Currency Cent = Currency::fromRaw(100 * Currency::Scale);

// Corporate income tax on the profit of a company.
inline constexpr Currency ImpotSocietes = Currency::fromRaw(343300);   // 34,33 %

// The owner's social charges of a sole proprietorship: 36 % of what remains of the profit after
// them, that is profit x 36 / (100 + 36).
inline constexpr Currency ChargesSocialesDirigeant = Currency::fromRaw(36 * Currency::Scale);   // 36 %

} // namespace Taux

namespace Taux {

// Employer charges on the gross pay of a managerial or non-managerial employee.
inline constexpr Currency ChargesPatronales = Currency::fromRaw(40 * Currency::Scale);   // 40 %

// Social charges on a manager's or associate's drawing: 36 % for one who holds more than half of
// the capital, 40 % for the others.
inline constexpr int CoefMajoritaire = 36;
inline constexpr int CoefMinoritaire = 40;

} // namespace Taux
