"""Assembles the heroes and monsters from the kit in content/figures: rigs, cut-out pieces and portraits."""

import math
import xml.etree.ElementTree as xml
from dataclasses import dataclass

import output
from figurekit import painter
from figurekit.kit import Kit, read_lines

PORTRAIT_PIXELS = 160
PORTRAIT_BOTTOM = 24
PORTRAIT_SMALLEST_SIDE = 84
PORTRAIT_HIDDEN_BONES = ("legBack", "legFront", "back", "armBack", "weapon")


@dataclass
class Member:
    key: str
    plan: str
    size: float
    layers: dict
    palette: dict


def read_cast(folder, kit):
    palette, cast = {}, []
    read_lines(folder / "palette.txt", lambda words: palette.update(word.split("=") for word in words))

    def add(words):
        key, plan, size, *rest = words
        colours = palette | dict(word.split("=") for word in rest if "=" in word)
        layers = kit.assemble(plan, [word for word in rest if "=" not in word])
        for shapes in layers.values():
            for shape in shapes:
                painter.resolve(shape.paint, colours)
        cast.append(Member(key, plan, float(size), layers, colours))

    for file in sorted(folder.glob("*/cast.txt")):
        read_lines(file, add)
    return cast


def text_of(element):
    xml.indent(element)
    return xml.tostring(element, encoding="unicode") + "\n"


def clips_of(motions, name):
    motion = motions.find(f"Motion[@name='{name}']")
    inherited = clips_of(motions, motion.get("extends")) if motion.get("extends") else {}
    return inherited | {clip.get("name"): clip for clip in motion}


def rig(plan, motions):
    """The plan's bones, parents first, and its motion's clips without the tracks of bones that it lacks."""
    root = xml.Element("Rig")
    names = ["root"]
    xml.SubElement(root, "bone", name="root")
    for parent_name in names:
        for name, (parent, x, y) in plan.bones.items():
            if parent == parent_name:
                names.append(name)
                xml.SubElement(root, "bone", name=name, parent=parent, x=f"{x:g}", y=f"{y:g}")
    for clip in clips_of(motions, plan.option).values():
        kept = [child for child in clip if child.get("target", "root") in names]
        xml.SubElement(root, "clip", clip.attrib).extend(kept)
    return text_of(root)


def piece(member, shapes):
    """Every piece has its pivot at the figure's feet, so the pieces drawn at one point make the figure at rest."""
    left, bottom, right, top = painter.bounds(shapes)
    margin = painter.SILHOUETTE_WIDTH / 2 + 1
    spans = (right - left + 2 * margin, top - bottom + 2 * margin)
    width, height = (math.ceil(span * member.size) / member.size for span in spans)
    left, bottom = left - margin, bottom - margin
    elements = painter.paint(shapes, member.palette, member.size)
    return painter.document(elements, (left, bottom, width, height), member.size, (-left / width, -bottom / height))


def portrait(member):
    layers = [shapes for bone, shapes in member.layers.items() if bone not in PORTRAIT_HIDDEN_BONES]
    left, _, right, top = painter.bounds(member.layers["head"] + member.layers.get("nape", []))
    margin = painter.SILHOUETTE_WIDTH
    side = max(PORTRAIT_SMALLEST_SIDE, top + margin - PORTRAIT_BOTTOM, right - left + 2 * margin)
    frame = ((left + right - side) / 2, PORTRAIT_BOTTOM, side, side)
    elements = [element for shapes in layers for element in painter.paint(shapes, member.palette, 1)]
    return painter.document(elements, frame, PORTRAIT_PIXELS / side, (0.5, 0.5))


def generate(content):
    folder = content / "figures"
    kit = Kit(folder)
    cast = read_cast(folder, kit)
    motions = xml.parse(folder / "motions.xml").getroot()
    for plan in sorted({member.plan for member in cast}):
        yield f"Figures/Rigs/{plan}.rig", rig(kit.parts[plan], motions)
    for member in cast:
        figure = xml.Element("Cutout", rig=f"Figures/Rigs/{member.plan}", size=f"{member.size:g}")
        for bone, shapes in member.layers.items():
            picture = f"Figures/Pieces/{member.key}/{bone}"
            xml.SubElement(figure, "piece", bone=bone, picture=picture)
            yield f"{picture}.svg", piece(member, shapes)
        yield f"Figures/{member.key}.cutout", text_of(figure)
        yield f"Figures/{member.key}.xml", text_of(xml.Element("Figure", figure=f"Figures/{member.key}"))
        if member.plan == "hero":
            yield f"Icons/Heroes/{member.key}.svg", portrait(member)
    yield "Figures/Shadow.svg", (folder / "Shadow.svg").read_bytes()


if __name__ == "__main__":
    output.run(generate)
