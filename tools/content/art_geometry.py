"""Outlines as lists of points: making them, moving them and cutting one with another.

The game's SVG reader has no clip paths, so shades and stripes are cut to their shapes here.
"""

import math
import re

IDENTITY = (1, 0, 0, 1, 0, 0)
_PATH_TOKEN = re.compile(r"[A-Za-z]|-?(?:\d+\.?\d*|\.\d+)")
_PATH_ARGUMENTS = {"M": 2, "L": 2, "H": 1, "V": 1, "Q": 4, "T": 2, "C": 6}


def placement(x, y, scale_x=1, scale_y=1, degrees=0, origin=(0, 0)):
    """The matrix that scales and turns (clockwise) about `origin` and then puts `origin` at x, y."""
    cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    a, b, c, d = cos * scale_x, sin * scale_x, -sin * scale_y, cos * scale_y
    return a, b, c, d, x - a * origin[0] - c * origin[1], y - b * origin[0] - d * origin[1]


def combine(outer, inner):
    a, b, c, d, e, f = outer
    g, h, i, j, k, l = inner
    return a * g + c * h, b * g + d * h, a * i + c * j, b * i + d * j, a * k + c * l + e, b * k + d * l + f


def scale_of(matrix):
    return math.sqrt(abs(matrix[0] * matrix[3] - matrix[1] * matrix[2]))


def moved(points, matrix):
    a, b, c, d, e, f = matrix
    return [(a * x + c * y + e, b * x + d * y + f) for x, y in points]


def bounds(points):
    xs, ys = zip(*points)
    return min(xs), min(ys), max(xs), max(ys)


def arc(x, y, radius_x, radius_y, start, end, zoom):
    """Angles are degrees, clockwise from the right. `zoom` is pixels to the unit and sets how fine the curve is."""
    steps = max(2, round(abs(end - start) / 360 * (12 + 5 * math.sqrt(max(radius_x, radius_y) * zoom))))
    angles = (math.radians(start + (end - start) * step / steps) for step in range(steps + 1))
    return [(x + radius_x * math.cos(angle), y + radius_y * math.sin(angle)) for angle in angles]


def rectangle(x, y, width, height, radius, zoom):
    right, bottom = x + width, y + height
    if not radius:
        return [(x, y), (right, y), (right, bottom), (x, bottom)]
    r = min(radius, width / 2 - 0.01, height / 2 - 0.01)
    corners = ((x + r, y + r, 180), (right - r, y + r, 270), (right - r, bottom - r, 0), (x + r, bottom - r, 90))
    return [point for cx, cy, start in corners for point in arc(cx, cy, r, r, start, start + 90, zoom)]


def star(x, y, outer, inner, tips):
    spokes = (((outer, inner)[index % 2], math.pi * index / tips) for index in range(2 * tips))
    return [(x + radius * math.sin(angle), y - radius * math.cos(angle)) for radius, angle in spokes]


def puff(x, y, radius_x, radius_y, lobes, zoom):
    """An ellipse with a scalloped edge: a cloud, a bush, a puddle."""
    step = 2 * math.pi / lobes

    def at(angle, reach):
        return x + radius_x * reach * math.cos(angle), y + radius_y * reach * math.sin(angle)

    points = []
    for lobe in range(lobes):
        start, swell = 0.3 + lobe * step, 1.06 + 0.5 / lobes + 0.07 * math.sin(lobe * 2.4)
        points += _curve([at(start, 0.8), at(start + step * 0.1, swell), at(start + step * 0.9, swell),
                          at(start + step, 0.8)], zoom)
    return points


def _curve(controls, zoom):
    steps = max(3, round(1.2 * math.sqrt(zoom * sum(map(math.dist, controls, controls[1:])))))
    points = []
    for step in range(1, steps + 1):
        t, level = step / steps, controls
        while len(level) > 1:
            level = [(ax + (bx - ax) * t, ay + (by - ay) * t) for (ax, ay), (bx, by) in zip(level, level[1:])]
        points.append(level[0])
    return points


def path(text, zoom):
    """The strokes of SVG path data (M L H V Q T C Z, in either case). Bare numbers are a chain of straight lines."""
    tokens = _PATH_TOKEN.findall(text)
    strokes, command, pen, control, index = [], "M", (0, 0), (0, 0), 0
    while index < len(tokens):
        if tokens[index].isalpha():
            command = tokens[index]
            index += 1
        kind = command.upper()
        if kind == "Z":
            pen = strokes[-1][0]
            strokes[-1].append(pen)
            command = "M"
            continue
        values = [float(token) for token in tokens[index:index + _PATH_ARGUMENTS[kind]]]
        index += _PATH_ARGUMENTS[kind]
        base = pen if command.islower() else (0, 0)
        if kind in "HV":
            points = [(base[0] + values[0], pen[1]) if kind == "H" else (pen[0], base[1] + values[0])]
        else:
            points = [(base[0] + x, base[1] + y) for x, y in zip(values[::2], values[1::2], strict=True)]
        if kind == "T":
            points.insert(0, (2 * pen[0] - control[0], 2 * pen[1] - control[1]))
        if kind == "M":
            strokes.append([])
            command = "l" if command.islower() else "L"
        strokes[-1] += _curve([pen] + points, zoom) if len(points) > 1 else points
        pen, control = points[-1], points[0]
    return strokes


