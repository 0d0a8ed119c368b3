"""Builds the pictures: copies the SVG files of content/art and draws those of its sheets (see docs/art.md)."""

import random
import sys
from dataclasses import dataclass, field, replace

import art_geometry as geometry
import output
from art_canvas import Canvas, resolve, washed

CENTER = (50, 50)
FLAGS = {"flat", "plain", "soft", "inside", "mirror", "flip", "wrap", "fit"}
OPTIONS = {"turn", "ring", "repeat", "outline", "seed", "vary", "spin", "silhouette", "wash"}
PICTURE_OPTIONS = {"size", "grid", "outline", "rim", "halo", "pivot", "slice", "fit"}


@dataclass
class Statement:
    """One line of a sheet; an unindented one holds the indented lines below it as its body."""

    place: str
    verb: str
    words: list
    options: dict
    body: list = field(default_factory=list)

    def numbers(self, option, default=()):
        return [float(value) for value in self.options[option].split(",")] if option in self.options else default


@dataclass(frozen=True)
class Pen:
    """What a drawing hands down to the shapes that it uses. `outline` is in the picture's pixels."""

    matrix: tuple
    palette: dict
    outline: float
    style: frozenset = frozenset()
    silhouette: tuple = None
    wash: tuple = None

    def moved(self, matrix):
        return replace(self, matrix=geometry.combine(self.matrix, matrix))


def read_sheet(file):
    statements = []
    for number, line in enumerate(file.read_text().splitlines(), 1):
        tokens = line.split("//")[0].split()
        if not tokens:
            continue
        words = [token for token in tokens[1:] if "=" not in token and token not in FLAGS]
        options = dict(token.partition("=")[::2] for token in tokens[1:] if "=" in token or token in FLAGS)
        statement = Statement(f"{file}:{number}", tokens[0], words, options)
        (statements[-1].body if line[0].isspace() else statements).append(statement)
    return statements


class Library:
    """The colours, shapes and pictures of all the sheets, which share one set of names."""

    def __init__(self, sheets):
        self.palette, self.drawings, self.pictures = {}, {}, {}
        for sheet in sheets:
            folder, defaults = "", {}
            for statement in read_sheet(sheet):
                name = statement.words[0]
                if statement.verb == "color":
                    self._define(self.palette, name, resolve(statement.words[1], self.palette), statement)
                elif statement.verb == "folder":
                    folder, defaults = name + "/", statement.options
                elif statement.verb == "shape":
                    self._define(self.drawings, name, statement, statement)
                elif statement.verb == "picture":
                    statement.options = defaults | statement.options
                    self._define(self.drawings, folder + name, statement, statement)
                    self.pictures[folder + name] = statement
                else:
                    sys.exit(f"{statement.place}: unknown statement {statement.verb}")

    @staticmethod
    def _define(names, name, value, statement):
        if name in names:
            sys.exit(f"{statement.place}: {name} is defined twice")
        names[name] = value

    def find(self, name):
        """A shape by its name, or a picture by its path or by an ending of the path that no other has."""
        if name in self.drawings:
            return self.drawings[name]
        matches = [path for path in self.pictures if path.endswith("/" + name)]
        if len(matches) != 1:
            raise ValueError(f"{name} names {' and '.join(matches) or 'nothing'}")
        return self.pictures[matches[0]]


