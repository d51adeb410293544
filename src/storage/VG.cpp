/*
 * Defines the single simulation context that screens read and write through the extern VG.
 */
#include "storage/VG.h"

ContexteSimulation VG;
