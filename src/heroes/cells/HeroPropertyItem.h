#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class HeroConfigInfo;
class Text;
struct panelEftBean;

/// A hero's weapon and effects as plain lines of text. Its layout has the texts `m_WeaponText` and `effectLine`.
class HeroPropertyItem final : public Component {
public:
    void Bind(Binder& layout) override;
    void SetInfo(const HeroConfigInfo& heroInfo);
    /// An effect with a `SkillDescId` is worded by that row of the skillPool table; any other describes itself.
    void SetPanelEft(const std::vector<panelEftBean>& lists);

private:
    Ref<Text> m_WeaponText;
    Ref<Text> effectLine;
};

} // namespace kestrun
