"""Puts the theme, the layouts and the object templates at the resource paths that the game loads them from."""

import output


def resource_path(layout):
    if layout.name == "theme.xml":
        return layout.name
    if "pieces" in layout.parts:
        return f"Pieces/{layout.name}"
    return f"UIPrefabs/{layout.stem}_P/{layout.name}"


def generate(content):
    for file in sorted((content / "layouts").rglob("*.xml")):
        yield resource_path(file.relative_to(content)), file.read_bytes()
    for file in sorted((content / "templates").rglob("*.xml")):
        yield file.relative_to(content / "templates"), file.read_bytes()


if __name__ == "__main__":
    output.run(generate)
