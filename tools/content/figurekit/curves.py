"""Outlines as lists of cubic Bézier segments. Points are complex numbers, with y up."""

import cmath
import math

CIRCLE_HANDLE = 0.5523
CURVE_TENSION = 0.38


def unit(vector):
    return vector / abs(vector) if vector else 0j


def turn(degrees):
    return cmath.rect(1, math.radians(degrees))


def cross(a, b):
    return a.real * b.imag - a.imag * b.real


def through(points, corners, closed):
    """A curve through the points, smooth except at those whose index is in `corners`."""
    count = len(points)
    corners = set(corners) if closed else {*corners, 0, count - 1}

    def tangent(i):
        return unit(unit(points[(i + 1) % count] - points[i]) + unit(points[i] - points[i - 1]))

    segments = []
    for i in range(count if closed else count - 1):
        j = (i + 1) % count
        start, end = points[i], points[j]
        reach = abs(end - start) * CURVE_TENSION
        leaving = start if i in corners else start + tangent(i) * reach
        arriving = end if j in corners else end - tangent(j) * reach
        segments.append((start, leaving, arriving, end))
    return segments


def oval(x, y, radius_x, radius_y=None, degrees=0):
    radius_y = radius_y or radius_x
    quarter = (1, 1 + CIRCLE_HANDLE * 1j, CIRCLE_HANDLE + 1j, 1j)
    circle = [tuple(point * 1j**k for point in quarter) for k in range(4)]
    return mapped(circle, lambda p: complex(x, y) + complex(p.real * radius_x, p.imag * radius_y) * turn(degrees))


def box(x, y, width, height, radius=2, degrees=0):
    """A rounded rectangle centred on (x, y)."""
    arcs = []
    for k, (side_x, side_y) in enumerate(((1, 1), (-1, 1), (-1, -1), (1, -1))):
        arcs.append(oval(side_x * (width / 2 - radius), side_y * (height / 2 - radius), radius)[k])
    segments = []
    for arc, following in zip(arcs, arcs[1:] + arcs[:1]):
        segments += [arc, (arc[3], arc[3], following[0], following[0])]
    return mapped(segments, lambda p: complex(x, y) + p * turn(degrees))


def star(x, y, outer, inner, spikes):
    count = int(spikes) * 2
    points = [complex(x, y) + (inner if k % 2 else outer) * turn(90 + 360 * k / count) for k in range(count)]
    return through(points, range(count), closed=True)


def mapped(segments, function):
    return [tuple(map(function, segment)) for segment in segments]


def flatten(segments, step):
    """Points along the curve, about `step` apart."""
    points = []
    for a, b, c, d in segments:
        count = math.ceil((abs(b - a) + abs(c - b) + abs(d - c)) / step)
        for k in range(count):
            t = k / count
            s = 1 - t
            points.append(s**3 * a + 3 * s * s * t * b + 3 * s * t * t * c + t**3 * d)
    return points


def bands(segments, direction, depth, share):
    """The stretches of a closed outline that face `direction`, each as (edge point, inner point) pairs.

    An inner point lies `depth` inside the shape, but never further than `share` of the way to the other side. This
    keeps a shadow within its shape without a clip path, which the game's SVG reader lacks.
    """
    points = [point / direction for point in flatten(segments, 3)]
    edges = list(zip(points, points[1:] + points[:1]))
    winding = math.copysign(1, sum(cross(a, b) for a, b in edges))
    facing = [(b.imag - a.imag) * winding > 1e-6 for a, b in edges]
    far_side = [edge for edge, faces in zip(edges, facing) if not faces and edge[0].imag != edge[1].imag]

    def pair(point):
        gaps = [
            point.real - a.real - (b.real - a.real) * (point.imag - a.imag) / (b.imag - a.imag)
            for a, b in far_side
            if (a.imag - point.imag) * (b.imag - point.imag) <= 0
        ]
        room = min((gap for gap in gaps if gap > -1e-6), default=0)
        return point * direction, (point - min(depth, room * share)) * direction

    runs = []
    first = facing.index(False)
    for i in range(first + 1 - len(edges), first):
        if facing[i]:
            if not facing[i - 1]:
                runs.append([pair(edges[i][0])])
            runs[-1].append(pair(edges[i][1]))
    return runs
