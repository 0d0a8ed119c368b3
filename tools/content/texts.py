"""Reads the player-facing texts, content/texts/**/*.txt: lines of `name or id | English | Simplified | Traditional`."""

import re
from dataclasses import dataclass

import sources
from sources import SourceError

# The ids that code never names, handed out to the named texts that tables refer to.
FREE_IDS = [*range(1360, 2000), *range(2410, 3020)]


@dataclass
class Text:
    english: str
    simplified: str
    traditional: str
    place: str


class Texts:
    def __init__(self, content):
        self.by_name = {}
        for file in sorted((content / "texts").rglob("*.txt")):
            for place, line in sources.lines(file):
                self._add(place, line)
        self.names_by_id = {int(name): name for name in self.by_name if name.isdigit()}
        self._ids = {name: number for number, name in self.names_by_id.items()}
        self._free = (number for number in FREE_IDS if number not in self.names_by_id)

    def require(self, name, place):
        if name not in self.by_name:
            raise SourceError(f"{place}: no text is named @{name}")

    def resolve(self, cell, place):
        """Replaces each reference in a table cell by a text id. `@name(a, @b)` fills the text's {0} and {1} first."""
        def replace(match):
            name = match[1] if match[2] is None else self._fill(match[1], match[2].split(","), place)
            return str(self._id_of(name, place))
        return re.sub(r"@([\w.]+)(?:\(([^)]*)\))?", replace, cell)

    def _fill(self, name, arguments, place):
        arguments = [argument.strip() for argument in arguments]

        def version(reference, language):
            if not reference.startswith("@"):
                return reference
            self.require(reference[1:], place)
            return getattr(self.by_name[reference[1:]], language)

        filled = f"{name}({','.join(arguments)})"
        self.by_name[filled] = Text(*(version(f"@{name}", language).format(*(version(a, language) for a in arguments))
                                      for language in ("english", "simplified", "traditional")), place)
        return filled

    def _id_of(self, name, place):
        """The text's row in the Language table. A named text gets one when it is first asked for."""
        self.require(name, place)
        if name not in self._ids:
            number = next(self._free, None)
            if number is None:
                raise SourceError(f"{place}: the Language table has no free row for @{name}")
            self._ids[name], self.names_by_id[number] = number, name
        return self._ids[name]

    def _add(self, place, line):
        name, *versions = sources.cells(line)
        if len(versions) != 3 or not all(versions) or "\t" in line:
            raise SourceError(f'{place}: expected "name | English | Simplified | Traditional", without tabs')
        if not re.fullmatch(r"0|[1-9]\d*|[A-Za-z][\w.]*", name):
            raise SourceError(f'{place}: "{name}" is neither a text id nor a name')
        if name in self.by_name:
            raise SourceError(f"{place}: text {name} is already written at {self.by_name[name].place}")
        # Quotes keep the blanks at a text's ends.
        versions = [re.sub(r'^"( .*|.* )"$', r"\1", version) for version in versions]
        self.by_name[name] = Text(*versions, place)
