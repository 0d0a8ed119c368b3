"""The achievements and the dispatch missions, from content/economy."""

import itertools

import schema
import sources
from sources import SourceError
from table_rows._rewards import material_list

ACHIEVEMENT = 0
FIRST_MISSION = 1001


def tables(content):
    folder = content / "economy"
    keys = [key for key in schema.read(content)["taskCfg"].keys if key.startswith("avt")]
    yield "taskCfg", achievement_rows(sources.read(folder / "achievements.rows"), iter(keys))
    missions = mission_rows(sources.read(folder / "missions.rows"), sources.read(folder / "missionGrades.rows"))
    yield "suddenTask", [row | {"key": f"task{number}"} for number, row in zip(itertools.count(FIRST_MISSION), missions)]


def achievement_rows(chains, keys):
    for chain in chains:
        for condition in schema.expand(chain["condition"]):
            previous = ""
            for step, target in enumerate(schema.expand_all(chain["targets"])):
                key = next(keys, None)
                if key is None:
                    raise SourceError(f"{chain.place}: taskCfg has no key left for this achievement")
                yield {"key": key, "taskType": ACHIEVEMENT, "diffcult": 1, "precondition": previous,
                       "taskEffect": chain["taskEffect"], "award": material_list(chain["award"], step),
                       "condition": ",".join(target if field == "n" else field for field in condition.split(","))}
                previous = key


def mission_rows(types, grades):
    ladder = [grade for grade in grades for _ in range(int(grade["count"]))]
    for kind in types:
        stories = kind["stories"].split()
        for rung, grade in enumerate(ladder):
            story = stories[rung * len(stories) // len(ladder)]
            yield {"name": f"@mission.{story}", "des": f"@mission.{story}.about", "taskType": kind["taskType"],
                   "maxHero": len(grade["seats"].split(",")), "limitHero": grade["seats"], "taskHard": grade["grade"],
                   "ctnTime": int(grade["hoursOnOffer"]) * 3600, "time": int(grade["minutes"]) * 60,
                   "award": material_list(f"{kind['award']},{grade['bonus']}", float(grade["worth"])),
                   "losVal": grade["losVal"], "headImg": f"Icons/Properties/A_{kind['taskType']}"}
