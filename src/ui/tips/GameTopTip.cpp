/*
 * Shows one toast through static calls that share a single persistent instance; a new tip replaces
 * the text and restarts the timer that hides it.
 */
#include "ui/tips/GameTopTip.h"

#include "engine/routines/Invocations.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "frame/PersistentInstance.h"

namespace kestrun {
namespace {

constexpr float shownSeconds = 1.5f;

} // namespace

REGISTER_CLASS(GameTopTip);

GameTopTip& GameTopTip::Instance() {
    return PersistentInstance<GameTopTip>("Overlays/GameTopTip");
}

void GameTopTip::Bind(Binder& layout) {
    layout.Field("toast", toast);
    layout.Field("txt_info", txt_info);
}

void GameTopTip::Tips(std::string str) {
    GameTopTip& tip = Instance();
    tip.toast->SetActive(true);
    tip.txt_info->SetText(std::move(str));
    // Drops the hide still pending from an earlier tip. Otherwise a tip shown 1 second after
    // another would vanish after only 0.5 seconds.
    Invocations::Cancel(tip);
    Invocations::Invoke(shownSeconds, {&tip, &GameTopTip::HideWindow});
}

std::string GameTopTip::Shown() {
    const GameTopTip& tip = Instance();
    return tip.toast->IsActive() ? tip.txt_info->GetText() : "";
}

void GameTopTip::HideWindow() {
    toast->SetActive(false);
}

} // namespace kestrun
