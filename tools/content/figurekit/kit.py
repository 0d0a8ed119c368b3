"""Reads the hand-drawn parts and puts them together. docs/figures.md describes the files."""

from dataclasses import dataclass, field, replace

from . import curves

SOLID_KINDS = {"oval": curves.oval, "box": curves.box, "star": curves.star}
FLAT_KINDS = {"spot": curves.oval, "plate": curves.box, "spark": curves.star}


@dataclass(frozen=True)
class Shape:
    paint: str
    segments: list
    outlined: bool
    #: The width of a stroke; 0 for a filled shape.
    width: float = 0

    def placed(self, x=0, y=0, scale=1, degrees=0):
        """A negative scale mirrors the shape left to right."""

        def move(point):
            return complex(x, y) + complex(point.real * scale, point.imag * abs(scale)) * curves.turn(degrees)

        return replace(self, segments=curves.mapped(self.segments, move), width=self.width * abs(scale))


@dataclass
class Part:
    """Shapes to put on bones or anchors. A part that has bones of its own is a body plan."""

    #: The default of the paint "tint"; for a plan, its motion.
    option: str
    #: name -> (parent, pivot x, pivot y), back to front.
    bones: dict = field(default_factory=dict)
    #: name -> (bone, placement).
    anchors: dict = field(default_factory=dict)
    #: (bone or anchor, whether it goes under what is there, shapes).
    sections: list = field(default_factory=list)


def read_lines(file, handle):
    """Calls `handle(words)` for each line that has any, and names the line when that fails."""
    for number, line in enumerate(file.read_text().splitlines(), 1):
        if words := line.split("//")[0].split():
            try:
                handle(words)
            except (KeyError, ValueError, TypeError, IndexError) as error:
                raise SystemExit(f"{file}:{number}: {error!r}") from error


def parse_shape(paint, kind, *words):
    if kind in SOLID_KINDS or kind in FLAT_KINDS:
        return Shape(paint, (SOLID_KINDS | FLAT_KINDS)[kind](*map(float, words)), kind in SOLID_KINDS)
    if kind not in ("shape", "poly", "patch", "facet", "limb", "line"):
        raise ValueError(f"no shape is called {kind}")
    stroked = kind in ("limb", "line")
    width, words = (float(words[0]), words[1:]) if stroked else (0, words)
    points = [complex(*map(float, word.rstrip("!").split(","))) for word in words]
    corners = [i for i, word in enumerate(words) if word.endswith("!") or kind in ("poly", "facet")]
    return Shape(paint, curves.through(points, corners, not stroked), kind in ("shape", "poly", "limb"), width)


class Kit:
    def __init__(self, folder):
        self.parts = {}
        self._part = None
        for file in [folder / "details.parts", *sorted(folder.glob("*/*.parts"))]:
            read_lines(file, self._read)

    def _read(self, words):
        keyword, name, *rest = words
        if keyword in ("part", "plan"):
            if name in self.parts:
                raise ValueError(f"{name} is drawn twice")
            self._part = self.parts[name] = Part(rest[0] if rest else "")
        elif keyword == "bone":
            self._part.bones[name] = (rest[0], float(rest[1]), float(rest[2]))
        elif keyword == "anchor":
            self._part.anchors[name] = (rest[0], [float(word) for word in rest[1:]])
        elif keyword in ("on", "under"):
            self._part.sections.append((name, keyword == "under", []))
        elif keyword == "use":
            placement = [float(word) for word in rest]
            self._add([shape.placed(*placement) for shape in self._shapes_of(name)])
        else:
            self._add([parse_shape(*words)])

    def _add(self, shapes):
        if not self._part.sections:
            self._part.sections.append(("", False, []))
        self._part.sections[-1][2].extend(shapes)

    def _tinted(self, choice):
        """The sections of "part" or "part:colour"."""
        name, _, tint = choice.partition(":")
        part = self.parts[name]
        tint = tint or part.option or "tint"
        for place, under, shapes in part.sections:
            yield place, under, [replace(shape, paint=shape.paint.replace("tint", tint)) for shape in shapes]

    def _shapes_of(self, choice):
        return [shape for _, _, shapes in self._tinted(choice) for shape in shapes]

    def assemble(self, plan_name, choices):
        """The shapes of each bone that has any, back to front."""
        plan = self.parts[plan_name]
        layers = {bone: [] for bone in plan.bones}
        for choice in [plan_name, *choices]:
            for place, under, shapes in self._tinted(choice):
                bone, placement = plan.anchors.get(place, (place, []))
                shapes = [shape.placed(*placement) for shape in shapes]
                layers[bone] = shapes + layers[bone] if under else layers[bone] + shapes
        return {bone: shapes for bone, shapes in layers.items() if shapes}
