/*
 * Checks the XML assets behind weapon and monster skills against the C++ classes that run them.
 * CheckAssets reads each asset it has not reached yet, lets CheckAsset compare its flying objects
 * with the kinds that KindFor expects, and has GatherWords collect the names it uses, directly or
 * through nested templates. When both tables are done, a registered action or flying object whose
 * name was not collected is reported as unused, so that step must come last.
 */
#include "dev/check/ContentCheck.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Element.h"
#include "engine/scene/Node.h"
#include "skills/bullets/FlyingObject.h"

#include <map>
#include <set>

#include <fmt/format.h>

namespace kestrun {

namespace {

constexpr std::string_view actionPrefix = "SkillAction_";

/// The kind of flying object that understands an action's start values. Most are named after the action.
std::string KindFor(const Element& asset, std::string_view attribute) {
    // Lists the actions whose flying object breaks the naming pattern at the end of this function.
    // An action that follows the pattern needs no entry.
    static const std::map<std::string, std::string> others{{"ChuiZi_Mo", "BulletChuiZiMo"},
                                                           {"DianCiQiang_Mo", "BulletDianCiQiang"},
                                                           {"JiaTeLin", "BulletJiaTeLinShooter"},
                                                           {"YeDanPenSheQi_Xian", "YeDanPenSheQi_Xian_Shooter"},
                                                           {"M_CaiDaoZheFan", "Bullet_M_CaiDaoXuanZhuan"},
                                                           {"M_DuWuPenShe", "Bullet_M_SiWangFangDu"}};
    // This goes before the lookup by name, because it depends on the asset's bMo and not on the
    // action. Other attributes of the same asset still follow the rules below.
    if (attribute == "objFlying" && asset.Get("bMo") == "true")
        return "DianCiQiang_Mo_Shooter";
    // The tag must begin with the prefix, which CheckAsset makes sure of. SkillAction_ChuiZi leads
    // to BulletChuiZi, and SkillAction_M_DanMu to Bullet_M_DanMu.
    const std::string action = asset.tag.substr(actionPrefix.size());
    if (others.contains(action))
        return others.at(action);
    return (action.starts_with("M_") ? "Bullet_" : "Bullet") + action;
}

/// Empty if the template is no flying object.
std::string KindOf(const std::string& path) {
    // typeid on the dereferenced pointer gives the object's actual class, not FlyingObject, and
    // that is the name to compare.
    const FlyingObject* flying = Specimen(path).TryGet<FlyingObject>();
    return flying ? std::string(ClassRegistry::NameOf(typeid(*flying))) : "";
}

Element Read(std::string_view path) {
    const std::string file = fmt::format("{}.xml", path);
    return Element::Parse(Use<Resources>().Read(file), file);
}

bool Exists(std::string_view path) {
    return Use<Resources>().Exists(fmt::format("{}.xml", path));
}

/// A gatling and its zone refuse to load with fewer than two nodes to choose from.
void LoadGatlingZone(const std::string& gatling) {
    // The specimen itself is not used; loading it is the test.
    Specimen(Read(gatling).Get("objTargetZone"));
}

void CheckAsset(ContentCheck& check, const NamedRow& row, const Element& asset) {
    // Going on with a wrong tag would make KindFor cut a name out of unrelated text.
    if (!check.Expect(asset.tag.starts_with(actionPrefix) && ClassRegistry::Contains(asset.tag), row,
                      asset.tag + " is no skill action"))
        return;
    for (const auto& attribute : asset.attributes) {
        // Attributes whose names start with "obj" hold the paths of templates; the others are
        // plain values.
        if (!attribute.name.starts_with("obj"))
            continue;
        const std::string kind = KindFor(asset, attribute.name);
        // A template that is no flying object gives an empty name, which matches no kind and so is
        // reported.
        const std::string found = KindOf(attribute.value);
        // The sprayer's action starts its cloud as well as its jet.
        const bool fits = found == kind || (kind == "BulletYeDanPenSheQi" && found == "BulletYeDanPenSheQi_Mo");
        check.Expect(fits, row, fmt::format("{} must be a {}", attribute.value, kind));
        if (fits && kind == "BulletJiaTeLinShooter")
            LoadGatlingZone(attribute.value);
    }
}

/// Gathers the tags and the attributes' words of an element, its children and the templates that they name.
void GatherWords(const Element& element, std::set<std::string>& words) {
    words.insert(element.tag);
    for (const auto& attribute : element.attributes) {
        for (const std::string& word : Split(attribute.value, ' ')) {
            // A word is followed only when it is new, so a template is read once and templates
            // that name each other cannot recurse forever. Exists filters out paths that have no
            // XML file.
            if (words.insert(word).second && word.starts_with("Bullets/") && Exists(word))
                GatherWords(Read(word), words);
        }
    }
    for (const Element& child : element.children)
        GatherWords(child, words);
}

// BulletMgr shares the prefix without being a flying object, so it is left out by name.
bool IsActionOrKind(std::string_view name) {
    return name.starts_with(actionPrefix) || name.ends_with("_Shooter") ||
           (name.starts_with("Bullet") && name != "BulletMgr");
}

void CheckAssets(ContentCheck& check) {
    // Holds asset paths, tags and attribute words together. It keeps an asset from being checked
    // twice and later tells which classes are in use.
    std::set<std::string> reached;
    for (const std::string_view table : {"bdCombat", "monsterSkill"}) {
        for (const NamedRow& row : RowsOf(LoadedTable(table))) {
            const std::string& path = row.Text("bulletEft");
            // When several rows share an asset, its faults are reported at the row that reached it
            // first.
            if (!reached.insert(path).second)
                continue;
            const Element asset = Read(path);
            CheckAsset(check, row, asset);
            GatherWords(asset, reached);
        }
    }
    // An unused class belongs to no row, so the fault points to the start of the bdCombat file.
    for (const std::string& name : ClassRegistry::Names()) {
        if (IsActionOrKind(name) && !reached.contains(name))
            check.Fault(LoadedTable("bdCombat").Schema().file, 1, "no weapon or monster skill uses " + name);
    }
}

const ContentRules rules{CheckAssets};

} // namespace

} // namespace kestrun
