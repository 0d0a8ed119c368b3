#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class Animator;
class RecruitBtnController;
class RecruitOffer;
class Text;
enum class recruitKey;

/// One recruit box of the shop; the piece `RecruitBox`. It opens for its price, for its item, or once in a cool-down
/// for a video. The attribute `TargetKey` names the box's own kind, and `kinds` that of each price button.
class ShopRecruitItem final : public Component {
public:
    void Bind(Binder& layout) override;

private:
    struct RecruitBtnControllerStruct {
        recruitKey TargetKey;
        Ref<RecruitBtnController> BtnCtrl;
    };

    void WhenEnabled() override;
    void WhenStarted() override;
    void WhenDisabled() override;
    void EachFrame() override;

    void BindPriceButtons(Binder& layout);
    void RefreshSelf();
    void ShowCoolDown();
    void ShakeRepetexd();
    void OnVedioBtn();
    void OnVideoWatched();
    void OnMatBtn(recruitKey key);
    void OnItemBtn(recruitKey key);
    void OpenBox(recruitKey key, bool needdelete);

    Ref<Text> m_Title;
    Ref<RecruitOffer> offer;
    Ref<Animator> box;
    /// May be missing.
    Ref<Node> m_ad_Btn;
    Ref<Text> m_CountDown_Text;
    std::vector<RecruitBtnControllerStruct> BtnCtrls;

    recruitKey TargetKey{};
    std::string CountDownName;
    bool EnableShake = true;
};

} // namespace kestrun
