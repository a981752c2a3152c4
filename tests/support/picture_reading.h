// Reading back an answer's picture and table in tests: the values its marks
// show, its text alternative, one of its groups, and the table's rows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace numeri::testing {

// The text with the picture's five escapes undone.
inline std::string unescaped(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      plain += text[i];
      continue;
    }
    for (const auto& [entity, ch] : {std::pair{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}}) {
      if (text.substr(i).starts_with(entity)) {
        plain += ch;
        i += std::string_view(entity).size() - 1;
        break;
      }
    }
  }
  return plain;
}

// What lies between the first open and the close after it.
inline std::string between(std::string_view text, std::string_view open, std::string_view close) {
  const auto start = text.find(open);
  if (start == std::string_view::npos) return "<none>";
  const auto end = text.find(close, start + open.size());
  return unescaped(text.substr(start + open.size(), end - start - open.size()));
}

inline std::string descriptionOf(std::string_view svg) { return between(svg, "<desc>", "</desc>"); }
inline std::string titleOf(std::string_view svg) { return between(svg, "<title>", "</title>"); }

// The values the marks show when touched, in the picture's order.
inline std::vector<std::string> markValues(std::string_view svg) {
  static constexpr std::string_view Open = R"(<g class="d-segno"><title>)";
  std::vector<std::string> values;
  for (auto at = svg.find(Open); at != std::string_view::npos; at = svg.find(Open, at + 1))
    values.push_back(between(svg.substr(at), Open, "</title>"));
  return values;
}

// The group of this class, up to the next group of a scale or the end.
inline std::string_view groupOf(std::string_view svg, std::string_view name) {
  const auto start = svg.find("<g class=\"" + std::string(name) + "\"");
  if (start == std::string_view::npos) return {};
  const auto end = svg.find("<g class=\"d-scala", start + 1);
  return svg.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

// The rows of a table's JSON, each cell as its text (a text cell without its quotes).
inline std::vector<std::vector<std::string>> rowsOf(std::string_view table) {
  std::vector<std::vector<std::string>> rows;
  auto at = table.find("\"rows\":[");
  if (at == std::string_view::npos) return rows;
  at += 8;
  while (at < table.size() && table[at] == '[') {
    std::vector<std::string>& row = rows.emplace_back();
    std::string cell;
    bool quoted = false;
    for (++at; at < table.size(); ++at) {
      const char ch = table[at];
      if (ch == '"') {
        quoted = !quoted;
      } else if (!quoted && (ch == ',' || ch == ']')) {
        row.push_back(cell);
        cell.clear();
        if (ch == ']') break;
      } else {
        cell += ch;
      }
    }
    at += 2;  // past "]" and "," or the closing "]"
  }
  return rows;
}

}  // namespace numeri::testing
