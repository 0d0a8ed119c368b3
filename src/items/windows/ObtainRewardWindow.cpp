#include "items/windows/ObtainRewardWindow.h"

#include "engine/tween/Tween.h"
#include "engine/ui/FillCells.h"
#include "engine/ui/ScrollView.h"
#include "heroes/cells/HeroInfoItem.h"
#include "items/cells/MaterialBgItem.h"

namespace kestrun {
namespace {

// In seconds. However long the list, its cells have all begun to pop in after `lastPopDelay`.
constexpr float popTime = 0.25f;
constexpr float popInterval = 0.05f;
constexpr float lastPopDelay = 0.5f;

void PopIn(Node& cell, int index) {
    Tweens::Kill(cell);
    cell.SetScale(0);
    Tweens::Scale(cell, 1, popTime)
        .SetEase(Ease::OutBack)
        .SetDelay(std::min(popInterval * static_cast<float>(index), lastPopDelay));
}

} // namespace

REGISTER_CLASS(ObtainRewardWindow);

void ObtainRewardWindow::Bind(Binder& layout) {
    layout.Field("m_HeroInfoItem", m_HeroInfoItem);
    layout.Field("m_ItemRoot", m_ItemRoot);
    layout.Field("list", list);
    layout.Field("cell", cell);
}

void ObtainRewardWindow::SetInfo(const std::vector<MaterialNumModel>& rewards) {
    FillCells(cell, rewards, [](MaterialBgItem& item, const MaterialNumModel& reward, int index) {
        item.Show(reward);
        PopIn(item.GetNode(), index);
    });
    ShowHero(false);
    list->ScrollToStart();
}

void ObtainRewardWindow::SetInfo(const HeroInfo& hero) {
    m_HeroInfoItem->SetInfo(std::make_shared<HeroInfo>(hero));
    ShowHero(true);
}

void ObtainRewardWindow::SetInfo(const HeroConfigInfo& hero) {
    m_HeroInfoItem->SetInfo(hero);
    ShowHero(true);
}

void ObtainRewardWindow::ShowHero(bool isHero) {
    m_HeroInfoItem->SetActive(isHero);
    m_ItemRoot->SetActive(!isHero);
}

// The callback may open the next dialog, so it waits until this one has left its stack.
void ObtainRewardWindow::OnClickClose() {
    const Callback<> call = std::exchange(CloseCall, {});
    UIWindowBase::OnClickClose();
    call();
}

void ObtainRewardWindow::OnClose() {
    std::exchange(CloseCall, {})();
}

} // namespace kestrun
