"""Turns shapes into SVG in the house style: a thick outline, one shade and one highlight."""

from . import curves

INK = "#231c2e"
COOL_SHADE = (0.70, 0.68, 0.82)
WARM_SHADE = (0.86, 0.68, 0.64)
LIGHT = (255, 252, 235)
TOWARDS_SHADE = curves.turn(-115)
TOWARDS_LIGHT = curves.turn(100)
# In pixels of a figure of size 1.
SILHOUETTE_WIDTH = 5.0
INNER_WIDTH = 1.7
SMALLEST_SHADED = 7
SMALLEST_HIGHLIGHTED = 15


def _channels(colour):
    return [int(colour[i : i + 2], 16) for i in (1, 3, 5)]


def _colour(channels):
    return "#" + "".join(f"{round(channel):02x}" for channel in channels)


def darker(colour):
    """Warm colours darken towards red, as a violet shade would turn skin and gold grey."""
    red, green, blue = _channels(colour)
    shade = WARM_SHADE if red >= green and red > blue + 40 else COOL_SHADE
    return _colour(channel * factor for channel, factor in zip((red, green, blue), shade))


def lighter(colour):
    return _colour(channel + (light - channel) * 0.42 for channel, light in zip(_channels(colour), LIGHT))


def _mixed(a, b, share):
    return _colour(x + (y - x) * share for x, y in zip(_channels(a), _channels(b)))


def resolve(paint, palette):
    """A paint is "#rrggbb[aa]" or a palette name, with a "-" for each step darker or a "+" for each step lighter."""
    if paint.endswith(("-", "+")):
        return (darker if paint[-1] == "-" else lighter)(resolve(paint[:-1], palette))
    return paint if paint.startswith("#") else resolve(palette[paint], palette)


def bounds(shapes):
    """(left, bottom, right, top), without the outline."""
    reach = [(p, s.width / 2) for s in shapes for p in [*curves.flatten(s.segments, 6), s.segments[-1][3]]]
    return (
        min(p.real - r for p, r in reach),
        min(p.imag - r for p, r in reach),
        max(p.real + r for p, r in reach),
        max(p.imag + r for p, r in reach),
    )


def _point(point):
    return f"{point.real:.1f} {-point.imag:.1f}"


def _path(shape):
    steps = "".join("C" + " ".join(map(_point, segment[1:])) for segment in shape.segments)
    return f"M{_point(shape.segments[0][0])}{steps}{'' if shape.width else 'Z'}"


def _polyline(points):
    return "M" + "L".join(map(_point, points))


def _paint(attribute, colour):
    opacity = f' {attribute}-opacity="{int(colour[7:], 16) / 255:.2f}"' if colour[7:] else ""
    return f'{attribute}="{colour[:7]}"{opacity}'


def _fill(path, colour):
    return f'<path d="{path}" {_paint("fill", colour)}/>'


def _stroke(path, colour, width):
    return f'<path d="{path}" fill="none" {_paint("stroke", colour)} stroke-width="{width:.1f}"/>'


def _lighting(shape, colour):
    left, bottom, right, top = bounds([shape])
    girth = min(right - left, top - bottom)
    if girth < SMALLEST_SHADED or colour[7:]:
        return
    for run in curves.bands(shape.segments, TOWARDS_SHADE, girth * 0.13 + 1, 0.36):
        edge, inner = zip(*run)
        yield _fill(_polyline([*edge, *reversed(inner)]) + "Z", _mixed(colour, darker(colour), 0.75))
    if girth >= SMALLEST_HIGHLIGHTED:
        run = max(curves.bands(shape.segments, TOWARDS_LIGHT, girth * 0.06 + 2.6, 0.5), key=len)
        if len(run) >= 7:
            gleam = [inner for _, inner in run[len(run) * 3 // 10 : len(run) * 6 // 10]]
            yield _stroke(_polyline(gleam), lighter(colour), min(3.2, girth * 0.05 + 1))


def paint(shapes, palette, size):
    """The SVG elements of one cut-out piece. Lines thicken less than the figure grows."""
    thinning = size**-0.45
    silhouette, inner = SILHOUETTE_WIDTH * thinning, INNER_WIDTH * thinning
    elements = [_stroke(_path(shape), INK, shape.width + silhouette) for shape in shapes if shape.outlined]
    for shape in shapes:
        path, colour = _path(shape), resolve(shape.paint, palette)
        if shape.width:
            if shape.outlined:
                elements.append(_stroke(path, INK, shape.width + inner * 2))
            elements.append(_stroke(path, colour, shape.width))
        else:
            elements.append(_fill(path, colour))
            if shape.outlined:
                elements += [*_lighting(shape, colour), _stroke(path, INK, inner)]
    return elements


def document(elements, frame, scale, pivot):
    """An SVG file that shows `frame` (left, bottom, width, height) at `scale` pixels to the unit."""
    left, bottom, width, height = frame
    size = f'width="{width * scale:.0f}" height="{height * scale:.0f}"'
    placement = f"scale({scale:.4f}) translate({-left:.2f} {bottom + height:.2f})"
    return "\n".join(
        [
            f'<svg xmlns="http://www.w3.org/2000/svg" {size} data-pivot="{pivot[0]:.4f} {pivot[1]:.4f}">',
            f'<g transform="{placement}" stroke-linejoin="round" stroke-linecap="round">',
            *elements,
            "</g></svg>\n",
        ]
    )
