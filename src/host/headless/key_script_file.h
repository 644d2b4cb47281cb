#pragma once
// A key script kept in a file, of any length (--keys-file).
#include <string>

namespace host {

// Reads all of the file `name`, or of standard input for "-", into `script`;
// false, with `error` saying what could not be read and why.
bool ReadKeyScriptFile(const std::string& name, std::string& script, std::string& error);

}  // namespace host
