r"""Reads .rows files, the hand-written form of table rows and of design data.

    # A comment.
    maxLv = 4                  <- a cell that every row of the block shares
    key     | name   | cost    <- the block's header: any of the columns, in any order
    bd01001 | @sling | 20      <- a row; cells are trimmed, missing ones at the end are empty, "\|" is a bar
    ---                        <- starts the next block, with a header and shared cells of its own
"""

import re


class SourceError(Exception):
    """A fault in a content source. The message starts with the file and the line."""


class Row(dict):
    """Cells by column name, and the "file:line" they come from."""

    def __init__(self, cells, place):
        super().__init__(cells)
        self.place = place


def lines(file):
    """Yields (place, text) of every line that is neither blank nor a comment."""
    for number, line in enumerate(file.read_text(encoding="utf-8").split("\n"), 1):
        if line.strip() and not line.lstrip().startswith("#"):
            yield f"{file}:{number}", line.rstrip()


def cells(line):
    return [cell.strip(" ").replace("\\|", "|") for cell in re.split(r"(?<!\\)\|", line)]


def read(file):
    rows, shared, header = [], {}, None
    for place, line in lines(file):
        if line.startswith("---"):
            shared, header = {}, None
        elif header is None and (match := re.fullmatch(r"(\w+) *= *(.*)", line)):
            shared[match[1]] = match[2]
        elif header is None:
            header = cells(line)
        else:
            values = cells(line)
            if len(values) > len(header):
                raise SourceError(f"{place}: {len(values)} cells under a header of {len(header)}")
            own = {column: value for column, value in zip(header, values) if value}
            rows.append(Row(dict.fromkeys(header, "") | shared | own, place))
    return rows
