/*
 * Builds the face of a drawn hero card and runs the deal and the turn of one place in a large
 * draw. A place puts a card from BoxCard::Create under its face node, waits out its delay and then
 * plays the deal. The animator's event, not the call to Flip, marks the face as up, and FlipAtOnce
 * goes by that mark. Deal has to come first, since it supplies the card and the quality that picks
 * the sound.
 */
#include "heroes/recruit/windows/BoxCard.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/audio/AudioMgr.h"
#include "frame/common/GameCommon.h"
#include "heroes/cells/HeroStars.h"
#include "heroes/config/HeroConfigInfoMgr.h"

namespace kestrun {

REGISTER_CLASS(BoxCard);
REGISTER_CLASS(TenBoxCard);

namespace {

constexpr int purpleQuality = 4;
constexpr int orangeQuality = 5;

AudioKey FlipSound(int quality) {
    switch (quality) {
    case purpleQuality:
        return AudioKey::ZiKa;
    case orangeQuality:
        return AudioKey::ChengKa;
    default:
        return AudioKey::BaiLvLanKa;
    }
}

} // namespace

void BoxCard::Create(const HeroConfigInfo& hero, Node& parent) {
    // The quality is part of the template path, so a hero of quality 5 needs a template named
    // Card5.
    Instantiate(fmt::format("Box/rewardCard/Card{}", hero.quality), parent).Get<BoxCard>().SetInfo(hero);
}

void BoxCard::Bind(Binder& layout) {
    layout.Field("m_HeroIcon", m_HeroIcon);
    layout.Field("m_heroName", m_heroName);
    layout.Field("listStar", listStar);
    layout.Field("m_QualityBg", m_QualityBg);
    layout.Field("qualitySign", qualitySign);
}

void BoxCard::SetInfo(const HeroConfigInfo& hero) {
    m_HeroIcon->SetPicture(hero.iconUrl);
    m_QualityBg->SetPicture(HeroConfigInfoMgr::GetBoxCardBgPath(hero.quality));
    m_heroName->SetText(GameCommon::GetQualityColorString(hero.quality, hero.HeroNameString()));
    qualitySign->SetPicture(GameCommon::GetQualitySignImgUrl(hero.QualityString()));
    listStar->Show(hero.quality, hero.star);
}

void TenBoxCard::Bind(Binder& layout) {
    layout.Field(".", animator);
    layout.Field("face", face);
    animator->eventReached.Add(this, [this] { isfilp = true; });
}

void TenBoxCard::Deal(const HeroConfigInfo& hero, float delay) {
    quality = hero.quality;
    isfilp = false;
    animator->Play("away");
    face->DestroyChildren();
    BoxCard::Create(hero, *face);
    // A FlyIn left over from an earlier deal would otherwise play "deal" on the new card at the
    // wrong time.
    StopAllRoutines();
    StartRoutine(FlyIn(delay));
}

Routine TenBoxCard::FlyIn(float delay) {
    co_await Wait::Seconds(delay);
    animator->Play("deal");
}

void TenBoxCard::Flip() {
    animator->Play("FX_fanpai_TeanCard");
    AudioMgr::PlaySFX2D(FlipSound(quality), true);
}

void TenBoxCard::FlipAtOnce() {
    if (isfilp)
        return;
    animator->Play("filp");
    AudioMgr::PlaySFX2D(AudioKey::BaiLvLanKa, true);
}

} // namespace kestrun
