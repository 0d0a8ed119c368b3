/*
 * Sets up the fight camera for the current level, then zooms or pans it on request. `WhenCreated`
 * turns the level's map row into limited axes and a reach, which `Adjust` applies to a position.
 * `SetLens` and `PanTo` hand their movement to tweens.
 */
#include "fight/camera/CameraMgr.h"

#include "engine/app/Log.h"
#include "engine/base/ClassRegistry.h"
#include "engine/tween/Tween.h"
#include "fight/FightInfo.h"
#include "fight/camera/ScreenBoder.h"
#include "fight/map/MapGenerteType.h"
#include "levels/LevelTables.h"
#include "tables/keys/map.h"

namespace kestrun {

namespace {

/// Half the view's height at the start, in units.
constexpr float startLens = 10;
constexpr float leastLensStep = 0.01f;

// `None` and unknown layouts both give `All`, which `Adjust` leaves unlimited.
FollowOnlyAxis::EMFollowAxis LimitedAxes(std::string_view layout) {
    using enum FollowOnlyAxis::EMFollowAxis;
    if (layout == MapGenerteType::UpDown)
        return X;
    if (layout == MapGenerteType::LeftRight)
        return Y;
    if (layout == MapGenerteType::Around)
        return XY;
    if (layout != MapGenerteType::None)
        Log::Error("没处理的地图类型:{}", layout);
    return All;
}

} // namespace

REGISTER_CLASS(CameraMgr);

Vec2 FollowOnlyAxis::Adjust(Vec2 position) const {
    using enum EMFollowAxis;
    // The reach runs both ways and must not be negative: with 5, an x of 7 becomes 5 and one of -9
    // becomes -5.
    if (followType == X || followType == XY)
        position.x = std::clamp(position.x, -vPos.x, vPos.x);
    if (followType == Y || followType == XY)
        position.y = std::clamp(position.y, -vPos.y, vPos.y);
    return position;
}

void CameraMgr::WhenCreated() {
    InstanceSlot<CameraMgr>() = this;
    virtualCamera = GetNode().Get<Camera>();
    virtualCamera->orthographicSize = startLens;

    FollowOnlyAxis& limits = GetNode().Add<FollowOnlyAxis>();
    const auto row = Tables::map().GetByKey(Tables::level().Text(FightInfo::LevelID(), levelType::lvMap));
    if (const std::vector<std::string> reach = row.List(mapType::onlyAxis, ','); !reach.empty()) {
        limits.followType = LimitedAxes(row.Text(mapType::mapType));
        // A single number in the cell throws here.
        limits.vPos = {ParseFloat(reach[0]), ParseFloat(reach.at(1))};
    }
}

void CameraMgr::SetLens(float step, float speed) {
    if (std::abs(step) < leastLensStep)
        return;
    if (speed <= 0) {
        Log::Error("镜头移动速度小于0");
        speed = 1;
    }
    // From 10, a step of -2 at speed 0.5 ends at 8 after 1 second. The screen's edges are measured
    // when the zoom ends, so they lag during it.
    const float size = virtualCamera->orthographicSize;
    Tweens::Value(this, size, size + step, std::abs(step) * speed, [this](float value) {
        virtualCamera->orthographicSize = value;
    }).OnComplete({&ScreenBoder::Instance(), &ScreenBoder::SetBoder});
}

void CameraMgr::PanTo(Vec2 point, float seconds) {
    virtualCamera->Follow(nullptr);
    // Left on, the limits would hold the glide inside the map.
    GetNode().Get<FollowOnlyAxis>().SetEnabled(false);
    Tweens::Move(GetNode(), point, seconds);
}

} // namespace kestrun
