"""Builds the configuration tables and the list of named texts.

A table's rows come from the .rows file named after it below content/tables, or from a module of
tools/content/table_rows, whose `tables(content)` yields (table name, rows). A row maps "key" and any of the columns
to their cells.
"""

import importlib
from pathlib import Path

import output
import schema
import sources
from sources import SourceError
from texts import Texts


def collect_rows(content, tables):
    given = [(file.stem, sources.read(file)) for file in sorted((content / "tables").rglob("*.rows"))]
    for module in sorted((Path(__file__).parent / "table_rows").glob("[!_]*.py")):
        given += importlib.import_module(f"table_rows.{module.stem}").tables(content)
    rows = {name: {} for name in tables}
    for name, table_rows in given:
        if name not in tables:
            raise SourceError(f"{name}: there are rows but no schema")
        for row in table_rows:
            add_row(tables[name], rows[name], row)
    return rows


def add_row(table, rows, row):
    """Adds a row, or further cells to one: a file and a module may each fill some of its columns."""
    key = row.get("key")
    place = getattr(row, "place", f"{table.name}[{key}]")
    if key not in table.keys:
        raise SourceError(f"{place}: {table.name} has no key {key}")
    cells = rows.setdefault(key, {})
    for column, value in row.items():
        if column == "key":
            continue
        if column not in table.columns:
            raise SourceError(f"{place}: {table.name} has no column {column}")
        if column in cells:
            raise SourceError(f"{place}: {column} of {key} is already given at {cells[column][1]}")
        cells[column] = (f"{value:.7g}" if isinstance(value, float) else str(value), place)


def cell_text(form, value, place, texts):
    if "\t" in value or "\n" in value:
        raise SourceError(f"{place}: a cell cannot hold a tab or a line break")
    if form.startswith("textName") and value:
        texts.require(value.removeprefix("@"), place)
    elif "textId" in form:
        return texts.resolve(value, place)
    return value


def table_text(table, rows, texts):
    lines = [list(table.columns), list(table.columns.values())]
    for key in table.keys:
        cells = rows.get(key, {})
        lines.append([cell_text(form, *cells[column], texts) if column in cells else key if form == "ownKey" else ""
                      for column, form in table.columns.items()])
    return "".join("\t".join(line) + "\n" for line in lines)


def language_rows(table, texts):
    rows = {}
    for number, name in texts.names_by_id.items():
        text = texts.by_name[name]
        add_row(table, rows, sources.Row({"key": f"A{number}", "cehua": name, "English": text.english,
                                         "ChineseSimplified": text.simplified, "ChineseTraditional": text.traditional},
                                        text.place))
    return rows


def generate(content):
    tables, texts = schema.read(content), Texts(content)
    rows = collect_rows(content, tables)
    # Last, because the other tables hand out its rows.
    language = tables.pop("Language")
    for table in tables.values():
        yield f"{table.path}.txt", table_text(table, rows[table.name], texts)
    yield f"{language.path}.txt", table_text(language, language_rows(language, texts), texts)
    yield "Texts/named.txt", "".join(f"{name}\t{text.english}\t{text.simplified}\t{text.traditional}\n"
                                     for name, text in texts.by_name.items())


if __name__ == "__main__":
    output.run(generate)
