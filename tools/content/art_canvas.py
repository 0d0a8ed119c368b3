"""Paints outlines in the house style (dark outline, one shade, one highlight) and writes them as plain SVG."""

import math
import re

import art_geometry as geometry

_COLOR = re.compile(r"(#[0-9a-fA-F]{6}|[A-Za-z]+)([+-]*)(?:/(\d+))?")
_SHADOW_TINT = (0.72, 0.69, 0.80)
_HALO_PIXELS = 2.6
_LIGHT = (255, 253, 240)


def resolve(text, palette):
    """Turns "name", "#rrggbb", "name+" (lighter), "name-" (darker) and "name/40" (opacity) into (r, g, b, opacity)."""
    match = _COLOR.fullmatch(text)
    if not match or not (text[0] == "#" or match[1] in palette):
        raise ValueError(f"unknown colour {text}")
    color = (*bytes.fromhex(match[1][1:]), 1) if text[0] == "#" else palette[match[1]]
    for sign in match[2]:
        color = _lighter(color, 0.36) if sign == "+" else _darker(color)
    return (*color[:3], color[3] * int(match[3] or 100) / 100)


def washed(color, wash):
    """The colour as it looks under a translucent coat of another."""
    return (*(value + (coat - value) * wash[3] for value, coat in zip(color[:3], wash)), color[3])


def _lighter(color, amount):
    return (*(value + (light - value) * amount for value, light in zip(color, _LIGHT)), color[3])


def _darker(color):
    warmth = 0.12 * max(0, color[0] - color[2]) / 255
    red, green, blue = _SHADOW_TINT
    return color[0] * (red + 1.5 * warmth), color[1] * green, color[2] * blue, color[3]


def _hex(color):
    return "#" + bytes(round(value) for value in color[:3]).hex()


def _paint(kind, color):
    return f'{kind}="{_hex(color)}"' + (f' {kind}-opacity="{color[3]:.2f}"' if color[3] < 1 else "")


def _data(strokes, closed):
    return "".join("M" + " ".join(f"{round(x, 1):g} {round(y, 1):g}" for x, y in points) + ("Z" if closed else "")
                   for points in strokes)


def _stroke(strokes, color, width, closed=False):
    return f'<path d="{_data(strokes, closed)}" fill="none" {_paint("stroke", color)} stroke-width="{width:.1f}"/>'


