/*
 * Works out what the next star changes for a hero by setting two configurations side by side,
 * today's and the next star's. StarStep holds the pair, and the helpers look up the next star's
 * entries among today's; a miss means that the star brings something new. Sentences and TeamSkills
 * word the result as rich text, while getPropertyDesc and getSkillDesc give table lines with a 0
 * for what is missing. Rows follow the next star's entries, so something held today but absent
 * there gets no row.
 */
#include "heroes/growth/UpstageRows.h"

#include "frame/LanguageMgr.h"
#include "heroes/UpgradeMgr.h"
#include "heroes/config/EffectTexts.h"
#include "heroes/config/HeroConfigInfo.h"
#include "heroes/config/HeroResMgr.h"
#include "skills/properties/PropertyId.h"
#include "tables/keys/materials.h"

namespace kestrun {
namespace {

constexpr int levelCapText = 972;
constexpr int yieldNameText = 973;
constexpr int yieldAmountText = 974;
constexpr std::string_view levelCapIcon = "501";

using Effects = std::vector<panelEftBean>;

/// A hero's star and the next one. At the top star the two are the same.
struct StarStep {
    explicit StarStep(const HeroInfo& hero)
        : atMax(UpgradeMgr::Instance().isMaxStar(hero.quality, hero.star)), now(hero.Config()),
          next(atMax ? now : hero.NextStarConfig()) {}

    /// `line` words the thing with a value. `before` is empty if the hero lacks it so far.
    UpstageDescProperty Compare(std::string icon, const auto& line, const std::optional<std::string>& before,
                                const std::string& after, const std::string& shownAfter) const {
        // There are three outcomes. At the top star the sentence stands alone and is not new;
        // without a `before` it stands alone and is marked new; otherwise it is worded with
        // today's value and `shownAfter` goes beside it. With 10 today and 12 next, `line` gets 10
        // and `endDesc` holds 12.
        if (atMax || !before)
            return {.preDesc = {line(after)}, .endDesc = {}, .isNew = !atMax, .iconUrl = std::move(icon)};
        return {.preDesc = {line(*before)}, .endDesc = {shownAfter}, .iconUrl = std::move(icon)};
    }

