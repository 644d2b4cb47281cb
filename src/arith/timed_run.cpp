/*
 * Defines the global CalcAbort byte, which starts at 0, not aborted.
 */
#include "arith/timed_run.h"

uint8_t CalcAbort = 0;
