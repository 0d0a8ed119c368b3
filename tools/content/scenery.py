"""Makes the object templates of every map kit (border, obstacles, decals, ambience) from content/levels/scenery.rows."""

import output
import sources

# Just above the ground tiles.
FLOOR_ORDER = -7
BORDER_BREADTH, TILE_SIZE = 0.64, 2.56
FOOTPRINT_DEPTH = 0.5
# Every kit's second decal is a small thing, which is also strewn around each decal: x, y and scale, for each in turn.
LITTER = "decal2"
LITTER_PLACES = [[(-1.1, 0.6, 0.8), (0.9, -0.9, 0.65)], [(0.8, 0.45, 0.7), (-0.6, -1.1, 0.8)], [(1.1, 0.9, 0.8), (-1.0, -0.5, 0.6)]]
# Decals let the ground show through, so that none is taken for a pick-up or a shot.
DECAL_LOOK = f'order="{FLOOR_ORDER}" color="white/0.6"'
# The main page sets its background effect this far above its middle.
AMBIENCE_HEIGHT = 588


def pieces(row):
    """The paths of what a ground tile may carry. Decals stand twice, so that they are twice as common as obstacles."""
    return _numbered(row, "obstacle", len(row["footprints"].split())) + 2 * _numbered(row, "decal", int(row["decals"]))


def read(content):
    return {row["kit"]: row for row in sources.read(content / "levels" / "scenery.rows")}


def _numbered(row, name, count):
    return [f"Maps/{row['kit']}/{name}{number}" for number in range(1, count + 1)]


def _solid(path, width, height, sorting):
    return (f'<Sprite class="BoxShape" picture="{path}" {sorting} boxSize="{width} {height}" '
            'physicsLayer="Obstacle" tag="Reflection"/>\n')


def _decal(path, litter, places):
    strewn = "".join(f'<Sprite picture="{litter}" {DECAL_LOOK} position="{x} {y}" scale="{scale}"/>'
                     for x, y, scale in places)
    return f'<Sprite picture="{path}" {DECAL_LOOK}>{strewn}</Sprite>\n'


def generate(content):
    shapes = {row["kit"]: row["shape"] for row in sources.read(content / "levels" / "maps.rows")}
    for kit, row in read(content).items():
        footprints = row["footprints"].split()
        for path, width in zip(_numbered(row, "obstacle", len(footprints)), footprints):
            yield f"{path}.xml", _solid(path, width, FOOTPRINT_DEPTH, 'sortByY="true"')
        for number, path in enumerate(_numbered(row, "decal", int(row["decals"]))):
            yield f"{path}.xml", _decal(path, f"Maps/{kit}/{LITTER}", LITTER_PLACES[number % len(LITTER_PLACES)])
        size = (TILE_SIZE, BORDER_BREADTH) if shapes[kit] == "horizontal" else (BORDER_BREADTH, TILE_SIZE)
        yield f"Maps/{kit}/border.xml", _solid(f"Maps/{kit}/border", *size, f'order="{FLOOR_ORDER}"')
        air = f'<Include template="Maps/Air/{row["air"]}" position="0 {-AMBIENCE_HEIGHT}" color="{row["airColor"]}"/>'
        yield f"Maps/{kit}/ambience.xml", f"<Node>{air}</Node>\n"


if __name__ == "__main__":
    output.run(generate)
