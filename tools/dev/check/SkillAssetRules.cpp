#include "dev/check/ContentCheck.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Element.h"
#include "engine/scene/Templates.h"
#include "skills/bullets/FlyingObject.h"

#include <map>
#include <set>

#include <fmt/format.h>

namespace kestrun {

namespace {

constexpr std::string_view actionPrefix = "SkillAction_";

/// The kind of flying object that understands an action's start values. Most are named after the action.
std::string KindFor(const Element& asset, std::string_view attribute) {
    static const std::map<std::string, std::string> others{{"ChuiZi_Mo", "BulletChuiZiMo"},
                                                           {"DianCiQiang_Mo", "BulletDianCiQiang"},
                                                           {"JiaTeLin", "BulletJiaTeLinShooter"},
                                                           {"YeDanPenSheQi_Xian", "YeDanPenSheQi_Xian_Shooter"},
                                                           {"M_CaiDaoZheFan", "Bullet_M_CaiDaoXuanZhuan"},
                                                           {"M_DuWuPenShe", "Bullet_M_SiWangFangDu"}};
    if (attribute == "objFlying" && asset.Get("bMo") == "true")
        return "DianCiQiang_Mo_Shooter";
    const std::string action = asset.tag.substr(actionPrefix.size());
    if (others.contains(action))
        return others.at(action);
    return (action.starts_with("M_") ? "Bullet_" : "Bullet") + action;
}

/// Empty if the template is no flying object.
std::string KindOf(const std::string& path) {
    Node& holder = Node::Create("Holder");
    holder.SetActive(false);
    holder.Destroy();
    const FlyingObject* flying = Instantiate(path, holder).TryGet<FlyingObject>();
    return flying ? std::string(ClassRegistry::NameOf(typeid(*flying))) : "";
}

/// A gatling and its zone refuse to load with fewer than two nodes to choose from.
void LoadGatlingZone(const std::string& gatling) {
    const std::string file = gatling + ".xml";
    KindOf(std::string(Element::Parse(Use<Resources>().Read(file), file).Get("objTargetZone")));
}

void CheckAsset(ContentCheck& check, const NamedRow& row, const Element& asset) {
    if (!check.Expect(asset.tag.starts_with(actionPrefix) && ClassRegistry::Contains(asset.tag), row,
                      asset.tag + " is no skill action"))
        return;
    for (const auto& attribute : asset.attributes) {
        if (!attribute.name.starts_with("obj"))
            continue;
        const std::string kind = KindFor(asset, attribute.name);
        const std::string found = KindOf(attribute.value);
        // The sprayer's action starts its cloud as well as its jet.
        const bool fits = found == kind || (kind == "BulletYeDanPenSheQi" && found == "BulletYeDanPenSheQi_Mo");
        check.Expect(fits, row, fmt::format("{} must be a {}", attribute.value, kind));
        if (fits && kind == "BulletJiaTeLinShooter")
            LoadGatlingZone(attribute.value);
    }
}

void CheckAssets(ContentCheck& check) {
    std::set<std::string> seen;
    for (const std::string_view table : {"bdCombat", "monsterSkill"}) {
        for (const NamedRow& row : RowsOf(LoadedTable(table))) {
            const std::string file = row.Text("bulletEft") + ".xml";
            // A missing file is listed with the other missing assets.
            if (seen.insert(file).second && Use<Resources>().Exists(file))
                CheckAsset(check, row, Element::Parse(Use<Resources>().Read(file), file));
        }
    }
}

const ContentRules rules{CheckAssets};

} // namespace

} // namespace kestrun
