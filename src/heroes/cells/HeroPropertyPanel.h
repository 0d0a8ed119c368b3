#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

struct HeroInfo;

/// A table of a hero's sixteen base values; the piece `HeroProperties`.
class HeroPropertyPanel final : public Component {
public:
    void Bind(Binder& layout) override;
    void SetHeroProperty(const HeroInfo& data);

private:
    Ref<Node> line;
};

} // namespace kestrun
