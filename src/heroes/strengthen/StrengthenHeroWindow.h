#pragma once

#include "ui/framework/UIWindowBase.h"

namespace kestrun {

class GetResItem;
class HeroConfigInfo;
class HeroInfoItem;
class HeroQualityAnimItem;
class HeroStarRow;
class Image;
class Text;
struct HeroInfo;
struct StrengthenpanelEfts;

/// One line of what strengthening would add.
class StrengthenpanelEftItem final : public Component {
public:
    void Bind(Binder& layout) override;
    void SetInfo(const StrengthenpanelEfts& gain);

private:
    Ref<Image> m_Icon;
    Ref<Text> m_addnum;
    Ref<Text> m_addText;
};

/// A hero at one grade, in the strengthening window; the piece `GradePodium`.
class StrengthenGradeItem final : public Component {
public:
    void Bind(Binder& layout) override;
    /// Also clears the effects of earlier steps away.
    void SetInfo(const HeroConfigInfo& config);
    void PlayEffect(int quality);

private:
    Ref<HeroQualityAnimItem> figure;
    Ref<HeroStarRow> listStar;
    Ref<Node> m_FxRoot;
};

/// Shows a hero beside its next grade, with the cost and the gains, and strengthens it. The hub's list opens it.
class StrengthenHeroWindow final : public UIWindowBase {
public:
    void Bind(Binder& layout) override;
    void OnOpen() override;
    void OnClose() override;
    void OnClickClose() override;

    void SetInfo(const std::string& id);

    /// After the player has closed the window.
    Callback<> CloseCall;

private:
    void ShowNextGrade(const HeroInfo& hero, const HeroConfigInfo& next);
    void OnStrengthenClick();

    Ref<Node> currencyBar;
    Ref<Text> txtName;
    Ref<Text> txtLevel;
    Ref<StrengthenGradeItem> m_CurheroAnimItem;
    Ref<StrengthenGradeItem> m_NextheroAnimItem;
    Ref<GetResItem> m_GetItem;
    Ref<HeroInfoItem> m_NeedHeroItem;
    Ref<Text> m_needCardText;
    Ref<GetResItem> needMaterial;
    Ref<StrengthenpanelEftItem> gainItem;
    /// What there is only while the hero has a next grade, and what stands in for it afterwards.
    std::vector<Ref<Node>> nextGradeNodes;
    Ref<Node> lastGradeNote;

    std::string m_TargetID;
};

} // namespace kestrun
