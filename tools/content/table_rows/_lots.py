"""Turns a level's roster, the wave rhythm and the formations into rows of the lotNum and monster tables."""

import math

import sources
from schema import expand_all
from table_rows._rosters import BOSS_LOT, SWARM_LOT

GEM_VALUES = {"1": 20, "2": 50, "3": 100}
OPENING_GEM_VALUE = GEM_VALUES["2"]
MAIN_WAVE, TIMED_GROUP, PROGRESS_LOT = 1, 3, 4
# A wave stops at this multiple of the monsters it needs: enough for unlucky drops, yet a slow team is not buried.
WAVE_CAP = 2
HALF_VIEW_HEIGHT = 10
SWARM_DISTANCE = 14
SWARM_SITES = {"endless": 1, "vertical": 2, "horizontal": 3, "closed": 1}
# In sight, and inside every fence.
SUMMON_DISTANCE = 5.5


def experience(wave):
    return int(wave["monsters"]) * GEM_VALUES[wave["gem"]] * int(wave["chance"]) // 100


class Lots:
    """The design that all levels share."""

    def __init__(self, folder):
        self.rhythm = {}
        for row in sources.read(folder / "waves.rows"):
            self.rhythm.setdefault(row["lot"], []).append(row)
        self.formations = {(row["shape"], row["formation"]): row for row in sources.read(folder / "formations.rows")}
        self.monsters = {name: row for row in sources.read(folder / "monsters.rows")
                         for name in expand_all(row["monsters"])}
        self.wave_experience = sum(map(experience, self.rhythm["wave"]))

    def beats(self, level):
        """The rhythm's row for each lot number. A level of fewer waves takes some of them and draws them out."""
        rhythm, count = self.rhythm["wave"], len(level.waves)
        waves = [rhythm[index * (len(rhythm) - 1) // (count - 1)] for index in range(count)]
        stretch = self.wave_experience / sum(map(experience, waves))
        waves = [wave | {name: round(int(wave[name]) * stretch) for name in ("monsters", "seconds")} for wave in waves]
        return (dict(zip(level.waves, waves)) | dict(zip(level.elites, self.rhythm["elite"]))
                | {SWARM_LOT: self.rhythm["swarm"][0], BOSS_LOT: self.rhythm["boss"][0]})

    def lot_rows(self, level, shape, opening_experience):
        beats = self.beats(level)
        rows, threshold, zoom = {}, 0, 0.0
        for lot, monsters in level.waves.items():
            beat = beats[lot]
            zoom += float(beat["zoom"] or 0)
            cap = int(beat["monsters"]) * WAVE_CAP if lot < len(level.waves) else ""
            rows[lot] = _wave(beat, self.formations[shape, beat["formation"]], monsters, zoom)
            rows[lot] |= {"flushVal": threshold, "lotMax": cap}
            threshold = max(threshold, opening_experience) + experience(beat)
        rows |= {lot: _summoned(beats[lot]) for lot in level.elites}
        if level.swarm:
            rows[SWARM_LOT] = _swarm(beats[SWARM_LOT], shape)
        rows[BOSS_LOT] = _summoned(beats[BOSS_LOT])
        return [row | {"levelId": level.id, "lotNum": lot, "prob": beats[lot]["chance"]} for lot, row in rows.items()]

    def monster_rows(self, level, stage):
        beats = self.beats(level)
        for lot, name in level.members():
            beat, monster = beats[lot], self.monsters[name]
            skills = monster.get("skills", "").split()
            if beat.get("armed"):
                skills += monster.get("armed", "").split()
            if lot == BOSS_LOT:
                skills += stage["bossSkill"].split()
            skills = dict.fromkeys(stage["summon"] if skill == "summon" else skill for skill in skills)
            pace = 1 + (stage.number("pace") - 1) * lot / len(level.waves) if lot in level.waves else 1
            yield {"key": level.key(lot, name), "levelId": level.id, "lotNum": lot, "monsterId": name,
                   "powerType": beat["gem"], "speed": round(int(monster["speed"]) * pace),
                   "skillId": ",".join(filter(None, skills)), "imgScale": 1,
                   **strength(beat, monster, stage)}


def strength(beat, monster, stage):
    attack, danger = stage.number("attack"), stage.number("danger")
    bite = float(beat["bite"]) / 100 * float(monster["bite"]) * danger
    return {"hp": math.ceil(attack * danger * float(beat["toughness"]) * float(monster["toughness"])),
            "atk": math.ceil(attack * (stage.number("defence") + stage.number("health") * bite))}


def _wave(beat, formation, monsters, zoom):
    points, size = int(formation["points"]), int(formation["size"])
    distance = float(formation["distance"]) * (1 + zoom / HALF_VIEW_HEIGHT)
    row = {"flushType": MAIN_WAVE, "flushSite": formation["site"], "angleGap": points, "monsterNum": size,
           "shieldAngle": formation["gap"], "siteR": formation["scatter"], "warn": beat["warn"],
           "frequency": math.ceil(60 * int(beat["monsters"]) / (points * size) / int(beat["seconds"])),
           "dist": ",".join(filter(None, [f"{distance:.1f}", formation.get("length")]))}
    if beat["zoom"]:
        row |= {"camera": beat["zoom"], "cameraSpeed": 3}
    if formation["ranks"] and len(monsters) == 2:
        halves = range(points // 2), range(points // 2, points)
        row["outType"] = ";".join(",".join([*map(str, half), name]) for half, name in zip(halves, monsters))
    return row


def _swarm(beat, shape):
    return {"flushType": TIMED_GROUP, "flushVal": f"{beat['seconds']};{beat['wait']}", "flushSite": SWARM_SITES[shape],
            "angleGap": 1, "siteR": 1.5, "monsterNum": 1, "frequency": beat["monsters"], "dist": SWARM_DISTANCE}


def _summoned(beat):
    return {"flushType": PROGRESS_LOT, "flushVal": beat["progress"], "flushSite": 1, "angleGap": 1, "monsterNum": 1,
            "frequency": 1, "dist": SUMMON_DISTANCE, "warn": beat.get("warn", "")}
