"""The skill tables that follow from pieces.design, bdCombat.rows and monsterSkill.rows, and the fight's level curve."""

import sources

EVOLVES_FROM = 4
# They only move the monster, so nothing asks for their damage.
HARMLESS_ACTIONS = ("M_ChongZhuang",)
# Whole-number properties; the others are described in percent.
COUNTS = ("p213", "p214")


def numbered(prefix, rows):
    return [{"key": f"{prefix}{number}", **row} for number, row in enumerate(rows, 1)]


def form_name(piece, level):
    """An evolved form has a name and an icon of its own."""
    return f"{piece}_{level}" if int(level) > EVOLVES_FROM else piece


def labels(piece, level=1):
    form = form_name(piece, level)
    return {"name": f"@skill.{form}", "imgUrl": f"Icons/Skills/{form}"}


def support_levels(design):
    piece, addition = design["piece"], design["addition"]
    for level, value in enumerate(design["values"].split(), 1):
        shown = value if addition.startswith(COUNTS) else f"{abs(float(value)) * 100:g}"
        yield {"skillId": piece, "level": level, "effects": f"{addition},{value}",
               "des": f"@skill.{piece}.effect({shown})", **labels(piece)}


def growth_rows(weapons, monster_skills):
    """All numbers are written in the combat rows, so these add nothing; but each damaging skill must have one."""
    for row in weapons:
        yield {"skillId": row["skillId"], "level": row["level"], **labels(row["skillId"], row["level"])}
    for row in sorted(monster_skills, key=lambda row: row["skillId"]):
        if not row["bulletEft"].endswith(HARMLESS_ACTIONS):
            yield {"skillId": row["skillId"], "level": 1, "name": row["name"]}


def changes(design):
    for level in (5, 6):
        for support in design.get(f"level{level}", "").split():
            yield {"bdId": design["piece"], "unlock": f"{support},1", "bdLv": level, "isOff": 1}


def handbook_row(row, design):
    entry = {"key": row["key"], "bdId": row["skillId"], "unlock": design["unlock"], "type": 0}
    if int(row["level"]) > EVOLVES_FROM:
        supports = ",".join(f"@skill.{support}" for support in design[f"level{row['level']}"].split())
        entry |= {"type": int(row["level"]) - EVOLVES_FROM, "des": f"@skill.evolves({EVOLVES_FROM},{supports})"}
    return entry


def material_row(row):
    icon = labels(row["skillId"])["imgUrl"]
    return {"key": row["skillId"], "name": f"@skill.{row['skillId']}", "des": row["des"], "materialType": 3,
            "quality": 3 if "effects" in row else 4, "imgUrl": icon, "imgUrl_70x70": icon, "imgSignIn": icon}


def tables(content):
    folder = content / "tables" / "skills"
    pieces = {design["piece"]: design for design in sources.read(folder / "pieces.design")}
    weapons, monster_skills = sources.read(folder / "bdCombat.rows"), sources.read(folder / "monsterSkill.rows")
    supports = numbered("B", [row for design in pieces.values() if "values" in design
                              for row in support_levels(design)])

    yield "bdCombat", [{"key": row["key"], **labels(row["skillId"], row["level"])} for row in weapons]
    yield "SupBdCombat", supports
    yield "monsterSkill", [{"key": row["key"], "level": 1, "des": f"{row['name']}.des"} for row in monster_skills]
    yield "bdGrow", numbered("A", growth_rows(weapons, monster_skills))
    yield "bdChange", numbered("A", [change for design in pieces.values() for change in changes(design)])
    yield "bdUnlock", [handbook_row(row, pieces[row["skillId"]]) for row in weapons + supports
                       if not 1 < int(row["level"]) <= EVOLVES_FROM]
    yield "ptbdMaxLv", [{"key": piece, "maxLv": len(design["values"].split()) if "values" in design else EVOLVES_FROM}
                        for piece, design in pieces.items()]
    yield "bdRandom", [{"key": "grp001", "bdId": ",".join(pieces)}]
    yield "materials", [material_row(row) for row in weapons + supports if int(row["level"]) == 1]
    yield "powerLv", [{"key": f"LV{level}", "powerNum": 130 + 70 * level} for level in range(1, 101)]
