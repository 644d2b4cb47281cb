#pragma once
// Just enough JSON to read what fpdemo --bench --json and --costs --json
// write: objects, arrays, strings (with escapes), numbers, true, false and null.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fpdemo_test {

struct JsonValue;
using JsonObject = std::map<std::string, JsonValue>;
using JsonArray = std::vector<JsonValue>;

struct JsonValue {
  std::variant<std::nullptr_t, bool, double, std::string, std::shared_ptr<JsonArray>, std::shared_ptr<JsonObject>>
      value;

  bool IsNull() const { return std::holds_alternative<std::nullptr_t>(value); }
  const double* Number() const { return std::get_if<double>(&value); }
  const bool* Boolean() const { return std::get_if<bool>(&value); }
  const std::string* String() const { return std::get_if<std::string>(&value); }
  const JsonArray* Array() const;
  // The member `key` of an object; nullptr for a missing one or a non-object.
  const JsonValue* Member(const std::string& key) const;
};

// The value the whole text holds; none for malformed JSON or trailing text.
std::optional<JsonValue> ParseJson(std::string_view text);

// The number member `key` of an object; NaN when there is none.
double NumberOf(const JsonValue& object, const char* key);
// The string member `key` of an object; none when there is none.
std::optional<std::string> StringOf(const JsonValue& object, const char* key);

}  // namespace fpdemo_test
