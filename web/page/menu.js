// The launcher's menu as the screen shows it: lines of a key, then a
// program's name, then what it does. A tap on a line presses its key.

// Every entry of the rows: { key, name, column, row } (columns and rows from 1).
export function menuEntries(rows) {
  const entries = [];
  rows.forEach((text, index) => {
    for (const match of text.matchAll(/(?<=^|[\s║])([0-9A-Za-z]) {2,}([A-Za-z]+)(?= |$)/g)) {
      entries.push({ key: match[1], name: match[2], column: match.index + 1, row: index + 1 });
    }
  });
  return entries;
}

// The key of the entry named name, or undefined.
export function menuKeyOf(rows, name) {
  const entry = menuEntries(rows).find((candidate) => candidate.name === name);
  return entry && entry.key;
}

// The key of the entry tapped at (column, row): the nearest entry of that row
// at or before the column.
export function menuKeyAt(rows, column, row) {
  const before = menuEntries(rows).filter((entry) => entry.row === row && entry.column <= column);
  return before.length > 0 ? before[before.length - 1].key : undefined;
}
