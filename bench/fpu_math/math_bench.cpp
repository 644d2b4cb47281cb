// Nanoseconds per call of each math function on both paths, beside glibc's
// double functions on the same arguments, and the cost of a site's dispatch.
// The emulated/native ratio is the quotient of a function's two figures.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "dispatch_step.h"
#include "platform/fpu/bit_cast.h"
#include "platform/fpu/format.h"
#include "platform/fpu/math.h"
#include "platform/fpu/package.h"
#include "platform/fpu/site.h"
#include "platform/pc/machine.h"

namespace {

// Length of each argument table; the loops step an index through it and wrap to 0 after 1023.
constexpr size_t kArguments = 1024;

// Arguments like the program's: angles of a few turns, quotients, powers.
std::vector<double> Arguments(double lo, double hi) {
  // The engine is seeded afresh in each call, so a table has the same values on each run and the
  // native, emulated and glibc rows work on equal arguments.
  std::mt19937_64 engine(99);
  std::uniform_real_distribution<double> d(lo, hi);
  std::vector<double> values(kArguments);
  for (double& v : values) v = d(engine);
  return values;
}

const std::vector<double> kAngles = Arguments(-10, 10);
const std::vector<double> kRatios = Arguments(-20, 20);
// The lower bound keeps zero and negative values away from the square root, the logarithm and the
// base of the power.
const std::vector<double> kPositive = Arguments(0.001, 1000);
const std::vector<double> kExponents = Arguments(-4, 4);

template <class P>
fpu::Real<P> ToReal(double v) {
  return fpu::Real<P>(fpu::Float64{fpu::BitCast<uint64_t>(v)});
}

template <class P>
void PowBench(benchmark::State& state) {
  // Both operand lists are converted before the loop, which leaves only Pow and the index step
  // inside the timing.
  std::vector<fpu::Real<P>> x, y;
  for (size_t i = 0; i < kArguments; ++i) {
    x.push_back(ToReal<P>(kPositive[i]));
    y.push_back(ToReal<P>(kExponents[i]));
  }
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(fpu::Pow(x[i], y[i]));
    i = (i + 1) % kArguments;
  }
}

void GlibcPow(benchmark::State& state) {
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(std::pow(kPositive[i], kExponents[i]));
    i = (i + 1) % kArguments;
  }
}

template <class P>
void Format(benchmark::State& state) {
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(fpu::FormatValue<P>("%14.3f", fpu::Float64{fpu::BitCast<uint64_t>(kAngles[i])}));
    i = (i + 1) % kArguments;
  }
}

// Plain functions of one signature: std::sin and its fellows are overloaded, and RegisterGlibc
// needs a single double(double) to point to.
double Sin(double x) { return std::sin(x); }
double Atan(double x) { return std::atan(x); }
double Sqrt(double x) { return std::sqrt(x); }

// A site's call once it runs natively, against calling the routine directly.
FPU_SITE(add_site, fpu_bench::AddStep, void(fpu::Float64&));

void SiteDispatch(benchmark::State& state, bool coprocessor) {
  pc::MachineSettings settings;
  settings.model = pc::MachineModel::kToday;
  settings.coprocessor = coprocessor;
  pc::ResetMachine(settings, nullptr);
  fpu::StartPackage(nullptr, nullptr);
  fpu::Float64 value{};
  for (auto _ : state) {
    add_site(value);
    benchmark::ClobberMemory();
  }
}

template <class P>
void DirectCall(benchmark::State& state) {
  fpu::Float64 value{};
  // The pointer itself is volatile, so it is reloaded for each call and the compiler can neither
  // inline the routine nor bind the call directly.
  auto* volatile routine = &fpu_bench::AddStep<P>;
  for (auto _ : state) {
    routine(value);
    benchmark::ClobberMemory();
  }
}

// What today's computer runs: the instantiations without the meter.
using Native = fpu::Unmetered<fpu::Native>;
using Emulated = fpu::Unmetered<fpu::Emulated>;

template <class P>
void RegisterUnary(const char* name, fpu::Real<P> (*f)(fpu::Real<P>), const std::vector<double>& arguments) {
  std::vector<fpu::Real<P>> values;
  for (double v : arguments) values.push_back(ToReal<P>(v));
  // The converted values are captured by copy, because the local vector is gone by the time the
  // benchmark runs.
  benchmark::RegisterBenchmark(name, [f, values](benchmark::State& state) {
    size_t i = 0;
    for (auto _ : state) {
      benchmark::DoNotOptimize(f(values[i]));
      i = (i + 1) % kArguments;
    }
  });
}

void RegisterGlibc(const char* name, double (*f)(double), const std::vector<double>& arguments) {
  // Here the table is captured by reference, so it must outlive registration; the namespace-scope
  // tables do, a temporary would not.
  benchmark::RegisterBenchmark(name, [f, &arguments](benchmark::State& state) {
    size_t i = 0;
    for (auto _ : state) {
      benchmark::DoNotOptimize(f(arguments[i]));
      i = (i + 1) % kArguments;
    }
  });
}

// Runs during static initialisation, before main starts the benchmarks. It must stay below the
// argument tables: variables in one source file are initialised from top to bottom, and
// RegisterUnary reads the tables at once.
const bool registered = [] {
  RegisterUnary<Native>("sin_native", fpu::Sin<Native>, kAngles);
  RegisterUnary<Emulated>("sin_emulated", fpu::Sin<Emulated>, kAngles);
  RegisterGlibc("sin_glibc", Sin, kAngles);
  RegisterUnary<Native>("cos_native", fpu::Cos<Native>, kAngles);
  RegisterUnary<Emulated>("cos_emulated", fpu::Cos<Emulated>, kAngles);
  RegisterUnary<Native>("atan_native", fpu::Atan<Native>, kRatios);
  RegisterUnary<Emulated>("atan_emulated", fpu::Atan<Emulated>, kRatios);
  RegisterGlibc("atan_glibc", Atan, kRatios);
  RegisterUnary<Native>("sqrt_native", fpu::Sqrt<Native>, kPositive);
  RegisterUnary<Emulated>("sqrt_emulated", fpu::Sqrt<Emulated>, kPositive);
  RegisterGlibc("sqrt_glibc", Sqrt, kPositive);
  benchmark::RegisterBenchmark("pow_native", PowBench<Native>);
  benchmark::RegisterBenchmark("pow_emulated", PowBench<Emulated>);
  benchmark::RegisterBenchmark("pow_glibc", GlibcPow);
  RegisterUnary<Native>("exp2_native", fpu::Exp2<Native>, kExponents);
  RegisterUnary<Emulated>("exp2_emulated", fpu::Exp2<Emulated>, kExponents);
  RegisterUnary<Native>("log2_native", fpu::Log2<Native>, kPositive);
  RegisterUnary<Emulated>("log2_emulated", fpu::Log2<Emulated>, kPositive);
  benchmark::RegisterBenchmark("format_14_3f_native", Format<Native>);
  benchmark::RegisterBenchmark("format_14_3f_emulated", Format<Emulated>);
  // The extra argument is passed on to SiteDispatch as its coprocessor flag.
  benchmark::RegisterBenchmark("site_native", SiteDispatch, true);
  benchmark::RegisterBenchmark("site_emulated", SiteDispatch, false);
  benchmark::RegisterBenchmark("direct_call_native", DirectCall<Native>);
  benchmark::RegisterBenchmark("direct_call_emulated", DirectCall<Emulated>);
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
