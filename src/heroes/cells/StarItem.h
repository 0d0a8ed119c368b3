#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class Image;

/// One star of a skill piece's level; the piece `SkillStar`.
class StarItem final : public Component {
public:
    void Bind(Binder& layout) override;
    /// `type` is 0 for a support piece, 1 for a weapon and 2 for an evolved one. With `isAni` the star blinks; without
    /// that or `isShow`, only its empty socket is seen.
    void updateItem(int type, bool isAni, bool isShow);

private:
    void WhenDisabled() override;

    Ref<Image> imgStar;
};

} // namespace kestrun
