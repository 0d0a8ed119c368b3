"""The level sets and the map and monster catalogues, from the design in content/levels."""

import scenery
import sources
from table_rows import _rosters, skills
from table_rows._lots import HALF_VIEW_HEIGHT, OPENING_GEM_VALUE, Lots, strength
from table_rows._rewards import material_list, scaled

LEVELS_PER_CHAPTER = 5
MAIN_MODE = "L01"
MAP_TYPES = {"endless": 0, "vertical": 1, "horizontal": 2, "closed": 3}
TILE_SIZE = 2.56
HALF_VIEW_WIDTH = HALF_VIEW_HEIGHT * 9 / 16
# How many units of what lies beyond the floor's edge the camera may show.
BORDER_IN_VIEW = 2
# The fight's display covers this much of the view's top, and a hero at the border must stay below it.
DISPLAY_HEIGHT = 3.5
# Seconds before a gem fades.
FADING_GEMS = "601,25"
# The mask's scale at the start and at full progress.
DARKNESS = "603,1.5,1"
# Shape, size and spacing: a ring, walls across a strip, or a square.
FENCES = {"endless": "0,9,6", "vertical": "3,18,1", "horizontal": "2,16,1", "closed": "1,16,1"}
FENCE_PIECE = "Maps/Fence"


class Stage(dict):
    """A chapter's row as it applies to one of its levels."""

    def __init__(self, chapter, grade):
        super().__init__(chapter)
        self.grade = grade

    def number(self, column):
        bounds = [float(bound) for bound in self[column].split()]
        if len(bounds) == LEVELS_PER_CHAPTER:
            return bounds[self.grade - 1]
        return bounds[0] + (bounds[-1] - bounds[0]) * (self.grade - 1) / (LEVELS_PER_CHAPTER - 1)

    def rewards(self, cell):
        return material_list(cell, self.number("gold") / 1000)

    def drops(self, column):
        return ";".join(f"{material}-{amount}" if amount == 1 else f"{material}-{amount},{amount * 3 // 2}"
                        for material, amount in scaled(self[column], self.number("gold") / 1000))


def tables(content):
    folder = content / "levels"
    lots, levels = Lots(folder), _rosters.read(content)
    maps = {row["key"]: row for row in sources.read(folder / "maps.rows")}
    chapters = {row["set"]: row for row in sources.read(folder / "chapters.rows")}
    unlocks = dict(skills.tables(content))["bdUnlock"]
    for name, chapter in chapters.items():
        lot_rows, terrain = [], maps[chapter["map"]]
        for level in (level for level in levels if level.set == name):
            stage = Stage(chapter, level.grade)
            opening = int(stage["openingGems"]) * OPENING_GEM_VALUE
            lot_rows += lots.lot_rows(level, terrain["shape"], opening)
            yield f"{name}_monster", lots.monster_rows(level, stage)
            yield f"{name}_level", [level_row(level, stage, terrain, opening + lots.wave_experience)]
            yield f"{name}_award", [award_row(level, stage, terrain, unlocks)]
            yield f"{name}_levelDrop", [{"key": level.id, "mstDrop": stage.drops("elite"),
                                         "birDrop": stage.drops("crate"), "Filler": stage.drops("filler")}]
        yield f"{name}_lotNum", [row | {"key": f"A{number}"} for number, row in enumerate(lot_rows, 1)]
    yield "map", [map_row(content, row,
                          [level for level in levels if chapters[level.set]["map"] == key] or levels[:1])
                  for key, row in maps.items()]
    yield "monsterLv", catalogue_rows(lots, Stage(next(iter(chapters.values())), 1))
    yield "levelCfg", [{"key": MAIN_MODE, "chapterNum": sum(name.startswith(MAIN_MODE) for name in chapters),
                        "levelNum": LEVELS_PER_CHAPTER}]


def level_row(level, stage, terrain, progress):
    map_skills = {"fading": FADING_GEMS, "fence": f"602,{FENCES[terrain['shape']]},{FENCE_PIECE}", "darkness": DARKNESS}
    return {"key": level.id, "levelType": level.id[:3], "chapterId": int(level.set[3:]), "difficultyId": level.grade,
            "lvName": f"@chapter.{terrain['kit']}", "needSta": stage["stamina"],
            "recommendLv": round(stage.number("heroLevel")), "patrolBaseAward": stage.rewards(stage["patrol"]),
            "progress": progress, "bdMax": stage["weapons"], "supBdMax": stage["supports"],
            "intalPwr": stage["openingGems"], "bdRdmPool": "grp001", "lvMap": terrain["key"],
            "lvSkill": ";".join(map_skills[rule] for rule in level.rules)}


def award_row(level, stage, terrain, unlocks):
    passed = f"1,{level.id[:3]}-{int(level.set[3:])}-{level.grade}"
    pieces = dict.fromkeys(row["bdId"] for row in unlocks if row["unlock"] == passed)
    box = stage["boxes"].split(";")[level.grade - 1]
    return {"key": level.id, "lvName": f"@chapter.{terrain['kit']}", "story": f"@chapter.{terrain['kit']}.story",
            "award": stage.rewards(stage["award"]), "firstAward": stage.rewards(f"{stage['firstAward']},{box}"),
            "unlock": ";".join(f"{piece},1" for piece in pieces),
            "levelDes": "@level." + ".".join(level.rules or ["plain"])}


def map_row(content, terrain, levels):
    kit, tiles = f"Maps/{terrain['kit']}", terrain["tiles"].split()
    patrol = dict.fromkeys(name for monsters in levels[0].waves.values() for name in monsters)
    row = {"key": terrain["key"], "name": terrain["kit"], "mapType": MAP_TYPES[terrain["shape"]],
           "mapGenerate": 1, "bgGenerate": 1, "mapImg": f"{kit}/ground",
           "roadblockImg": ";".join(scenery.pieces(scenery.read(content)[terrain["kit"]])),
           "mapMainScene": f"{kit}/picture", "mapBgImg": f"{kit}/backdrop", "mapBgRoadImg": f"{kit}/road",
           "mainBGEff": f"{kit}/ambience", "chapterMonster": ",".join(patrol)}
    if tiles:
        reach = [max(0, int(count) * TILE_SIZE / 2 + BORDER_IN_VIEW - half_view)
                 for count, half_view in ((tiles[0], HALF_VIEW_WIDTH), (tiles[-1], HALF_VIEW_HEIGHT - DISPLAY_HEIGHT))]
        row |= {"mapRange": ",".join(tiles), "bgImg": f"{kit}/outside", "boundaryImg": f"{kit}/border",
                "onlyAxis": f"{reach[0]:.1f},{reach[1]:.1f}"}
    return row


def catalogue_rows(lots, first_stage):
    """The catalogue gives each monster as it would open the first level."""
    lot_by_prefix = {"s": "wave", "e": "elite", "f": "swarm", "b": "boss"}
    for name, monster in lots.monsters.items():
        yield {"key": name, "name": f"@monster.{name}", "level": 1, "moveSpeed": monster["speed"], "atkGrow": 0,
               "hpGrow": 0, "imgUrl": f"Monsters/{name}", "deathAnim": "Effects/MonsterDeath",
               **strength(lots.rhythm[lot_by_prefix[name[0]]][0], monster, first_stage)}
