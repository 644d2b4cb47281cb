// Start-up files, language files and applications lists.
#include <string>
#include <vector>

#include "seed_files.h"

namespace seeds {

namespace {
// Every field on a line of its own between tildes, lines ended by CR LF.
std::string TildeLines(const std::vector<std::string>& fields) {
  // {"1", "E"} becomes ~1~ CR LF ~E~ CR LF.
  std::string text;
  for (const std::string& field : fields) text += "~" + field + "~\r\n";
  return text;
}

// The stated count is separate from the number of entries written, so a seed can make the two
// disagree.
std::vector<std::string> StartupFields(const std::string& count, int languages) {
  std::vector<std::string> fields{"QEXSTART.TXT", "v0.1", count};
  for (int k = 0; k < languages; ++k) {
    // Keys wrap after Z: with 30 languages, entries 26 to 29 repeat A to D.
    const std::string key(1, static_cast<char>('A' + k % 26));
    fields.insert(fields.end(), {key, "LANG" + std::to_string(k) + ".TXT", key + " = language " + std::to_string(k)});
  }
  return fields;
}

void WriteStartupSeeds(const std::filesystem::path& folder) {
  // The last literal is split after \x81 because a hex escape takes every hex digit that follows,
  // and the c of "cken" is one.
  WriteSeed(folder, "two_languages",
            FromText(TildeLines({"QEXSTART.TXT", "v0.1", "2", "E", "ENGLISH.TXT", "E = English", "D", "DEUTSCH.TXT",
                                 "D = Deutsch (Umschalt+D dr\x81" "cken)"})));
  // The count has a blank, a tab and a plus sign before its digit, the key is a byte above 0x7F,
  // and the description is 80 characters long.
  WriteSeed(folder, "longest_fields",
            FromText(TildeLines({"QEXSTART.TXT", "v0.1", " \t+1", "\xE9", "ABCDEFGH.TXT", std::string(80, 'd')})));
  WriteSeed(folder, "comment_separators",
            FromText("~QEXSTART.TXT~ the start-up file\r\n~v0.1~ version\r\n~1~ one language\r\n~E~ key\r\n"
                     "~ENGLISH.TXT~ file\r\n~E = English~ trailing text is ignored ~extra~\r\n"));
  WriteSeed(folder, "thirty_languages", FromText(TildeLines(StartupFields("30", 30))));
  // The count promises three entries; the third has its key and file name but no description.
  WriteSeed(folder, "ends_before_description", FromText(TildeLines(StartupFields("3", 2)) + "~K~\r\n~LAST.TXT~\r\n"));
  WriteSeed(folder, "count_above_table", FromText(TildeLines(StartupFields("7000", 1))));
  // The first two fields touch, with nothing between the closing and the opening tilde.
  WriteSeed(folder, "fields_back_to_back", FromText("~QEXSTART.TXT~~v0.1~\r\n~1~\r\n~E~\r\n~E.TXT~\r\n~E~\r\n"));
}

// Three header fields come first, then a number and a text for each message, so the number of
// message n is at index 3 + 2 * (n - 1). The header says 92 whatever `messages` is.
std::vector<std::string> LanguageFields(int messages) {
  std::vector<std::string> fields{"ENGLISH.TXT", "v0.12", "92"};
  for (int n = 1; n <= messages; ++n) {
    std::string text = "Message " + std::to_string(n);
    // Every tenth text spans two lines and ends in bytes above 0x7F, so a field may contain CR LF.
    if (n % 10 == 0) text += "\r\nsecond line of " + std::to_string(n) + " \xB0\xB1\xB2";
    fields.insert(fields.end(), {std::to_string(n), text});
  }
  return fields;
}

void WriteLanguageSeeds(const std::filesystem::path& folder) {
  WriteSeed(folder, "complete", FromText(TildeLines(LanguageFields(92))));
  std::vector<std::string> padded = LanguageFields(92);
  // Index 2 is the message count, 3 the number of message 1 and 5 that of message 2; each keeps
  // its value and only its spelling changes.
  padded[2] = " 092";
  padded[3] = "01";
  padded[5] = "\t+2";
  WriteSeed(folder, "padded_numbers", FromText(TildeLines(padded)));
  WriteSeed(folder, "ends_early", FromText(TildeLines(LanguageFields(50))));
  std::vector<std::string> gap = LanguageFields(92);
  // Index 83 is the number of message 41, so the file runs 40, 42, 42, 43.
  gap[3 + 2 * 40] = "42";
  WriteSeed(folder, "number_out_of_order", FromText(TildeLines(gap)));
}

std::string NumberedLines(int count) {
  std::string text;
  for (int n = 1; n <= count; ++n) text += "Line " + std::to_string(n) + "\r\n";
  return text;
}

void WriteListSeeds(const std::filesystem::path& folder) {
  WriteSeed(folder, "forty_lines", FromText(NumberedLines(40)));
  WriteSeed(folder, "one_window", FromText(NumberedLines(16)));
  WriteSeed(folder, "three_lines", FromText(NumberedLines(3)));
  // Covers a CR followed by another byte, a doubled CR, bare LFs, a 200-character line, control
  // bytes and a last line without an ending.
  WriteSeed(folder, "mixed_line_ends",
            FromText("cr only\rXafter a dropped byte\r\r\nlf\nonly\r\n" + std::string(200, 'w') +
                     "\r\n\x01\x02\x1B\xDB control and block\r\nno carriage return at the end"));
  // The file ends on the CR, so no byte follows it.
  WriteSeed(folder, "last_byte_carriage_return", FromText("\r"));
  WriteSeed(folder, "line_feeds_only", FromText("one\ntwo\n"));
}
}  // namespace

void WriteTextSeeds(const std::filesystem::path& out) {
  WriteStartupSeeds(out / "startup_file");
  WriteLanguageSeeds(out / "language_file");
  WriteListSeeds(out / "applications_list");
}

}  // namespace seeds
