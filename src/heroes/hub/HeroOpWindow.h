#pragma once

#include "heroes/HeroInfo.h"
#include "ui/framework/UIWindowBase.h"

namespace kestrun {

class GetResItem;
class HeroPropertyPanel;
class HeroQualityAnimItem;
class HeroSkillInfoItem;
class HeroStarRow;
class Image;
class ScrollView;
class Text;
class Toggle;

/// A hero's details: its figure, skill piece, effects and properties. It changes nothing itself.
class HeroOpWindow final : public UIWindowBase {
public:
    void Bind(Binder& layout) override;
    void OnClose() override;

    /// The hero need not be owned.
    void SetInfo(const SharedHero& hero);
    /// Shows the select and the disband button until the window closes.
    void SetActions(Callback<HeroOpWindow&> select, Callback<HeroOpWindow&> disband);

private:
    void ShowSkillPiece(const HeroInfo& hero);
    void ShowPropertyPanel(bool show);

    Ref<Text> m_HeroName;
    Ref<HeroQualityAnimItem> m_HeroAnimItem;
    Ref<Text> txtLevel;
    Ref<HeroStarRow> listStar;
    Ref<Image> m_bdIcon;
    Ref<Text> m_bdName;
    Ref<Text> m_bdDesc;
    Ref<Text> BdLevelText;
    Ref<GetResItem> m_GetItem;
    Ref<HeroSkillInfoItem> effectItem;
    Ref<Node> m_SkillRoot;
    Ref<HeroPropertyPanel> m_PropertyPanel;
    Ref<Toggle> effectsTab;
    Ref<ScrollView> list;
    Ref<Node> actions;

    Callback<HeroOpWindow&> SelectClickCall;
    Callback<HeroOpWindow&> DeleteClickCall;
};

} // namespace kestrun
