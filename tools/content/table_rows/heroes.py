"""The hero tables: the roster spread over its stars, the growth curves, the talents and the card pools."""

import schema
import sources

QUALITY_LETTERS = {1: "D", 2: "C", 3: "B", 4: "A", 5: "S", 6: "SS"}
# Scales both what a hero of the quality can do and what its levels cost.
QUALITY_FACTORS = {1: 0.6, 2: 0.7, 3: 0.85, 4: 1.0, 5: 1.2, 6: 1.4}
TOP_LEVELS = {1: 60, 2: 80, 3: 110, 4: 150, 5: 190, 6: 190}
# High enough to finish the chapters: a star needs a second copy of the hero, which is a matter of luck.
FIRST_LEVEL_CAPS = {1: 40, 2: 50, 3: 70, 4: 90, 5: 100, 6: 100}
BASE_STATS = {"hp": 500, "atk": 50, "def": 20}
# Stats compound up to this level, so that each chapter's levels are as great a step as the last one's.
LAST_COMPOUND_LEVEL = 90
# Attack, defence and health gain this share with each star after the first.
STAR_BONUS = 0.08

# What a star's perk adds. They keep to the outer layer, for all weapons (0,0) or the hero's own (0,1): see
# talents.design.
PERKS = {
    "attack": "p201,0,0,1,0.1", "defence": "p202,0,0,1,0.06", "health": "p203,0,0,1,0.08", "speed": "p206,0,0,1,0.04",
    "duration": "p210,0,1,1,0.15", "area": "p211,0,1,1,0.1", "bullets": "p213,0,1,0,1", "pierce": "p214,0,1,0,1",
    "cooldown": "p215,0,1,1,-0.08", "damage": "p217,0,1,1,0.1",
}
# The rate that a life skill gains at every odd star.
LIFE_SKILL_STEPS = {"401": 0.1, "402": 0.03, "403": 0.02, "406": 0.03, "409": 0.05, "411": 0.1}


def numbers(key):
    """The numbers in a key such as "A_3_25" or "hero001_4_1"."""
    return [int(part) for part in key.split("_")[1:]]


def top_star(quality):
    return quality + 2


def hero_row(key, design):
    hero, (quality, star) = design["hero"], numbers(key)
    perks, life, factor = design["perks"].split(), design["life"], QUALITY_FACTORS[quality]
    rest, fire = 5 - 0.5 * star, 4 + quality + 0.5 * star
    return {
        "key": key, "heroId": hero, "heroName": f"@hero.{hero}", "quality": quality, "nowStarLv": star,
        "feature": design["feature"], "initialBd": design["weapon"], "forceId": design["force"],
        "mtlMnt": f"matCoin,{round(10 * factor)};matJinHua,1",
        "teamSkill": f"A500,{rest:g},{fire:g}",
        "lifeSkill": f"{life},1,{LIFE_SKILL_STEPS[life]}" if star % 2 else "",
        "panelEft": PERKS[perks[(star - 1) % len(perks)]],
        "starExtra": ";".join(f"{stat},1,{STAR_BONUS}" for stat in ("p201", "p202", "p203")) if star > 1 else "",
        "imgUrl": f"Heroes/{hero}", "imgUrl2": f"Heroes/{hero}_follower", "iconUrl": f"Icons/Heroes/{hero}",
        "uiUrl": f"Figures/{hero}", "imgScale": 1,
    }


def hero_card_row(hero, quality):
    icon = f"Icons/Heroes/{hero}"
    return {"key": hero, "name": f"@hero.{hero}", "des": f"@hero.{hero}.des", "materialType": 4, "quality": quality,
            "imgUrl": icon, "imgUrl_70x70": icon, "imgSignIn": icon, "jumpids": "A4,A2"}


def star_row(key):
    quality, star = numbers(key)
    risen = (star - 1) / (top_star(quality) - 1)
    first_cap, top_piece_level = FIRST_LEVEL_CAPS[quality], 10 * min(quality, 5)
    row = {
        "key": key, "quality": quality, "showQy": QUALITY_LETTERS[quality], "nowStarLv": star, "maxStar": quality + 1,
        "maxLv": 5 * round((first_cap + (TOP_LEVELS[quality] - first_cap) * risen) / 5),
        "bdMaxLv": round(top_piece_level * (0.4 + 0.6 * risen)),
        "succeed": 1, "awardValue": 0.02 + 0.01 * quality, "probability": 0.04 + 0.01 * (quality + star),
        "resolveExpend": f"matCash,{10 * quality}", "resolveCard": f"matTuBian,{2 * quality * quality * star}",
        "imgUrl1": f"Quality/Card2/{quality}", "imgUrl2": f"Quality/Card1/{quality}",
    }
    if star < top_star(quality):
        row |= {"expendCard": f"{quality},1,{1 if star < 4 else 2}", "expend": f"matTuBian,{10 * quality * star}"}
    return row


