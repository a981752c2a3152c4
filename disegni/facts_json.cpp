/*
 * Builds JSON by appending to the caller's string, with no tree in between. One flag, first_,
 * decides every comma: key, item and openItem go through separate, which writes a comma unless
 * nothing has yet been written at the current level. Opening a list or an object in it sets the
 * flag, and closing clears it, so nesting needs no stack. The calls must be paired and ordered by
 * the caller, and close comes last.
 */
#include "facts_json.h"

#include <charconv>

namespace numeri {

FactsJson::FactsJson(std::string& out, std::string_view program) : out_(out) {
  out_ += '{';
  digits("program", program);
}

void FactsJson::separate() {
  if (!first_) out_ += ',';
  first_ = false;
}

void FactsJson::key(std::string_view name) {
  separate();
  out_ += '"';
  out_ += name;
  out_ += "\":";
}

void FactsJson::value(std::int64_t number) {
  // The longest 64-bit value takes 20 characters with its sign, so to_chars has room here.
  char text[24];
  const char* end = std::to_chars(text, text + sizeof text, number).ptr;
  out_.append(text, static_cast<std::size_t>(end - text));
}

FactsJson& FactsJson::number(std::string_view name, std::int64_t number) {
  key(name);
  value(number);
  return *this;
}

FactsJson& FactsJson::flag(std::string_view name, bool on) {
  key(name);
  out_ += on ? "true" : "false";
  return *this;
}

FactsJson& FactsJson::digits(std::string_view name, std::string_view text) {
  openDigits(name);
  out_ += text;
  return closeDigits();
}

FactsJson& FactsJson::openDigits(std::string_view name) {
  key(name);
  out_ += '"';
  return *this;
}

FactsJson& FactsJson::closeDigits() {
  out_ += '"';
  return *this;
}

FactsJson& FactsJson::numbers(std::string_view name, std::span<const std::int32_t> values) {
  openList(name);
  for (const std::int32_t number : values) item(number);
  return closeList();
}

FactsJson& FactsJson::pairs(std::string_view name, std::span<const std::int32_t> first,
                            std::span<const std::int32_t> second) {
  openList(name);
  // Stops at the shorter span, so an unmatched value at the end of the longer one is left out.
  for (std::size_t i = 0; i < first.size() && i < second.size(); ++i) {
    separate();
    out_ += '[';
    value(first[i]);
    out_ += ',';
    value(second[i]);
    out_ += ']';
  }
  return closeList();
}

FactsJson& FactsJson::openList(std::string_view name) {
  key(name);
  out_ += '[';
  first_ = true;
  return *this;
}

FactsJson& FactsJson::item(std::int64_t number) {
  separate();
  value(number);
  return *this;
}

FactsJson& FactsJson::openItem() {
  separate();
  out_ += '{';
  first_ = true;
  return *this;
}

FactsJson& FactsJson::closeItem() {
  out_ += '}';
  first_ = false;
  return *this;
}

FactsJson& FactsJson::closeList() {
  out_ += ']';
  // The closed list is itself an entry of what holds it, so a comma is due next, even after an
  // empty list.
  first_ = false;
  return *this;
}

}  // namespace numeri
