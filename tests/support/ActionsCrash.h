#pragma once

#include <QString>

// The crash test's user actions on the file `base` (actions_crash.cpp), in the child process the
// test forks, from action `depuis` (1 to NombreActionsCrash) on the file the actions before it
// left: the process kills itself (SIGKILL) after its `limite`-th statement or commit (0: never),
// counted from `depuis`; `aSupprimer` is the simulation the actions delete. Prints
// "FAIT <k> <statements so far>" on stdout once action k has returned and "TOTAL <statements>" at
// the end. With `copies` given, the file is copied to `copies` followed by k after each action k.
// Returns 0, or 3 when the file does not open.
constexpr int NombreActionsCrash = 21;
int actionsCrash(const QString &base, long limite, int aSupprimer, int depuis = 1, const QString &copies = QString());
