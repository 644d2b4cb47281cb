// fpcheck OPERATION < cases: runs test cases in testfloat_gen's text format
// on the emulator and reports every case whose result or exception flags
// differ.
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "case_fields.h"
#include "operations.h"
#include "platform/fpu/emu/ext80.h"
#include "result_comparison.h"

namespace {

using fpcheck::FieldType;
using fpcheck::FieldValue;
using fpcheck::Operation;
using fpu::emu::Rounding;

// The text ends with an open heading: main prints the names from OperationNames() below it, so the
// list follows the operation table without an edit here.
constexpr const char kHelp[] =
    "usage: fpcheck [options] OPERATION < cases\n"
    "\n"
    "Reads test cases in the text format of Berkeley TestFloat's testfloat_gen,\n"
    "one a line: the operands, the expected result and the expected exception\n"
    "flags, in hexadecimal (flags: 01 inexact, 02 underflow, 04 overflow,\n"
    "08 infinite, 10 invalid). Runs each case on the x87 emulator, prints every\n"
    "case that differs, and ends with the number of cases and of mismatches.\n"
    "Exit status: 0 when every case agrees, 1 on a mismatch or a malformed\n"
    "line, 2 on a usage error.\n"
    "\n"
    "Options:\n"
    "  --results-only  compare the results only, not the exception flags\n"
    "  -rnear_even     round to nearest even (the default)\n"
    "  -rminMag -rmin -rmax\n"
    "                  round toward zero, down or up: extF80_roundToInt,\n"
    "                  extF80_to_i32 and extF80_to_i64 only, as the emulator's\n"
    "                  arithmetic rounds to nearest even\n"
    "  -exact -notexact\n"
    "                  as given to testfloat_gen (default -notexact)\n"
    "  -tininessafter  accepted: the x87 detects tininess after rounding\n"
    "  --help          this text\n"
    "\n"
    "Conventions where testfloat (SoftFloat) and the x87 differ, and how\n"
    "fpcheck treats them:\n"
    "  - NaN results: the payload and sign of a NaN follow each side's own\n"
    "    propagation rules, so a NaN result agrees with any expected NaN.\n"
    "  - Integer conversion of a NaN, an infinity or an out-of-range value: the\n"
    "    x87 stores the integer indefinite (80000000, 8000000000000000) and\n"
    "    raises invalid, SoftFloat may give a saturated value (7FFFFFFF for\n"
    "    positive values and NaNs). Both signal the same invalid operation and\n"
    "    differ only in the stored value, so when the emulator raised invalid,\n"
    "    its indefinite agrees with an expected largest or smallest integer. In\n"
    "    every other case the integer must match exactly.\n"
    "  - Rounding to an integer (extF80_roundToInt, extF80_to_i32/i64 and their\n"
    "    _r_minMag forms): the x87 raises inexact whenever the value changes;\n"
    "    SoftFloat does so only when called exact. Without -exact the inexact\n"
    "    flag of these operations is not compared.\n"
    "  - Tininess: the x87 detects it after rounding; generate cases with\n"
    "    -tininessafter (SoftFloat's default on x86).\n"
    "  - Unnormals, pseudo-infinities and pseudo-NaNs are invalid operands on the\n"
    "    x87 (result: the real indefinite FFFFC000000000000000, flag invalid);\n"
    "    cases built on another reading of them show as mismatches.\n"
    "\n"
    "Operations:\n";

// Returns the exit status so that main can report and leave in one statement. The message goes to
// stderr, apart from the case reports on stdout.
int Usage(const std::string& problem) {
  std::cerr << "fpcheck: " << problem << "\n(fpcheck --help tells more)\n";
  return 2;
}

// Runs of blanks count as one separator, so no field is empty, and a carriage return counts as a
// blank so that lines ending in CR LF parse too. The fields are views into `line` and must not
// outlive it.
std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t position = 0;
  while (position < line.size()) {
    const size_t start = line.find_first_not_of(" \t\r", position);
    if (start == std::string_view::npos) break;
    size_t end = line.find_first_of(" \t\r", start);
    if (end == std::string_view::npos) end = line.size();
    fields.push_back(line.substr(start, end - start));
    position = end;
  }
  return fields;
}

// The operation stays null until main has parsed a name; CheckCase dereferences it without a test,
// so main must reject a missing one first. `mode_given` is set for a mode other than nearest even,
// not for every -r option.
struct Settings {
  const Operation* operation = nullptr;
  Rounding mode = Rounding::NearestEven;
  bool mode_given = false;
  bool exact = false;
  bool results_only = false;
};