    // The order of these members matters: `next` is initialised from the two above it. At the top
    // star it refers to the same configuration as `now`, and NextStarConfig is not called.
    bool atMax;
    const HeroConfigInfo& now;
    const HeroConfigInfo& next;
};

std::string Filled(int textId, std::string_view value) {
    return ReplaceAll(LanguageMgr::GetValue(textId), valueMark, value);
}

const std::string& YieldIcon(const std::string& material) {
    return Tables::materials().Text(material, materialsType::imgUrl_70x70);
}

std::string YieldLine(const std::string& material, std::string_view amount) {
    // The table holds a text id here, not the name itself, so it has to go through LanguageMgr.
    const std::string name = LanguageMgr::GetValue(Tables::materials().Text(material, materialsType::name));
    return Filled(yieldNameText, name) + Filled(yieldAmountText, amount);
}

// A material without a yield gives an empty result rather than "0", so that Compare can tell a new
// yield from a raised one.
std::optional<std::string> YieldOf(const HeroConfigInfo& config, const std::string& material) {
    const int* amount = config.getResourcesAdd().Find(material);
    return amount ? std::optional(std::to_string(*amount)) : std::nullopt;
}

Effects LifeSkillsAndTrait(const HeroConfigInfo& config) {
    Effects effects = config.GetTotalPanelEfts(HeroEffectKind::lifeSkill);
    std::ranges::move(config.GetTotalPanelEfts(HeroEffectKind::speciality), std::back_inserter(effects));
    return effects;
}

std::optional<std::string> ValueAmong(const Effects& effects, const panelEftBean& wanted) {
    const panelEftBean* found = FindSameEffect(effects, wanted);
    return found ? std::optional(EffectValueText(*found)) : std::nullopt;
}

bool IsTimed(const panelEftBean& bonus) {
    const auto property = TryParsePropertyId(bonus.id);
    return property == PropertyId::Cd || property == PropertyId::Duration;
}

std::string EffectLine(const panelEftBean& effect, std::string_view value) {
    std::string line = ReplaceAll(EffectDescription(effect.id), valueMark, value);
    // A rate has no unit of seconds.
    if (IsTimed(effect) && !effect.IsFixed())
        std::erase(line, 's');
    return EffectScopeText(effect) + line;
}

void AddEffectSentences(std::vector<UpstageDescProperty>& rows, const StarStep& step, const Effects& before,
                        const Effects& after) {
    for (const panelEftBean& effect : after) {
        // The wording comes from the next star's effect even when the sentence carries today's
        // value; only the number differs.
        const auto line = [&effect](std::string_view value) { return EffectLine(effect, value); };
        const std::string value = EffectValueText(effect);
        rows.push_back(step.Compare(EffectIconPath(effect.id), line, ValueAmong(before, effect), value, value));
    }
}

/// Both entries are an id followed by its values.
UpstageDescProperty CompareTeamSkill(const std::vector<std::string>& before, const std::vector<std::string>& after) {
    UpstageDescProperty row;
    row.iconUrl = EffectIconPath(after.front());
    // Cuts the description at its value marks. With X as the mark, "Attack +X, speed +X%" becomes
    // "Attack +", ", speed +" and "%". Today's 10 and 5 then make "Attack +10" and ", speed +5",
    // and "%" is left as the tail.
    row.preDesc = Split(ReplaceAll(EffectDescription(after.front()), valueMark, "*"), '*');
    row.endDesc.assign(after.begin() + 1, after.end());
    // Both `at` calls throw on a mismatch: if the description has fewer pieces than the skill has
    // values, or today's entry has fewer values than the next one.
    for (std::size_t i = 0; i < row.endDesc.size(); ++i)
        row.preDesc.at(i) += before.at(i + 1);
    return row;
}

} // namespace

std::string UpstageDescProperty::RichText() const {
    std::string text;
    if (isNew) {
        text = "<sprite=0>";
        for (const std::string& line : preDesc)
            text += fmt::format("<color=#00ff00>{}</color>", line);
        return text;
    }
    // Each of today's values is followed by its successor, and a piece left over closes the
    // sentence. "Attack +10", ", speed +5" and "%" with 12 and 8 read as Attack +10, 12, speed +5,
    // 8 and the %, with the sprite between old and new. At the top star `endDesc` is empty, so
    // only the closing piece is written.
    for (std::size_t i = 0; i < endDesc.size(); ++i)
        text += fmt::format("<color=#ff970f>{} </color><sprite=0><color=#00ff00>{}</color>", preDesc.at(i), endDesc[i]);
    if (preDesc.size() > endDesc.size())
        text += fmt::format("<color=#ff970f>{}</color>", preDesc.back());
    return text;
}

std::vector<UpstageDescProperty> UpstageRows::Sentences(const HeroInfo& hero) {
    const StarStep step(hero);
    const auto capLine = [](std::string_view cap) { return Filled(levelCapText, cap); };
    const std::string cap = std::to_string(step.next.Grade().maxLevel);
    // A cap exists at today's star too, so `before` is always given and this row is never marked
    // new.
    std::vector rows{
        step.Compare(EffectIconPath(levelCapIcon), capLine, std::to_string(step.now.Grade().maxLevel), cap, cap)};

    for (const auto& yield : step.next.getResourcesAdd()) {
        const std::string& material = yield.first;
        const auto line = [&material](std::string_view amount) { return YieldLine(material, amount); };
        const std::string amount = std::to_string(yield.second);
        // Today's amount sits in the full sentence, but the new one is worded by the amount text
        // alone, so that the material's name is not said twice.
        rows.push_back(step.Compare(YieldIcon(material), line, YieldOf(step.now, material), amount,
                                    Filled(yieldAmountText, amount)));
    }
    AddEffectSentences(rows, step, LifeSkillsAndTrait(step.now), LifeSkillsAndTrait(step.next));
    AddEffectSentences(rows, step, step.now.GetTotalPanelEfts(HeroEffectKind::property),
                       step.next.GetTotalPanelEfts(HeroEffectKind::property));
    std::ranges::move(TeamSkills(hero), std::back_inserter(rows));
    return rows;
}

std::vector<UpstageDescProperty> UpstageRows::TeamSkills(const HeroInfo& hero) {
    const StarStep step(hero);
    // Entries are parted by ';', and an entry's id and values by ','. If today's string is "7,10"
    // and the next one "7,12;9,3", skill 7 is compared as 10 against 12 and skill 9 becomes a new
    // sentence.
    const std::vector<std::string> held = Split(step.now.teamSkill, ';');
    std::vector<UpstageDescProperty> rows;
    for (const auto& skill : SplitEntries(step.next.teamSkill)) {
        const std::string& id = skill.front();
        const auto before = std::ranges::find_if(held, [&id](const std::string& entry) { return Contains(entry, id); });
        // At the top star both strings are the same, so each skill would be compared with itself.
        // The check on `atMax` sends it to the plain sentence instead.
        if (!step.atMax && before != held.end()) {
            rows.push_back(CompareTeamSkill(Split(*before, ','), skill));
            continue;
        }
        const std::vector<std::string> values(skill.begin() + 1, skill.end());
        rows.push_back({.preDesc = {LanguageMgr::FormatReplace(EffectDescription(id), valueMark, values)},
                        .endDesc = {},
                        .isNew = !step.atMax,
                        .iconUrl = EffectIconPath(id)});
    }
    return rows;
}

std::vector<UpstageTipsDesc> UpstageRows::getPropertyDesc(const HeroInfo& hero) {
    const StarStep step(hero);
    // The cap's sentence serves as the name of the line, without a number, because the two columns
    // hold the numbers.
    std::vector<UpstageTipsDesc> rows{{EffectIconPath(levelCapIcon), Filled(levelCapText, ""),
                                       std::to_string(step.now.Grade().maxLevel),
                                       std::to_string(step.next.Grade().maxLevel)}};
    const Effects before = step.now.GetTotalPanelEfts(HeroEffectKind::starExtra);
    // An extra that today's star lacks is shown as rising from "+0".
    for (const panelEftBean& extra : step.next.GetTotalPanelEfts(HeroEffectKind::starExtra))
        rows.push_back({EffectIconPath(extra.id), EffectName(extra.id), "+" + ValueAmong(before, extra).value_or("0"),
                        "+" + EffectValueText(extra)});
    return rows;
}

std::vector<UpstageTipsDesc> UpstageRows::getSkillDesc(const HeroInfo& hero) {
    const StarStep step(hero);
    std::vector<UpstageTipsDesc> rows;
    for (const auto& [material, number] : step.next.getResourcesAdd()) {
        const std::string amount = std::to_string(number);
        rows.push_back({YieldIcon(material), YieldLine(material, amount),
                        "+" + YieldOf(step.now, material).value_or("0"), amount});
    }

    const Effects skills = LifeSkillsAndTrait(step.now);
    // The value's place is cut out of the description, since the columns carry the values.
    for (const panelEftBean& skill : LifeSkillsAndTrait(step.next))
        rows.push_back({EffectIconPath(skill.id), ReplaceAll(EffectDescription(skill.id), "+s%", ""),
                        "+" + ValueAmong(skills, skill).value_or("0"), "+" + EffectValueText(skill)});

    const Effects bonuses = step.now.GetTotalPanelEfts(HeroEffectKind::property);
    for (const panelEftBean& bonus : step.next.GetTotalPanelEfts(HeroEffectKind::property)) {
        // A fixed change to a timed property is counted in seconds: 2 is shown as "2s", and one
        // that is missing today as "0s".
        const char* unit = IsTimed(bonus) && bonus.IsFixed() ? "s" : "";
        rows.push_back({EffectIconPath(bonus.id), EffectScopeText(bonus) + EffectName(bonus.id),
                        ValueAmong(bonuses, bonus).value_or("0") + unit, EffectValueText(bonus) + unit});
    }
    return rows;
}

} // namespace kestrun
