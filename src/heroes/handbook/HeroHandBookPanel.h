#pragma once

#include "heroes/hub/RefugeBaseFuntionPanel.h"

namespace kestrun {

class HeroConfigInfo;
class HeroInfoItem;
class Text;

/// A hero kind's card in the handbook, at its top level, and marked if the player has never owned one.
class HeroHandBookItem final : public Component {
public:
    void Bind(Binder& layout) override;
    void SetInfo(const HeroConfigInfo& heroInfo);

    Callback<const HeroConfigInfo&> ClickCall;

private:
    Ref<HeroInfoItem> card;
    Ref<Node> UnLockTips;
    const HeroConfigInfo* m_Data = nullptr;
};

/// The handbook's cards of the one quality that the attribute `quality` gives.
class HeroHandBookSection final : public Component {
public:
    void Bind(Binder& layout) override;
    void SetInfo(const std::vector<const HeroConfigInfo*>& datas);
    int Quality() const { return quality; }

private:
    void ClickCall(const HeroConfigInfo& heroConfigInfo);

    Ref<Text> title;
    Ref<HeroHandBookItem> item;
    int quality = 0;
};

/// The hero handbook, a panel of the hub and the piece `HeroHandBook`: every kind at its final grade.
class HeroHandBookPanel final : public RefugeBaseFuntionPanel {
public:
    void Bind(Binder& layout) override;
    void OnFocus() override { Refresh(); }
    void Refresh();

private:
    std::vector<Ref<HeroHandBookSection>> m_Sections;
};

} // namespace kestrun
