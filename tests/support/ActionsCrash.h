#pragma once

#include <QString>

// The crash test's user actions on the file `base` (actions_crash.cpp), in the child process the
// test forks: the process kills itself (SIGKILL) after its `limite`-th statement or commit (0:
// never); `aSupprimer` is the simulation the actions delete. Prints "FAIT <k>" on stdout once
// action k has returned and "TOTAL <statements>" at the end; returns 0, or 3 when the file does
// not open.
int actionsCrash(const QString &base, long limite, int aSupprimer);