def clockwise(points):
    """The same polygon without repeated points, running clockwise on the screen."""
    points = [point for before, point in zip(points[-1:] + points, points) if math.dist(before, point) > 1e-4]
    return points if area(points) >= 0 else points[::-1]


def _edges(points):
    return zip(points, points[1:] + points[:1])


def area(points):
    return sum(ax * by - bx * ay for (ax, ay), (bx, by) in _edges(points)) / 2


def perimeter(points):
    return sum(math.dist(a, b) for a, b in _edges(points))


def contains(points, x, y):
    crossings = sum((ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay)
                    for (ax, ay), (bx, by) in _edges(points))
    return crossings % 2 == 1


def intersection(first, second):
    """The polygons that two clockwise polygons have in common."""
    # The nudge keeps corners off edges, which hand-written whole numbers would otherwise hit all the time.
    second = [(x + 0.00131, y + 0.00077) for x, y in second]
    stops = [[(index, point, None) for index, point in enumerate(polygon)] for polygon in (first, second)]
    others = [(j, cx, cy, dx - cx, dy - cy, min(cy, dy), max(cy, dy))
              for j, ((cx, cy), (dx, dy)) in enumerate(_edges(second))]
    entries = []
    for i, ((ax, ay), (bx, by)) in enumerate(_edges(first)):
        ux, uy, top, bottom = bx - ax, by - ay, min(ay, by), max(ay, by)
        for j, cx, cy, vx, vy, other_top, other_bottom in others:
            if other_top > bottom or other_bottom < top or not (cross := ux * vy - uy * vx):
                continue
            t, s = ((cx - ax) * vy - (cy - ay) * vx) / cross, ((cx - ax) * uy - (cy - ay) * ux) / cross
            if 0 < t < 1 and 0 < s < 1:
                point = (ax + ux * t, ay + uy * t)
                stops[0].append((i + t, point, (i, j)))
                stops[1].append((j + s, point, (i, j)))
                if cross < 0:
                    entries.append((i, j))
    if not entries:
        return [first] if contains(second, *first[0]) else [second] if contains(first, *second[0]) else []
    return _trace([sorted(ring, key=lambda stop: stop[0]) for ring in stops], entries)


def _trace(rings, entries):
    """Follows the first ring from each place where it enters the second, changing rings at every crossing."""
    places = [{stop[2]: index for index, stop in enumerate(ring)} for ring in rings]
    polygons, seen = [], set()
    for crossing in entries:
        side, polygon = 0, []
        while crossing not in seen:
            seen.add(crossing)
            index, crossing = places[side][crossing], None
            while crossing is None:
                index = (index + 1) % len(rings[side])
                _, point, crossing = rings[side][index]
                polygon.append(point)
            side = 1 - side
        if polygon:
            polygons.append(polygon)
    return polygons


def glint(points, inset):
    """A short stroke that follows a clockwise polygon's upper left edge, `inset` inside it; empty if none fits."""
    runs = [[]]
    start = max(range(len(points)), key=lambda index: sum(points[index]))
    for (ax, ay), (bx, by) in _edges(points[start:] + points[:start]):
        length = math.hypot(bx - ax, by - ay)
        nx, ny = (ay - by) / length, (bx - ax) / length
        if 0.6 * nx + 0.8 * ny < 0.62:
            runs.append([])
            continue
        steps = math.ceil(length / inset)
        for step in range(steps):
            t = (step + 0.5) / steps
            x, y = ax + (bx - ax) * t + nx * inset, ay + (by - ay) * t + ny * inset
            if runs[-1] and math.dist(runs[-1][-1], (x, y)) > 1.5 * inset:
                runs.append([])
            runs[-1].append((x, y))
    run = max(runs, key=lambda run: sum(map(math.dist, run, run[1:])))
    reach = inset * 0.65
    run = [(x, y) for x, y in run[len(run) // 8:len(run) * 3 // 4]
           if all(contains(points, x + dx, y + dy) for dx, dy in ((reach, 0), (-reach, 0), (0, reach), (0, -reach)))]
    return run if len(run) > 1 else []
