#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace kestrun {

class Image;
class Text;
struct panelEftBeanInfo;

/// One line of a hero's details: an effect that it has, or the star that would bring it. It is the piece
/// `HeroEffectRow`, whose colours read on slate.
class HeroSkillInfoItem final : public Component {
public:
    void Bind(Binder& layout) override;
    void SetInfo(const panelEftBeanInfo& data);

private:
    Ref<Text> m_SkillDesc;
    Ref<Image> m_Icon;
    Color unlockedColor;
    Color lockedColor;
};

} // namespace kestrun
