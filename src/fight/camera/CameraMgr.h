#pragma once

#include "engine/render/Camera.h"
#include "frame/Singleton.h"

namespace kestrun {

/// Keeps the camera within a distance of the origin along the axes on which the map ends.
class FollowOnlyAxis final : public CameraExtension {
public:
    enum class EMFollowAxis { X, Y, XY, All };

    Vec2 Adjust(Vec2 position) const override;

    EMFollowAxis followType = EMFollowAxis::All;
    Vec2 vPos;
};

/// The fight's camera: its limits on this level's map, and the zoom that the waves ask for.
class CameraMgr final : public Component {
public:
    static CameraMgr& Instance() { return *InstanceSlot<CameraMgr>(); }

    /// Adds `step` to half the view's height, taking `speed` seconds for each unit.
    void SetLens(float step, float speed);
    /// Stops following the leader, and glides to a point whatever the map's limits.
    void PanTo(Vec2 point, float seconds);

    Ref<Camera> virtualCamera;

private:
    void WhenCreated() override;
};

} // namespace kestrun
