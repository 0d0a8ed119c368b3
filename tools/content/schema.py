"""Reads the table schemas, content/tables/**/*.schema. docs/content.md describes their form."""

import importlib
import re
from dataclasses import dataclass, field

import sources
from sources import SourceError


@dataclass
class Table:
    name: str
    folder: str
    place: str
    keys: list = field(default_factory=list)
    columns: dict = field(default_factory=dict)  # column name -> cell form

    @property
    def path(self):
        return "/".join(filter(None, ["ConfTable", self.folder, self.name]))


def expand(pattern):
    """Expands braces as a shell does: "A{1..3}", "hero{001..032}", "A{1,5,6}"."""
    match = re.search(r"\{([^{}]*)\}", pattern)
    if not match:
        return [pattern]
    if bounds := re.fullmatch(r"(\d+)\.\.(\d+)", match[1]):
        choices = [str(n).zfill(len(bounds[1])) for n in range(int(bounds[1]), int(bounds[2]) + 1)]
    else:
        choices = match[1].split(",")
    return [name for choice in choices for name in expand(pattern[:match.start()] + choice + pattern[match.end():])]


def expand_all(patterns):
    """Expands each of several patterns, separated by blanks."""
    return [name for pattern in patterns.split() for name in expand(pattern)]


def read(content):
    """Every table by name, in load order."""
    tables, forms, templates = {}, {}, {}
    for file in sorted((content / "tables").rglob("*.schema")):
        _read_file(content, file, tables, forms, templates)
    for table in tables.values():
        if not table.keys or not table.columns or len(set(table.keys)) != len(table.keys):
            raise SourceError(f"{table.place}: {table.name} needs columns and distinct keys")
        table.columns = {column: _resolve(form, forms) for column, form in table.columns.items()}
    return {table.name: table for table in sorted(tables.values(), key=_load_rank, reverse=True)}


def _load_rank(table):
    *folders, name = table.path.lower().split("/")
    return [(1, folder) for folder in folders] + [(0, name)]


def _resolve(form, forms):
    return re.sub(r"(?<![\w:])\w+(?![\w:])", lambda m: _resolve(forms[m[0]], forms) if m[0] in forms else m[0], form)


def _read_file(content, file, tables, forms, templates):
    table = None
    for place, line in sources.lines(file):
        word, _, rest = re.sub(r"\s+", " ", line.partition(" #")[0].strip()).partition(" ")
        if not line.startswith(" "):
            table = _declare(place, word, rest, tables, forms, templates)
        elif table is None:
            raise SourceError(f"{place}: this line belongs to no table")
        elif word == "keys:":
            table.keys += expand_all(rest)
        elif word == "keysFrom:":
            table.keys += importlib.import_module(f"table_rows.{rest}").keys(content, table.name)
        elif word == "use:":
            if rest not in templates:
                raise SourceError(f'{place}: no "columns {rest}" stands above')
            table.columns |= templates[rest].columns
        else:
            for column in rest.split() if word == "unread:" else [word]:
                if column in table.columns:
                    raise SourceError(f"{place}: a second column {column}")
                table.columns[column] = "text?" if word == "unread:" else rest or "text?"


def _declare(place, word, rest, tables, forms, templates):
    if word == "form":
        name, _, form = rest.partition(" = ")
        declared, value = forms, form
    elif word in ("table", "columns"):
        folder, _, name = rest.rpartition("/")
        declared, value = tables if word == "table" else templates, Table(name, folder, place)
    else:
        raise SourceError(f'{place}: expected "table", "columns" or "form"')
    if name in declared:
        raise SourceError(f"{place}: {name} is declared twice")
    declared[name] = value
    return value if word != "form" else None