// Checks one case; returns false and prints it when it differs. Malformed
// lines count as mismatches.
bool CheckCase(const Settings& settings, std::string_view line, unsigned long line_number) {
  const Operation& operation = *settings.operation;
  const std::vector<std::string_view> fields = SplitFields(line);
  FieldValue operands[2];
  std::optional<FieldValue> expected, expected_flags;
  // The two extra fields are the expected result and flags, so extF80_add needs 4 fields. Checking
  // the count first keeps the indexing below within the vector, and the loop stops at the first
  // operand that fails to parse.
  bool well_formed = fields.size() == static_cast<size_t>(operation.operand_count) + 2;
  for (int i = 0; well_formed && i < operation.operand_count; ++i) {
    const auto operand = fpcheck::ParseField(operation.operand_type, fields[i]);
    well_formed = operand.has_value();
    if (operand) operands[i] = *operand;
  }
  if (well_formed) {
    expected = fpcheck::ParseField(operation.result_type, fields[operation.operand_count]);
    expected_flags = fpcheck::ParseField(FieldType::Flags, fields[operation.operand_count + 1]);
    // Two digits could hold up to FFh, but the five flags only reach 1Fh; a larger value points to
    // a line of another layout.
    well_formed = expected && expected_flags && expected_flags->low < 0x20;
  }
  if (!well_formed) {
    std::cout << "line " << line_number << ": malformed case for " << operation.name << ": " << line << "\n";
    return false;
  }

  // Clears what an earlier case left behind, so that the flags read after the run belong to this
  // case alone. Nothing may call the emulator between the run and that read.
  fpu::emu::ExceptionFlags() = 0;
  const FieldValue result = operation.run(operands, settings.mode);
  const uint8_t flags = fpu::emu::ExceptionFlags();
  uint8_t compared_flags = 0x1F;
  if (operation.inexact_needs_exact && !settings.exact) compared_flags &= ~fpu::emu::kInexact;
  // The exclusive or leaves the flags on which the two sides differ, and the mask drops those not
  // compared. With emulator flags 05h and expected 04h the difference is 01h, inexact, which
  // counts only while inexact is in the mask.
  const bool flags_agree = settings.results_only || ((flags ^ expected_flags->low) & compared_flags) == 0;
  // The emulator's unmasked flags are passed even with --results-only, as the judgement of an
  // integer result can depend on whether invalid was raised.
  if (fpcheck::ResultsAgree(operation.result_type, *expected, result, flags) && flags_agree) return true;

  std::cout << "line " << line_number << ":";
  for (int i = 0; i < operation.operand_count; ++i) {
    std::cout << " " << fpcheck::FormatField(operation.operand_type, operands[i]);
  }
  // Both flag fields are printed unmasked, so a reported line can show a difference in inexact
  // that played no part in the verdict.
  std::cout << "  expected " << fpcheck::FormatField(operation.result_type, *expected) << " "
            << fpcheck::FormatField(FieldType::Flags, *expected_flags) << ", emulator "
            << fpcheck::FormatField(operation.result_type, result) << " "
            << fpcheck::FormatField(FieldType::Flags, FieldValue{flags, 0}) << "\n";
  return false;
}

}  // namespace

// Parses all arguments, checks that they fit together, then streams the cases from stdin one line
// at a time. Options may stand before or after the operation, and of contradicting options the
// last one wins.
int main(int argc, char** argv) {
  Settings settings;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-help") {
      std::cout << kHelp << "  " << fpcheck::OperationNames() << "\n";
      return 0;
    }
    if (argument == "--results-only") {
      settings.results_only = true;
    } else if (argument == "-rnear_even" || argument == "-rminMag" || argument == "-rmin" ||
               argument == "-rmax") {
      // The enclosing test has let through four names only, so the last branch can be nothing but
      // -rmax.
      settings.mode = argument == "-rnear_even" ? Rounding::NearestEven
                      : argument == "-rminMag"  ? Rounding::TowardZero
                      : argument == "-rmin"     ? Rounding::Down
                                                : Rounding::Up;
      // A later -rnear_even clears this again, so "-rmin -rnear_even extF80_add" is accepted.
      settings.mode_given = argument != "-rnear_even";
    } else if (argument == "-exact" || argument == "-notexact") {
      settings.exact = argument == "-exact";
    } else if (argument == "-tininessafter") {
      continue;
    } else if (!argument.empty() && argument[0] == '-') {
      return Usage("unsupported option " + std::string(argument));
    } else if (settings.operation != nullptr) {
      return Usage("one operation only");
    } else if ((settings.operation = fpcheck::FindOperation(argument)) == nullptr) {
      // The condition itself stores the operation found, which is why a known name needs no branch
      // of its own.
      return Usage("unknown operation " + std::string(argument));
    }
  }
  if (settings.operation == nullptr) return Usage("no operation given");
  // This has to wait until the loop is done, since the operation may come after the -r option. The
  // _r_minMag conversions are refused here too, as their mode is fixed.
  if (settings.mode_given && !settings.operation->takes_rounding_mode) {
    return Usage(std::string(settings.operation->name) +
                 " takes no rounding mode: the emulator's arithmetic rounds to nearest even and the"
                 " _r_minMag conversions toward zero");
  }

  unsigned long cases = 0, mismatches = 0, line_number = 0;
  std::string line;
  while (std::getline(std::cin, line)) {
    // Blank lines are numbered but not counted as cases, so reported line numbers match the input.
    ++line_number;
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    ++cases;
    if (!CheckCase(settings, line, line_number)) ++mismatches;
  }
  std::cout << cases << " cases, " << mismatches << " mismatches\n";
  return mismatches == 0 ? 0 : 1;
}
