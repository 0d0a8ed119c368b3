"""The cells of the material and icon catalogues that follow from a row's key."""

import schema
import sources


def material_row(key):
    icon = f"Icons/Materials/{key}"
    return {"key": key, "name": f"@material.{key}", "des": f"@material.{key}.des",
            "imgUrl": icon, "imgUrl_70x70": icon, "imgSignIn": icon}


def icon_row(key):
    name, icon = key.removeprefix("A_"), f"Icons/Properties/{key}"
    return {"key": key, "id": name, "name": f"@property.{name}", "des": f"@property.{name}.des",
            "biconUrl": icon, "siconUrl": icon, "isShow": int(name.startswith("p"))}


def tables(content):
    yield "materials", [material_row(row["key"]) for row in sources.read(content / "tables/items/materials.rows")]
    yield "uiIcon", map(icon_row, schema.read(content)["uiIcon"].keys)
