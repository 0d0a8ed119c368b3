"""Makes a fight template for every hero and monster: one of content/templates/Actor, fitted to the figure's size."""

import output
from figurekit import painter
from figurekit.kit import Kit
from figures import read_cast

PIXELS_PER_UNIT = 100
SHADOW_WIDTH = 0.72
# By the first letter of a monster's key.
MONSTER_KINDS = {"s": {"actor": "ActorEnemy"}, "f": {"actor": "ActorEnemyBianFu"},
                 "e": {"actor": "ActorEnemyElite", "isElite": "true", "deathEffect": "Effects/EliteDeath",
                       "halo": "#ea5cf0", "order": 1},
                 "b": {"actor": "ActorEnemyBoss", "isBoss": "true", "halo": "#f0483e", "order": 1}}
# Of the figure's mean half-size. Smaller than it looks, so that crowds pack and a near miss is a miss.
BODY_SHARE = 0.72
# Of the radius: how far the feet lie below the body's middle.
FEET_SHARE = 0.9
# Plain and flying monsters are drawn larger than they measure, as they would be specks on a small screen.
ZOOMS = {"s": 1.18, "f": 1.18}


def include(template, **values):
    attributes = "".join(f' {name}="{value}"' for name, value in values.items())
    return f'<Include template="Actor/{template}"{attributes}/>\n'


def monster(member):
    left, _, right, top = painter.bounds([shape for shapes in member.layers.values() for shape in shapes])
    width, height = (span * member.size / PIXELS_PER_UNIT for span in (right - left, top))
    radius = BODY_SHARE * (width + height) / 4
    zoom = ZOOMS.get(member.key[0], 1)
    return include("Monster", **MONSTER_KINDS[member.key[0]], key=member.key, zoom=zoom, bodyRadius=f"{radius:.2f}",
                   feet=f"{-FEET_SHARE * radius:.2f}", top=f"{zoom * height - FEET_SHARE * radius:.2f}",
                   shadow=f"{2.4 * radius / SHADOW_WIDTH:.2f}")


def generate(content):
    folder = content / "figures"
    for member in read_cast(folder, Kit(folder)):
        if member.plan == "hero":
            yield f"Heroes/{member.key}.xml", include("Leader", key=member.key)
            yield f"Heroes/{member.key}_follower.xml", include("Follower", key=member.key)
        else:
            yield f"Monsters/{member.key}.xml", monster(member)


if __name__ == "__main__":
    output.run(generate)
