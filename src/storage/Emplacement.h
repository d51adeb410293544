#pragma once

#include <QString>

// Where the simulations file lives when no other is named on the command line.
namespace Emplacement {

inline constexpr char NomFichier[] = "Ventorel.mdb";

// The file beside the program when its folder already holds one or the user may write there
// (a copy carried on a key, the build folder); otherwise the file in the user's data folder
// (~/.local/share/Ventorel/Ventorel.mdb), whose folder is created here so that the first start
// can create the file. Call once the application name is set.
QString fichierParDefaut();

} // namespace Emplacement
