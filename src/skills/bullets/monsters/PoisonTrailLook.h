#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Picture.h"

namespace kestrun {

class Bullet_M_XingZouFangDu;

/// Draws the puddles of the poison trail on its node, each as large as the circle in which it hurts.
///
/// Attributes: `picture` (a puddle whose radius is one unit), and those of `Drawable`.
class PoisonTrailLook final : public Drawable {
public:
    void Bind(Binder& layout) override;
    void Draw(DrawList& list) override;
    Rect Bounds() const override;

private:
    Ref<Bullet_M_XingZouFangDu> trail;
    Picture picture;
};

} // namespace kestrun
