// A picture's data as a table in compact JSON: the columns' Italian names,
// then the rows, each cell a number or a text.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace numeri {

class DataTable {
 public:
  DataTable(std::string& out, std::initializer_list<std::string_view> columns);
  DataTable(const DataTable&) = delete;
  DataTable& operator=(const DataTable&) = delete;

  // Each row: openRow, its cells, closeRow.
  DataTable& openRow();
  DataTable& number(std::int64_t value);
  DataTable& text(std::string_view text);
  DataTable& closeRow();
  void close() { out_ += "]}"; }

 private:
  void separate();

  std::string& out_;
  bool firstRow_ = true;
  bool firstCell_ = true;
};

// The values of a sequence, one a row with its step (the start is step 0).
void writeStepTable(std::string& out, std::span<const std::int32_t> values);

}  // namespace numeri