class Painter:
    """Draws one picture of a library."""

    def __init__(self, library, picture):
        self.library, self.picture = library, picture
        size = picture.numbers("size", [128])
        self.zoom = size[0] / picture.numbers("grid", size)[0]
        rim = picture.numbers("rim", [1.4])[0] * self.zoom
        halo = resolve(picture.options["halo"], library.palette) if "halo" in picture.options else None
        self.canvas = Canvas(size[0], size[-1], library.palette["ink"], rim, halo)

    def svg(self):
        options = self.picture.options
        outline = self.picture.numbers("outline", [3.2])[0] * self.zoom
        pen = Pen(geometry.placement(0, 0, self.zoom, self.zoom), self.library.palette, outline)
        try:
            self._draw(self.picture, self._recolored(pen, self.picture, PICTURE_OPTIONS))
        except ValueError as error:
            sys.exit(f"{self.picture.place}: {error}")
        marks = {f"data-{name}": options[name].replace(",", " ") for name in ("pivot", "slice") if name in options}
        return self.canvas.svg(marks, "fit" in options)

    def _draw(self, drawing, pen):
        for statement in drawing.body:
            try:
                for copy in self._copies(statement, self._styled(pen, statement)):
                    self._run(statement, copy)
            except (ValueError, IndexError, KeyError, TypeError) as error:
                sys.exit(f"{statement.place}: cannot draw this {statement.verb}: {error}")

    @staticmethod
    def _recolored(pen, statement, known):
        swaps = {name: resolve(value, pen.palette) for name, value in statement.options.items() if name not in known}
        if unknown := swaps.keys() - pen.palette.keys():
            raise ValueError(f"unknown option {unknown.pop()}")
        return replace(pen, palette=pen.palette | swaps) if swaps else pen

    def _styled(self, pen, statement):
        if "silhouette" in statement.options:
            pen = replace(pen, silhouette=resolve(statement.options["silhouette"], pen.palette), style=frozenset({"flat"}))
        if "wash" in statement.options:
            pen = replace(pen, wash=resolve(statement.options["wash"], pen.palette), style=pen.style | {"soft"})
        outline = statement.numbers("outline", [pen.outline / self.zoom])[0] * self.zoom
        style = pen.style | (statement.options.keys() & {"flat", "plain", "soft", "inside"})
        return replace(self._recolored(pen, statement, FLAGS | OPTIONS), outline=outline, style=style)

    @staticmethod
    def _copies(statement, pen):
        count, step_x, step_y = statement.numbers("repeat", (1, 0, 0))
        spokes, *hub = statement.numbers("ring", [1])
        hub = hub or CENTER
        for side in (1, -1) if "mirror" in statement.options else (1,):
            mirrored = pen.moved(geometry.placement(*CENTER, side, 1, 0, CENTER))
            for spoke in range(int(spokes)):
                turned = mirrored.moved(geometry.placement(*hub, 1, 1, 360 * spoke / spokes, hub))
                for index in range(int(count)):
                    yield turned.moved(geometry.placement(step_x * index, step_y * index))

    def _run(self, statement, pen):
        verb, (subject, *words) = statement.verb, statement.words
        if verb == "use":
            self._use(statement, pen, *map(float, words))
            return
        if verb == "scatter":
            self._scatter(statement, pen, *map(float, words))
            return
        colors = [resolve(color, pen.palette) for color in subject.split(">")]
        if pen.silhouette:
            if colors[0][3] < 1 or verb == "glow" or "inside" in pen.style:
                return
            colors = [pen.silhouette]
        if pen.wash:
            colors = [washed(color, pen.wash) for color in colors]
        zoom = geometry.scale_of(pen.matrix)
        outline = 0 if pen.style & {"flat", "soft"} else pen.outline
        if verb == "glow":
            x, y, radius = map(float, words)
            self.canvas.glow(*geometry.moved([(x, y)], pen.matrix)[0], radius * zoom, colors[0])
        elif verb in ("line", "tube"):
            names_figure = words[1].isalpha() and len(words[1]) > 1
            figure = words[1:] if names_figure else ["path", *words[1:]]
            strokes = self._placed(statement, pen, outlines(*figure, zoom=zoom, closed=True))
            if verb == "line" or "flat" in pen.style:
                self.canvas.line(strokes, colors[0], float(words[0]) * zoom)
            else:
                self.canvas.tube(strokes, colors[0], float(words[0]) * zoom, outline)
        else:
            polygons = self._placed(statement, pen, outlines(verb, *words, zoom=zoom))
            if "inside" in pen.style:
                self.canvas.inside(polygons, colors)
            else:
                self.canvas.shape(polygons, colors, outline, not pen.style & {"flat", "plain"})

    @staticmethod
    def _placed(statement, pen, strokes):
        if "turn" in statement.options:
            left, top, right, bottom = geometry.bounds(strokes[0])
            middle = ((left + right) / 2, (top + bottom) / 2)
            pen = pen.moved(geometry.placement(*middle, 1, 1, statement.numbers("turn")[0], middle))
        return [geometry.moved(points, pen.matrix) for points in strokes]

    def _use(self, statement, pen, x=CENTER[0], y=CENTER[1], scale=1, degrees=0):
        drawing = self.library.find(statement.words[0])
        side = -1 if "flip" in statement.options else 1
        degrees += statement.numbers("turn", [0])[0]
        pen = pen.moved(geometry.placement(x, y, scale * side, scale, degrees, CENTER))
        if scale < 1 and "outline" not in statement.options:
            pen = replace(pen, outline=pen.outline * scale ** 0.45)
        self._draw(drawing, self._recolored(pen, drawing, PICTURE_OPTIONS))

    def _scatter(self, statement, pen, count, left, top, width, height, scale=1):
        dice = random.Random(statement.options.get("seed", "") + " ".join(statement.words))
        vary, spin = statement.numbers("vary", [0.3])[0], statement.numbers("spin", [0])[0]
        spots = []
        for _ in range(int(count)):
            # The roomiest of a few tries spreads the copies evenly without lining them up.
            tries = [(dice.random() * width, dice.random() * height) for _ in range(6)]
            spots.append(max(tries, key=lambda spot: _room(spot, spots, width, height)))
        axes = statement.options.get("wrap", "none") or "xy"
        across, down = ((-1, 0, 1) if axis in axes else (0,) for axis in "xy")
        for x, y in sorted(spots, key=lambda spot: spot[1]):
            size, degrees = scale * (1 + vary * (2 * dice.random() - 1)), spin * (2 * dice.random() - 1)
            reach = 70 * size
            for copy_x, copy_y in ((x + i * width, y + j * height) for i in across for j in down):
                if -reach <= copy_x <= width + reach and -reach <= copy_y <= height + reach:
                    self._use(statement, pen, left + copy_x, top + copy_y, size, degrees)


