#pragma once

#include "ui/framework/UIWindowBase.h"

namespace kestrun {

class Animator;
class HeroConfigInfo;
class RecruitBtnController;
class RecruitOffer;
class TenBoxCard;
class Text;
enum class recruitKey;
struct RecruitBean;

/// Opens a recruit box that has been paid for, reveals its heroes and offers the box again. The heroes are granted
/// before the reveal starts, so leaving early loses nothing.
class OpenBoxWindow final : public UIWindowBase {
public:
    void Bind(Binder& layout) override;
    void OnOpen() override;
    void OnClose() override;

    /// `needDelete` counts the draws against the daily limit, which a free opening does not.
    void OpenBox(recruitKey key, bool needDelete);

    /// Runs on every kind of close.
    Callback<> CloseCall;

private:
    void Reward(const RecruitBean& kind);
    Routine BeginOpen(std::string boxUrl);
    Routine BeginTenFx();
    void OpenTenNow();
    void ShowBtn();
    void OnClickBuy(recruitKey key);
    void OnClickItem(recruitKey key);

    Ref<Text> title;
    Ref<Node> currencyBar;
    Ref<Node> m_SingleRoot;
    Ref<Node> m_BoxRoot;
    Ref<Node> m_OpenFx;
    Ref<Animator> m_CardRoot;
    Ref<Node> m_TenRoot;
    std::vector<Ref<TenBoxCard>> m_TrenCardRoots;
    Ref<Node> QuickBg;
    Ref<Animator> m_BtnRoot;
    Ref<RecruitOffer> offer;
    std::vector<Ref<RecruitBtnController>> BtnCtrls;

    recruitKey m_key{};
    /// In the order of the draws.
    std::vector<const HeroConfigInfo*> m_RewardHeros;
    RoutineHandle reveal;
};

} // namespace kestrun
