#pragma once

#include "engine/scene/Component.h"
#include "frame/time/DateTime.h"
#include "heroes/recruit/RecruitMgr.h"

namespace kestrun {

class Slider;
class Text;
struct HeroInfo;

/// A chest on the choose-box bar; the piece `ChoiceChest`. Once the shared progress has reached its need, a tap lets
/// the player pick a hero of its quality.
class BoxProgressItem final : public Component {
public:
    void Bind(Binder& layout) override;
    void Refresh();

private:
    void OnClick();
    void Claim(const HeroInfo& hero);

    Ref<Text> m_ProgressText;
    Ref<Node> Red;
    RecruitChooseBoxType BoxType = RecruitChooseBoxType::None;
};

/// The shop's recruit area; the piece `RecruitBoxes`. It keeps the choose-box bar up to date, and decides once, when it
/// starts, whether the week-day box is on sale.
class ShopRecruitCtrl final : public Component {
public:
    void Bind(Binder& layout) override;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void EachFrame() override;

    void RefreshProgress();
    void RefreshTime();

    Ref<Node> SpBoxRoot;
    Ref<Text> LeftTimeText;
    Ref<Slider> Progress;
    std::vector<Ref<BoxProgressItem>> boxProgressItems;
    /// The week-day box closes at 0:00 on this day.
    DayOfWeek CloseDay = DayOfWeek::Monday;
    /// Seconds since the count-down was last written.
    float CheckTime = 0;
};

} // namespace kestrun
