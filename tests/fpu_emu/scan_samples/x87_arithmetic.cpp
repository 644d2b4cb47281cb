// Built without -mgeneral-regs-only: long double arithmetic on the x87.
long double ScanSampleExtendedSum(long double a, long double b) { return a + b; }
