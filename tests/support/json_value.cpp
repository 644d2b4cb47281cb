#include "support/json_value.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace fpdemo_test {

const JsonArray* JsonValue::Array() const {
  const auto* array = std::get_if<std::shared_ptr<JsonArray>>(&value);
  return array ? array->get() : nullptr;
}

const JsonValue* JsonValue::Member(const std::string& key) const {
  const auto* object = std::get_if<std::shared_ptr<JsonObject>>(&value);
  if (!object) return nullptr;
  const auto found = (*object)->find(key);
  return found == (*object)->end() ? nullptr : &found->second;
}

namespace {

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  std::optional<JsonValue> Whole() {
    std::optional<JsonValue> value = Value();
    SkipBlanks();
    if (at_ != text_.size()) return std::nullopt;
    return value;
  }

 private:
  void SkipBlanks() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  }
  bool Take(char c) {
    SkipBlanks();
    if (at_ >= text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }
  bool TakeWord(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }

  std::optional<JsonValue> Value() {
    SkipBlanks();
    if (at_ >= text_.size()) return std::nullopt;
    switch (text_[at_]) {
      case '{': return Object();
      case '[': return Array();
      case '"': {
        std::optional<std::string> text = String();
        if (!text) return std::nullopt;
        return JsonValue{std::move(*text)};
      }
      case 't': return TakeWord("true") ? std::optional(JsonValue{true}) : std::nullopt;
      case 'f': return TakeWord("false") ? std::optional(JsonValue{false}) : std::nullopt;
      case 'n': return TakeWord("null") ? std::optional(JsonValue{nullptr}) : std::nullopt;
      default: return Number();
    }
  }

  std::optional<JsonValue> Number() {
    if (text_[at_] != '-' && !std::isdigit(static_cast<unsigned char>(text_[at_]))) return std::nullopt;
    double number = 0;
    const char* begin = text_.data() + at_;
    const auto [end, error] = std::from_chars(begin, text_.data() + text_.size(), number);
    if (error != std::errc() || end == begin) return std::nullopt;
    at_ += static_cast<std::size_t>(end - begin);
    return JsonValue{number};
  }

  std::optional<std::string> String() {
    if (!Take('"')) return std::nullopt;
    std::string text;
    while (at_ < text_.size()) {
      const char c = text_[at_++];
      if (c == '"') return text;
      if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
      if (c != '\\') {
        text += c;
        continue;
      }
      if (at_ >= text_.size()) return std::nullopt;
      const char escaped = text_[at_++];
      if (escaped == 'u') {
        unsigned code = 0;
        if (at_ + 4 > text_.size()) return std::nullopt;
        const auto [end, error] = std::from_chars(text_.data() + at_, text_.data() + at_ + 4, code, 16);
        if (error != std::errc() || end != text_.data() + at_ + 4 || code > 0x7F) return std::nullopt;
        at_ += 4;
        text += static_cast<char>(code);
      } else if (escaped == '"' || escaped == '\\' || escaped == '/') {
        text += escaped;
      } else {
        return std::nullopt;
      }
    }
    return std::nullopt;
  }

  std::optional<JsonValue> Array() {
    Take('[');
    auto array = std::make_shared<JsonArray>();
    if (Take(']')) return JsonValue{array};
    do {
      std::optional<JsonValue> element = Value();
      if (!element) return std::nullopt;
      array->push_back(std::move(*element));
    } while (Take(','));
    if (!Take(']')) return std::nullopt;
    return JsonValue{array};
  }

  std::optional<JsonValue> Object() {
    Take('{');
    auto object = std::make_shared<JsonObject>();
    if (Take('}')) return JsonValue{object};
    do {
      SkipBlanks();
      std::optional<std::string> key = String();
      if (!key || !Take(':')) return std::nullopt;
      std::optional<JsonValue> member = Value();
      if (!member || !object->emplace(std::move(*key), std::move(*member)).second) return std::nullopt;
    } while (Take(','));
    if (!Take('}')) return std::nullopt;
    return JsonValue{object};
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

std::optional<JsonValue> ParseJson(std::string_view text) { return Parser(text).Whole(); }

double NumberOf(const JsonValue& object, const char* key) {
  const JsonValue* member = object.Member(key);
  return member && member->Number() ? *member->Number() : std::nan("");
}

std::optional<std::string> StringOf(const JsonValue& object, const char* key) {
  const JsonValue* member = object.Member(key);
  return member && member->String() ? std::optional(*member->String()) : std::nullopt;
}

}  // namespace fpdemo_test