class Canvas:
    """One picture being painted, in its own pixels.

    `rim` is how much thicker the outline is around the whole, and `halo` the colour of an edge beyond that, if any.
    """

    def __init__(self, width, height, ink, rim, halo):
        self.width, self.height, self.ink, self.rim, self.halo = width, height, ink, rim, halo
        self.gradients, self.behind, self.rims, self.layers = [], [], [], []
        self.last_shape, self.last_outline = None, 0
        self.extent = [(0, 0), (width, height)]

    def shape(self, polygons, colors, outline, shaded):
        """Later polygons that lie in the first are holes. Two colours make a gradient from top to bottom."""
        polygons = [geometry.clockwise(polygon) for polygon in polygons]
        if self._is_outside(polygons, outline):
            return
        if not outline and not shaded:
            self._loose().append(self._fill(polygons, colors))
            return
        if shaded and len(colors) == 1 and colors[0][3] == 1 and len(polygons) == 1:
            self._shade(polygons[0], colors[0], outline)
        else:
            self.layers.append(self._fill(polygons, colors))
        self.last_shape, self.last_outline = polygons[0], len(self.layers)
        if outline:
            self.layers.append(_stroke(polygons, self.ink, outline, True))
            self._add_rim(polygons, outline, True)

    def inside(self, polygons, colors):
        """A marking on the last shape: cut to it, and kept under its outline."""
        for polygon in polygons if self.last_shape else []:
            if parts := geometry.intersection(geometry.clockwise(polygon), self.last_shape):
                self.layers.insert(self.last_outline, self._fill(parts, colors))
                self.last_outline += 1

    def line(self, strokes, color, width):
        if not self._is_outside(strokes, width):
            self._loose().append(_stroke(strokes, color, width))

    def tube(self, strokes, color, width, outline):
        if outline:
            self.layers.append(_stroke(strokes, self.ink, width + 2 * outline))
            self._add_rim(strokes, width + 2 * outline, False)
        lit = [[(x - width * 0.1, y - width * 0.14) for x, y in points] for points in strokes]
        self.layers += [_stroke(strokes, _darker(color), width), _stroke(lit, color, width * 0.66)]

    def glow(self, x, y, radius, color):
        stops = [(offset, (*color[:3], color[3] * share)) for offset, share in ((0, 1), (0.5, 0.55), (1, 0))]
        circle = f'cx="{x:.1f}" cy="{y:.1f}" r="{radius:.1f}"'
        self._loose().append(f'<circle {circle} fill="{self._gradient("radialGradient", circle, stops)}"/>')

    def svg(self, attributes, fit):
        """With `fit`, a drawing whose outline crosses an edge is shrunk until it is all in the picture."""
        extra = "".join(f' {name}="{value}"' for name, value in attributes.items())
        return "\n".join([
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width:g}" height="{self.height:g}" '
            f'viewBox="0 0 {self.width:g} {self.height:g}"{extra}>',
            *(["<defs>", *self.gradients, "</defs>"] if self.gradients else []),
            f'<g stroke-linejoin="round" stroke-linecap="round" fill-rule="evenodd"{self._fitting() if fit else ""}>',
            *self.behind, *self.rims, *self.layers, "</g></svg>\n"])

    def _fitting(self):
        left, top, right, bottom = geometry.bounds(self.extent)
        scale = min(self.width / (right - left), self.height / (bottom - top))
        x, y = (self.width - scale * (left + right)) / 2, (self.height - scale * (top + bottom)) / 2
        return f' transform="translate({x:.2f} {y:.2f}) scale({scale:.3f})"' if scale < 1 else ""

    def _loose(self):
        """Shadows and glows that come before the first solid shape lie behind the rim."""
        return self.layers if self.layers else self.behind

    def _is_outside(self, strokes, margin):
        left, top, right, bottom = geometry.bounds([point for points in strokes for point in points])
        outside = right < -margin or bottom < -margin or left > self.width + margin or top > self.height + margin
        if outside:
            self.last_shape = None
        return outside

    def _add_rim(self, strokes, width, closed):
        left, top, right, bottom = geometry.bounds([point for points in strokes for point in points])
        reach = width / 2 + self.rim + 1
        if self.halo:
            reach += _HALO_PIXELS
            self.rims.insert(0, _stroke(strokes, self.halo, width + 2 * (self.rim + _HALO_PIXELS), closed))
        self.extent += [(left - reach, top - reach), (right + reach, bottom + reach)]
        if self.rim:
            self.rims.append(_stroke(strokes, self.ink, width + 2 * self.rim, closed))

    def _shade(self, polygon, color, outline):
        thickness = 4 * geometry.area(polygon) / geometry.perimeter(polygon)
        depth = outline / 2 + min(thickness * 0.13, 16)
        lit = geometry.intersection(polygon, [(x - depth * 0.6, y - depth * 0.85) for x, y in polygon])
        if thickness < 2 * outline or not lit:
            self.layers.append(self._fill([polygon], [color]))
            return
        self.layers += [self._fill([polygon], [_darker(color)]), self._fill(lit, [color])]
        width = min(thickness * 0.1, 2.4 + math.sqrt(thickness) * 0.3)
        if width > 1.4 and (glint := geometry.glint(polygon, outline / 2 + width * 1.15)):
            self.layers.append(_stroke([glint], _lighter(color, 0.55), width))

    def _fill(self, polygons, colors):
        paint = _paint("fill", colors[0])
        if len(colors) > 1:
            _, top, _, bottom = geometry.bounds(polygons[0])
            stops = [(index / (len(colors) - 1), color) for index, color in enumerate(colors)]
            axis = f'x1="0" y1="{top:.1f}" x2="0" y2="{bottom:.1f}"'
            paint = f'fill="{self._gradient("linearGradient", axis, stops)}"'
        return f'<path d="{_data(polygons, True)}" {paint}/>'

    def _gradient(self, tag, place, stops):
        name = f"g{len(self.gradients)}"
        body = "".join(f'<stop offset="{offset:.2f}" stop-color="{_hex(color)}" stop-opacity="{color[3]:.2f}"/>'
                       for offset, color in stops)
        self.gradients.append(f'<{tag} id="{name}" gradientUnits="userSpaceOnUse" {place}>{body}</{tag}>')
        return f"url(#{name})"
