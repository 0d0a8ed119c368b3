#pragma once

#include "engine/scene/Component.h"
#include "heroes/HeroInfo.h"

namespace kestrun {

class HeroStarRow;
class Image;
class Text;

/// A hero's tall card; the piece `HeroCard`.
class HeroInfoItem : public Component {
public:
    void Bind(Binder& layout) override;

    virtual void SetInfo(const SharedHero& hero);
    /// A kind rather than a hero, so without a level.
    void SetInfo(const HeroConfigInfo& config);
    void SetLevel(int level);

    /// Greys the card, and says why.
    void SetMaskText(bool set, std::string text);
    void SetSelect(bool set);
    bool IsSelect() const;
    /// Whether the mask is shown.
    bool InUse() const;
    const SharedHero& Data() const { return m_herodata; }

    Callback<HeroInfoItem&> ClickCall;

protected:
    Ref<Text> m_NameText;
    Ref<HeroStarRow> listStar;

private:
    Ref<Text> m_Lv_Text;
    Ref<Image> m_QualityBg;
    Ref<Image> m_HeroIcon;
    std::vector<Ref<Image>> m_QualityTab;
    Ref<Image> m_featureIcon;
    Ref<Image> m_forceIdIcon;
    Ref<Node> m_SelectTips;
    Ref<Node> m_MaskBg;
    Ref<Text> m_MaskText;
    SharedHero m_herodata;
};

/// The card in a mission's list, which shows what the hero would add to it; the piece `MissionHeroCard`.
class HeroSuddenItem final : public HeroInfoItem {
public:
    void Bind(Binder& layout) override;
    /// Masks a hero who is on patrol or on a mission.
    void SetInfo(const SharedHero& hero) override;
    /// Shows the bonus for a mission of this type in place of the name and the stars.
    void SetSuccessText(std::string_view targetfeature);

private:
    Ref<Node> m_UpTips;
};

} // namespace kestrun
