"""The goods' derived columns, and the VIP, battle-pass and fund series from content/economy."""

import sources
from table_rows._rewards import grown, material_list, scaled
from texts import Texts

VIP_POINTS_PER_YUAN = 10
EFFECT_MODES = {"fixed": 1, "rate": 2}
# A goods that no shop panel lists, sold for money on every day without limit.
GOODS_DEFAULTS = {"storeTag": 0, "goodsType": 0, "payType": "Cash", "cnPrice": 0, "openDay": -1, "limitType": 0}


def tables(content):
    folder = content / "economy"
    vip_levels = sources.read(folder / "vipLevels.rows")
    yield "storeCfg", goods_rows(content)
    yield "vipLv", vip_level_rows(vip_levels)
    yield "vipEft", privilege_rows(sources.read(folder / "vipPrivileges.rows"), len(vip_levels))
    yield "Passport", pass_rows(sources.read(folder / "pass.rows"))
    yield "sectionFund", fund_rows(sources.read(folder / "funds.rows"))


def goods_rows(content):
    folder, texts = content / "tables" / "economy", Texts(content)
    packs = {row["key"] for row in sources.read(folder / "giftBag.rows")}
    for goods in sources.read(folder / "storeCfg.rows"):
        price, title = float(goods.get("cnPrice", 0)), goods["name"].removeprefix("@")
        texts.require(title, goods.place)
        derived = GOODS_DEFAULTS | {
            "describe": goods["name"], "describe1": texts.by_name[title].english,
            "giftBagId": goods["key"] if goods["key"] in packs else "",
            "extraGift": ",".join("0" for material in goods.get("content", "").split(",") if material),
            "vipExp": round(price * VIP_POINTS_PER_YUAN),
            "showprice": round(price * float(goods.get("suppervalue", 100)) / 100)}
        yield {"key": goods["key"]} | {column: value for column, value in derived.items() if column not in goods}


def vip_level_rows(levels):
    for level in levels:
        reward = material_list(level["nodeReward"], int(level["needExp"]) / 1000)
        yield level | {"key": f"A{level['vipLv']}", "nodeReward": reward}


def privilege_rows(privileges, top_level):
    privileges = sorted(privileges, key=lambda privilege: int(privilege["from"]))
    for level in range(1, top_level + 1):
        for number, privilege in enumerate((row for row in privileges if int(row["from"]) <= level), 1):
            value = float(privilege["first"]) + float(privilege["step"]) * (level - int(privilege["from"]))
            value = int(value) if privilege["mode"] == "fixed" else round(value, 2)
            yield {"key": f"A_{level}_{number}", "vipLv": level, "serialNum": number,
                   "effect": f"{privilege['kind']},{EFFECT_MODES[privilege['mode']]},{value}"}


def pass_rows(rules):
    by_period = {int(rule["every"]): rule for rule in rules}
    for level in range(max(by_period) + 1):
        periods = [period for period in by_period if period and level % period == 0] if level else [0]
        rule = by_period[periods[-1]]
        yield {"key": f"lv{level}", "level": level, "value": grown(rule["points"], level),
               "odyAward": material_list(rule["free"], level), "supAward": material_list(rule["paid"], level)}


def fund_rows(funds):
    for number, fund in enumerate(funds, 1):
        for chapter in map(int, fund["chapters"].split()):
            tracks = zip(*(scaled(fund[track], chapter) for track in ("free", "advanced", "super")))
            for level, rewards in enumerate(tracks, 1):
                free, advanced, best = (f"{material},{amount}" for material, amount in rewards)
                yield {"key": f"L01{chapter:03}{level:03}", "type": number, "chapter": chapter, "level": level,
                       "odyAward": free, "adcAward": advanced, "supAward": best,
                       "storeID1": fund["storeID1"], "storeID2": fund["storeID2"]}
