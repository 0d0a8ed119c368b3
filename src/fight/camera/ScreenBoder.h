#pragma once

#include "frame/Singleton.h"

namespace kestrun {

/// The edges of the screen in the world, for whatever needs to know what the player sees. It sits on the fight's
/// camera, and is measured at the start and after each zoom.
class ScreenBoder final : public Component {
public:
    static ScreenBoder& Instance() { return *InstanceSlot<ScreenBoder>(); }

    void SetBoder();

    /// Where the edges are now, as the camera has moved.
    Rect View() const {
        const Vec2 centre = GetNode().WorldPosition();
        return {centre + Vec2{fScreenLBoder, fScreenBBoder}, centre + Vec2{fScreenRBoder, fScreenTBoder}};
    }

    // From the middle of the screen; left and bottom are negative.
    float fScreenRBoder = 0;
    float fScreenLBoder = 0;
    float fScreenTBoder = 0;
    float fScreenBBoder = 0;
    Vec2 vTopLeftOffset;
    Vec2 vBottomRightOffset;
    // Half the width and half the height.
    float fWDistance = 0;
    float fHDistance = 0;

private:
    void WhenCreated() override { InstanceSlot<ScreenBoder>() = this; }
    void WhenStarted() override { SetBoder(); }
};

} // namespace kestrun
