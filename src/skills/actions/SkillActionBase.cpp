/*
 * Builds a skill's action from its XML asset and schedules the later steps of a shot. The parsed
 * asset is shared between loads, but every load makes a new action and binds the values to it.
 */
#include "skills/actions/SkillActionBase.h"

#include "engine/resources/Resources.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Element.h"
#include "engine/scene/Scene.h"
#include "frame/time/DelayCB.h"
#include "skills/SkillCombat.h"
#include "skills/bullets/BulletMgr.h"

#include <fmt/format.h>

namespace kestrun {
namespace {

/// Keeps the parsed assets, since every monster that spawns loads its skills anew.
class ActionAssets final : public Service {
public:
    const Element& Get(const std::string& path) {
        auto found = parsed.find(path);
        if (found == parsed.end()) {
            const std::string file = path + ".xml";
            // Parsing comes before the insertion, so a faulty file throws without leaving an
            // entry. References to a map's elements survive later insertions.
            found = parsed.emplace(path, Element::Parse(Use<Resources>().Read(file), file)).first;
        }
        return found->second;
    }

private:
    std::map<std::string, Element> parsed;
};

void RefuseUnread(const Element& element) {
    for (const auto& attribute : element.attributes) {
        if (!attribute.wasRead)
            throw std::runtime_error(
                fmt::format("{}: nothing reads the attribute \"{}\"", element.where, attribute.name));
    }
    std::ranges::for_each(element.children, RefuseUnread);
}

} // namespace

std::shared_ptr<SkillActionBase> SkillActionBase::Load(const SkillCombat& record) {
    const Element& asset = Use<ActionAssets>().Get(record.bulletEft);
    const std::shared_ptr<SkillActionBase> action = ClassRegistry::Make<SkillActionBase>(asset.tag);
    // Only the address is kept, so the record must outlive the action.
    action->skill = &record;
    action->strSkillID = record.skillId;
    action->iSkillLevel = record.level;
    // An asset has no nodes: only its values are asked for.
    Binder values(Use<Scene>().Top(), &asset);
    action->effectPlayInfoEff.Bind(values, "effectPlayInfoEff");
    action->Bind(values);
    // Has to follow both binds, which mark what they read; a misspelt attribute is left unmarked
    // and throws.
    RefuseUnread(asset);
    return action;
}

void SkillActionBase::Later(const ExeActionInfoPtr& exeInfo, float delay, std::function<void()> step) {
    // `exeInfo` is captured though the step is called without it: the capture keeps the context
    // alive until then.
    DelayCB::DelayCallBack(delay, {BulletMgr::Instance(), [exeInfo, step = std::move(step)] { step(); }});
}

} // namespace kestrun