def level_row(key):
    quality, level = numbers(key)
    n, factor = level - 1, QUALITY_FACTORS[quality]
    growth = factor * (1 + 0.06 * n) * 1.04 ** min(n, LAST_COMPOUND_LEVEL - 1)
    gold, cells = round(factor * (60 + 25 * n + n * n)), round(factor * (2 + n + n * n / 50))
    unraised = ("bulletSpeed", "bulletNum", "penetrateNum", "duration", "harmRge", "cd", "goldAdd", "powerAdd",
                "finalDmg")
    return {
        "key": key, "levelName": "@hero.level", "needMtl": f"matCoin,{gold};matJinHua,{cells}",
        **{stat: round(base * growth) for stat, base in BASE_STATS.items()}, "hpBack": max(1, round(growth / 2)),
        "crit": 0.05, "moveSpeed": 300, "pickAdd": 180, "repel": 100, **dict.fromkeys(unraised, 0),
    }


def piece_level_row(key):
    quality, level = numbers(key)
    return {"key": key, "quality": quality, "bdLv": level,
            "bdValue": "p217,0,1,1,0.05" if level % 5 == 0 else "p201,0,1,1,0.02",
            "needExp": 20 * level if level < 10 * quality else "", "needMtl": f"matCoin,{100 * level}"}


def fed_hero_row(key):
    quality, star = numbers(key)
    return {"key": key, "exp": round(20 * 2.5 ** (quality - 1)) * star, "sameColor": 0.5, "lvAdd": 0.8}


def talent_row(key, design):
    group, level = numbers(key)
    passed = min(int(design["opens"]) + 5 * (level - 1), 50)
    price = (entry.split(",") for entry in design["price"].split(";"))
    return {
        "key": key, "group": group, "level": level, "name": f"@talent.{group}", "des": f"@talent.{group}.des",
        "effect": f"{design['addition']},{float(design['step']) * level:g}",
        "expend": ";".join(f"{material},{int(amount) * level * level}" for material, amount in price),
        "unlock": f"1,L01-{(passed - 1) // 5 + 1}-{(passed - 1) % 5 + 1}" if passed else "2,1",
        "imgUrl": f"Icons/Talents/gus_{group}",
    }


def pool_row(pool, qualities):
    heroes = [hero for hero, quality in qualities.items() if str(quality) in pool["quality"].split(",")]
    return {"key": pool["key"], "cardId": ",".join(heroes), "weight": ",".join("100" for _ in heroes)}


def force_row(force):
    name = f"@property.{force['forceId']}"
    return {"key": force["key"], "forceName": name, "des": f"{name}.des"}


def tables(content):
    folder = content / "tables" / "heroes"
    keys = {name: table.keys for name, table in schema.read(content).items()}
    roster = {design["hero"]: design for design in sources.read(folder / "roster.design")}
    talents = {int(design["group"]): design for design in sources.read(folder / "talents.design")}
    qualities = {key.split("_")[0]: numbers(key)[0] for key in keys["heroLv"]}

    yield "heroLv", [hero_row(key, roster[key.split("_")[0]]) for key in keys["heroLv"]]
    yield "materials", [hero_card_row(hero, quality) for hero, quality in qualities.items()]
    yield "heroResl", map(star_row, keys["heroResl"])
    yield "playerLv", map(level_row, keys["playerLv"])
    yield "heroBdLv", map(piece_level_row, keys["heroBdLv"])
    yield "cardExp", map(fed_hero_row, keys["cardExp"])
    yield "genius", [talent_row(key, talents[numbers(key)[0]]) for key in keys["genius"]]
    yield "cardPool", [pool_row(pool, qualities) for pool in sources.read(folder / "cardPool.rows")]
    yield "force", map(force_row, sources.read(folder / "force.rows"))
