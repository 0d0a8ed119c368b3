/*
 * Switches one shared overlay on and off and turns its spinner. Calls are not counted, so a single
 * `Hide` ends any number of `Show` calls.
 */
#include "frame/startup/LoadingMask.h"

#include "engine/app/Time.h"
#include "engine/scene/Binder.h"
#include "frame/PersistentInstance.h"

namespace kestrun {
namespace {

constexpr float degreesPerSecond = -300;

LoadingMask& TheMask() {
    return PersistentInstance<LoadingMask>("Overlays/LoadingMask");
}

} // namespace

REGISTER_CLASS(LoadingMask);

void LoadingMask::Show() {
    TheMask().SetActive(true);
}

void LoadingMask::Hide() {
    TheMask().SetActive(false);
}

bool LoadingMask::IsShown() {
    return TheMask().IsActive();
}

void LoadingMask::Bind(Binder& layout) {
    layout.Field("spinner", spinner);
}

void LoadingMask::EachFrame() {
    // Unscaled time keeps the spinner turning while the game's time is stopped, one turn every 1.2
    // seconds.
    spinner->SetRotation(spinner->Rotation() + degreesPerSecond * Time::UnscaledDelta());
}

} // namespace kestrun
