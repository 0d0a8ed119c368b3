"""Deals each level's monsters, as content/levels/rosters.rows lists them, out to its lots."""

from dataclasses import dataclass
from functools import cache

import sources
from schema import expand_all

SWARM_LOT, FIRST_ELITE_LOT, BOSS_LOT = 701, 800, 900


@dataclass
class Level:
    id: str
    waves: dict  # lot number -> one or two monster ids
    elites: dict  # lot number -> monster id
    swarm: str
    boss: str
    rules: list

    @property
    def set(self):
        return self.id[:6]

    @property
    def grade(self):
        return int(self.id[6:])

    def members(self):
        """Yields (lot number, monster id) in the order of the monster table."""
        for lot, monsters in self.waves.items():
            yield from ((lot, monster) for monster in monsters)
        yield from self.elites.items()
        if self.swarm:
            yield SWARM_LOT, self.swarm
        yield BOSS_LOT, self.boss

    def key(self, lot, monster):
        return f"{self.id}_{monster}_{lot}"


@cache
def read(content):
    return [Level(row["level"], _deal(expand_all(row["monsters"]), int(row["waves"]), int(row["mixed"])),
                  dict(enumerate(expand_all(row["elites"]), FIRST_ELITE_LOT)), row.get("swarm", ""), row["boss"],
                  row.get("rules", "").split())
            for row in sources.read(content / "levels" / "rosters.rows")]


def keys(content, table_name):
    return [level.key(*member) for level in read(content) if table_name.startswith(level.set)
            for member in level.members()]


def _deal(monsters, wave_count, mixed_count):
    """Each monster leads an equal run of waves. The mixed waves, spread evenly after the first, add its neighbour."""
    waves = {}
    for index in range(wave_count):
        lead = index * len(monsters) // wave_count
        mixed = index > 0 and index * mixed_count // (wave_count - 1) > (index - 1) * mixed_count // (wave_count - 1)
        first = max(lead - 1, 0) if mixed else lead
        waves[index + 1] = monsters[first:first + 1 + mixed]
    return waves
