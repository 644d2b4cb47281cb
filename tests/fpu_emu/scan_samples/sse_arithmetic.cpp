// Built without -mgeneral-regs-only: double arithmetic in SSE registers.
double ScanSampleScaledSum(double a, double b) { return a * 3.0 + b; }
