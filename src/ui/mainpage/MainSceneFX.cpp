/*
 * Plays the flight of gained currency: a burst at the start point, then a number of icons that
 * fade in, scatter, gather and fly one after another into the counter on the currency bar.
 * `AddCoinsFX` finds the counter, starts one routine for each icon and locks the start button for
 * a fixed time. The start point is shared state that `SetCustomStartPoint` changes, so it has to
 * be set before the call that should use it.
 */
#include "ui/mainpage/MainSceneFX.h"

#include "engine/app/Log.h"
#include "engine/app/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frame/audio/AudioMgr.h"
#include "items/MainMaterialsPanel.h"
#include "skills/effects/EffectMgr.h"
#include "tables/keys/materials.h"

namespace kestrun {
namespace {

struct Effect {
    const char* path;
    float seconds;
};

constexpr Effect startBurst{"effects/UI/NewFX_UI_huode_jinbi_tx1/NewFX_UI_huode_jinbi_tx1", 1.2f};
constexpr Effect flyingIcon{"effects/UI/NewFX_UI_xz_zuanshi/NewFX_UI_xz_zuanshi", 3};
constexpr Effect arrivalBurst{"effects/UI/NewFX_UI_xz_jinbi_bg/NewFX_UI_xz_jinbi_bg", 1};

// An icon appears, scatters, gathers again, and flies when its turn comes. In seconds and canvas units.
constexpr float appearSeconds = 0.1f;
constexpr float scatterSeconds = 0.5f;
constexpr float scatterReach = 150;
constexpr float gatherSeconds = 0.2f;
constexpr float gatherReach = 50;
constexpr float turnSeconds = 0.02f;
constexpr float flightSeconds = 0.5f;
constexpr float popScale = 1.3f;
constexpr float popSeconds = 0.03f;
// Counted from the call, icon `index` lands after 0.1 + 0.5 + 0.2 + 0.02 * index + 0.5 seconds.
// Two seconds therefore cover 35 icons, the last of which lands at 1.98; longer stages or more
// icons need a longer lock.
constexpr float buttonReturnSeconds = 2;

EffectMgr::Handle Play(Effect effect, Ref<Node> parent, Vec2 position) {
    auto info = EffectMgr::EffectPlayInfo::At(effect.path, position, effect.seconds);
    info.emParentType = EffectMgr::EMParentNodeType::Self;
    EffectMgr::Handle handle = EffectMgr::PlayEffect(info, parent);
    if (handle)
        handle->objFX->SetScale(1);
    return handle;
}

// Each axis is drawn on its own, so the points fill a square: with a reach of 150 a corner lies
// about 212 units away.
Vec2 Near(Vec2 point, float reach) {
    return point + Vec2{Random::Range(-reach, reach), Random::Range(-reach, reach)};
}

// The second tween is delayed by the length of the first, so the icon grows for 0.03 seconds and
// then shrinks for 0.03 back to a scale of 1.
void PlayScale(Ref<Node> icon) {
    Tweens::Scale(icon, popScale, popSeconds);
    Tweens::Scale(icon, 1, popSeconds).SetDelay(popSeconds);
}

} // namespace

REGISTER_CLASS(MainSceneFX);

void MainSceneFX::Bind(Binder& layout) {
    layout.Field("fxParent", fxParent);
    layout.Field("CustomStartPoint", CustomStartPoint);
    layout.Field("../../StartGameBtn", StartGameBtn);
}

void MainSceneFX::WhenCreated() {
    InstanceSlot<MainSceneFX>() = this;
    StartPoint = fxParent;
}

// Only the place of `start` is copied, to a marker node, so the flight does not follow it if it
// moves later. The choice holds for later flights until this is called again.
void MainSceneFX::SetCustomStartPoint(Ref<Node> start) {
    StartPoint = start ? CustomStartPoint : fxParent;
    if (!start)
        return;
    const Widget* widget = start->TryGet<Widget>();
    CustomStartPoint->SetWorldPosition(widget ? widget->CanvasRect().Centre() : start->WorldPosition());
}

// The routines are not tied to the node's being active: it travels with the bar through windows that get hidden, and
// the start button must come back all the same.
void MainSceneFX::AddCoinsFX(materialsKey key, Callback<int> funOver, int fxnum) {
    const Ref<MainMaterialsPanel> bar = MainMaterialsPanel::Instance();
    // Without a bar there is nowhere to fly to: `funOver` is not called and the start button stays
    // as it is.
    if (!bar)
        return;
    // The cast relies on both enums giving a currency the same number.
    Node& end = bar->GetWidgetObj(static_cast<MainMaterialsPanel::EMMATType>(key))->At("ImageBG/ImageIcon");
    ShowCoinsFX(key, end, fxnum, funOver);
    // An older wait would unlock the button in the middle of the new flight. With calls at 0 and
    // 1.5 seconds, the button returns at 3.5, not at 2.
    buttonReturn.Stop();
    buttonReturn = Routines::Start(this, MayOnClick());
}

void MainSceneFX::ShowCoinsFX(materialsKey key, Ref<Node> end, int showCionNum, const Callback<int>& funOver) {
    if (key == materialsKey::matCash)
        AudioMgr::PlaySFX2D(AudioKey::MainCashFly);
    else if (key == materialsKey::matCoin)
        AudioMgr::PlaySFX2D(AudioKey::MainCoinFly);
    Play(startBurst, fxParent, StartPoint->WorldPosition());
    for (int index = 0; index < showCionNum; ++index)
        Routines::Start(this, CreateCion(key, StartPoint->WorldPosition(), end, index, funOver));
}

Routine MainSceneFX::CreateCion(materialsKey key, Vec2 start, Ref<Node> end, int index, Callback<int> funOver) {
    co_await Wait::Seconds(appearSeconds);
    const EffectMgr::Handle handle = Play(flyingIcon, fxParent, start);
    // An icon whose effect cannot be played never reports its arrival, so `funOver` may run fewer
    // times than icons were asked for.
    if (!handle)
        co_return;
    const Ref<Node> icon = handle->objFX;
    Image& picture = icon->At("daibi").Get<Image>();
    picture.SetPicture(Tables::materials().Text(key, materialsType::imgUrl_70x70));
    picture.SetAlpha(0);
    picture.TweenAlpha(1, appearSeconds);

    const auto arrive = [this, handle, end, index, funOver] {
        PlayScale(end);
        Play(arrivalBurst, fxParent, end->WorldPosition());
        funOver(index);
        Log::Info("MainSceneFX:: 索引飞行完成 {}", index);
        handle->CompleteIfPlaying();
    };
    Tweens::Move(icon, Near(start, scatterReach), scatterSeconds).SetEase(Ease::OutExpo);
    Tweens::Move(icon, Near(start, gatherReach), gatherSeconds).SetEase(Ease::InQuad).SetDelay(scatterSeconds);
    // The target is read here, before the flight, while the arrival burst reads it again on
    // landing. The delay puts the icons in a row: index 0 leaves after 0.7 seconds, index 5 after
    // 0.8.
    Tweens::Move(icon, end->WorldPosition(), flightSeconds)
        .SetEase(Ease::InCubic)
        .SetDelay(scatterSeconds + gatherSeconds + turnSeconds * static_cast<float>(index))
        .OnComplete({this, arrive});
}

Routine MainSceneFX::MayOnClick() {
    StartGameBtn->SetInteractable(false);
    co_await Wait::Seconds(buttonReturnSeconds);
    StartGameBtn->SetInteractable(true);
}

} // namespace kestrun
