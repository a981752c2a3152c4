// A picture's data as an HTML table: the record's JSON gives the columns'
// names and the rows, numbers or texts.
export function fillTable(document, table, caption, json) {
  const { columns, rows } = JSON.parse(json);
  const cell = (tag, text) => {
    const element = document.createElement(tag);
    element.textContent = String(text);
    return element;
  };
  const head = document.createElement("thead");
  const names = head.appendChild(document.createElement("tr"));
  for (const column of columns) {
    const th = names.appendChild(cell("th", column));
    th.scope = "col";
  }
  const body = document.createElement("tbody");
  for (const row of rows) {
    const tr = body.appendChild(document.createElement("tr"));
    for (const value of row) tr.appendChild(cell("td", value));
  }
  table.replaceChildren(cell("caption", caption), head, body);
  return rows.length;
}