def _room(spot, others, width, height):
    gaps = ((abs(spot[0] - x), abs(spot[1] - y)) for x, y in others)
    return min((min(dx, width - dx) ** 2 + min(dy, height - dy) ** 2 for dx, dy in gaps), default=0)


def outlines(kind, *words, zoom, closed=False):
    """The point lists of one figure; `closed` repeats the first point of those that are loops, for stroking."""
    if kind == "path":
        return geometry.path(" ".join(words), zoom)
    makers = {
        "rect": lambda x, y, width, height, radius=0: geometry.rectangle(x, y, width, height, radius, zoom),
        "circle": lambda x, y, radius: geometry.arc(x, y, radius, radius, 0, 360, zoom)[:-1],
        "ellipse": lambda x, y, radius_x, radius_y: geometry.arc(x, y, radius_x, radius_y, 0, 360, zoom)[:-1],
        "arc": lambda x, y, radius, start, end: geometry.arc(x, y, radius, radius, start, end, zoom),
        "star": lambda x, y, outer, inner, tips=5: geometry.star(x, y, outer, inner, int(tips)),
        "puff": lambda x, y, radius_x, radius_y, lobes=7: geometry.puff(x, y, radius_x, radius_y, int(lobes), zoom),
    }
    points = makers[kind](*map(float, words))
    return [points + points[:1] if closed and kind != "arc" else points]


def generate(content):
    art = content / "art"
    for file in sorted(art.rglob("*.svg")):
        yield file.relative_to(art), file.read_bytes()
    library = Library(sorted(art.rglob("*.sheet")))
    for path, picture in library.pictures.items():
        yield f"{path}.svg", Painter(library, picture).svg()


if __name__ == "__main__":
    output.run(generate)
