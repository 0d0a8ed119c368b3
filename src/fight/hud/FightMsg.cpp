/*
 * Plays one floating number from Show until its return to the pool, with scale and drift worked
 * out from its age alone.
 */
#include "fight/hud/FightMsg.h"

#include "engine/app/Time.h"
#include "engine/scene/Binder.h"
#include "engine/text/WorldText.h"
#include "engine/tween/Ease.h"

namespace kestrun {

REGISTER_CLASS(FightMsg);

void FightMsg::Bind(Binder& layout) {
    layout.Field("txtWhite", txtWhite);
    layout.Value("startScale", startScale);
    layout.Value("peakScale", peakScale);
    layout.Value("endScale", endScale);
    layout.Value("swellTime", swellTime);
    layout.Value("shrinkTime", shrinkTime);
    layout.Value("driftTime", driftTime);
    layout.Value("drift", drift);
}

void FightMsg::Show(int value, Vec2 position, ObjectPoolMgr::Kind kind) {
    poolKind = kind;
    GetNode().SetWorldPosition(position);
    txtWhite->SetText(std::to_string(value));
    // The node is reused, so clock and pose must both start over here, or the last number's
    // shrunken end would still show.
    age = 0;
    FlyPath();
}

void FightMsg::EachFrame() {
    age += Time::Delta();
    if (age < ShrinkStart() + shrinkTime)
        FlyPath();
    else
        ObjectPoolMgr::Instance().SetObject(poolKind, GetNode());
}

// Before the shrinking starts, its share clamps to 0 and only the swelling counts. The easing is
// quick at first: halfway through swellTime the scale is already 75% of the way to peakScale.
void FightMsg::FlyPath() {
    const auto share = [](float seconds, float length) { return Eased(Ease::OutQuad, Clamp01(seconds / length)); };
    const float swollen = Lerp(startScale, peakScale, share(age, swellTime));
    Node& text = txtWhite->GetNode();
    text.SetScale(Lerp(swollen, endScale, share(age - ShrinkStart(), shrinkTime)));
    text.SetPosition(drift * share(age, driftTime));
}

} // namespace kestrun
