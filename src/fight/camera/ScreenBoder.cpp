/*
 * Measures half the camera's view and stores it as signed distances from the centre, so `View`
 * needs just the camera's position to place the edges.
 */
#include "fight/camera/ScreenBoder.h"

#include "engine/app/Log.h"
#include "engine/base/ClassRegistry.h"
#include "engine/render/Camera.h"

namespace kestrun {

REGISTER_CLASS(ScreenBoder);

void ScreenBoder::SetBoder() {
    // A view of 20 by 10 puts right and left at 10 and -10, top and bottom at 5 and -5.
    const Vec2 half = GetNode().Get<Camera>().View().Size() / 2;
    fScreenRBoder = fWDistance = half.x;
    fScreenTBoder = fHDistance = half.y;
    fScreenLBoder = -half.x;
    fScreenBBoder = -half.y;
    vTopLeftOffset = {fScreenLBoder, fScreenTBoder};
    vBottomRightOffset = {fScreenRBoder, fScreenBBoder};
    const Vec2 centre = GetNode().WorldPosition();
    Log::Info("ScreenBoder::tran:({}, {}), r:{}, l:{}, t:{}, b:{}", centre.x, centre.y, fScreenRBoder, fScreenLBoder,
              fScreenTBoder, fScreenBBoder);
}

} // namespace kestrun
