/*
 * Appends JSON to the caller's string as each call arrives, with two flags deciding where commas
 * go. Nothing closes by itself, so a row needs closeRow and the table a final close.
 */
#include "data_table.h"

#include "words.h"

namespace numeri {

DataTable::DataTable(std::string& out, std::initializer_list<std::string_view> columns) : out_(out) {
  out_ += "{\"columns\":[";
  firstCell_ = true;
  // Column names go through text, so they get the same quoting, escaping and commas as cells.
  for (const std::string_view column : columns) text(column);
  out_ += "],\"rows\":[";
}

void DataTable::separate() {
  if (!firstCell_) out_ += ',';
  firstCell_ = false;
}

DataTable& DataTable::openRow() {
  if (!firstRow_) out_ += ',';
  firstRow_ = false;
  out_ += '[';
  // A new row starts without a comma, whatever the last row or the column names left in the flag.
  firstCell_ = true;
  return *this;
}

DataTable& DataTable::number(std::int64_t value) {
  separate();
  appendNumber(out_, value);
  return *this;
}

DataTable& DataTable::text(std::string_view text) {
  separate();
  out_ += '"';
  for (const char ch : text) {
    if (ch == '"' || ch == '\\') out_ += '\\';
    out_ += ch;
  }
  out_ += '"';
  return *this;
}

DataTable& DataTable::closeRow() {
  out_ += ']';
  return *this;
}

void writeStepTable(std::string& out, std::span<const std::int32_t> values) {
  DataTable table(out, {"passo", "valore"});
  for (std::size_t i = 0; i < values.size(); ++i)
    table.openRow().number(static_cast<std::int64_t>(i)).number(values[i]).closeRow();
  table.close();
}

}  // namespace numeri
