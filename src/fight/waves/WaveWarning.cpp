/*
 * Checks a batch's warning value and, if it is a known one, queues a popup that sounds the siren
 * and shows a banner for a few seconds.
 */
#include "fight/waves/WaveWarning.h"

#include "engine/app/Log.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"
#include "fight/hud/FightMsgMgr.h"
#include "frame/LanguageMgr.h"
#include "frame/audio/AudioMgr.h"
#include "frame/time/DelayCB.h"
#include "ui/popups/GameUIPopupQueue.h"

namespace kestrun {
namespace {

// The order matters: QueueWaveWarning takes everything from `crowd` to `boss` as a warning to
// show.
enum Warning { none, crowd, largeCrowd, boss };

constexpr const char* crowdBanner = "effects/UI/Prefab/FX_diqunlaixi/FX_diqunlaixi";
constexpr const char* bossBanner = "effects/UI/Prefab/FX_bosslaixi/FX_bosslaixi";
constexpr int crowdText = 976;
constexpr int largeCrowdText = 977;

void ShowWarning(int warning) {
    AudioMgr::PlaySFX2D(AudioKey::Warning);
    Node& banner = Instantiate(warning == boss ? bossBanner : crowdBanner, FightMsgMgr::Instance().tranMsgParent);
    // The banner owns its own delayed removal, so the two are tied together.
    DelayCB::DelayCallBack(waveWarningSeconds, {&banner, &Node::Destroy});
    // Both crowd warnings share one banner and differ in its text. The node path belongs to that
    // banner, despite its name; the boss banner's text is left as it is.
    if (warning != boss)
        banner.At("FX_bosslaixi_g/txtLevel")
            .Get<Text>()
            .SetText(LanguageMgr::GetValue(warning == crowd ? crowdText : largeCrowdText));
}

} // namespace

bool QueueWaveWarning(Owner owner, int warning) {
    if (warning >= crowd && warning <= boss) {
        GameUIPopupQueue::Instance().AddQueue({owner, [warning] { ShowWarning(warning); }}, waveWarningSeconds);
        return true;
    }
    // An unknown value, such as 7 or -1, is logged and then counts as no warning, so the caller
    // does not wait for a banner.
    if (warning != none)
        Log::Error("这个是什么?{}", warning);
    return false;
}

} // namespace kestrun
