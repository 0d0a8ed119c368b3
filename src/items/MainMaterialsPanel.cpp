/*
 * Shows the held amounts in a bar that windows can borrow. Bind collects the counters, WhenCreated
 * publishes the bar and subscribes to material changes, and WhenStarted fills icons and amounts
 * and starts the stamina step. A change event then either rewrites its counter at once or lets it
 * count up while icons fly. SetWidget decides the parent and the visible counters, and the list it
 * stores also decides which counters may animate.
 */
#include "items/MainMaterialsPanel.h"

#include "engine/routines/Invocations.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/common/Common.h"
#include "frame/events/GlobalEvent.h"
#include "frame/time/CountDown.h"
#include "items/MaterialsEventBean.h"
#include "items/MaterialsMgr.h"
#include "items/Stamina.h"
#include "tables/keys/materials.h"
#include "ui/framework/UIManager.h"
#include "ui/mainpage/DownBTScroll.h"
#include "ui/mainpage/MainSceneFX.h"

#include <fmt/format.h>

#include <algorithm>

namespace kestrun {
namespace {

using Kind = MainMaterialsPanel::EMMATType;

// The texts are the field names in the layout. Setting is absent because it is a button without an
// amount, so loops over this table may rely on an icon and a text.
constexpr std::pair<Kind, const char*> counterIds[] = {
    {Kind::Life, "Life"},     {Kind::Coin, "Coin"},       {Kind::Cash, "Cash"},           {Kind::JinHua, "JinHua"},
    {Kind::TuBian, "TuBian"}, {Kind::LingZhi, "LingZhi"}, {Kind::ShengYiWu, "ShengYiWu"},
};
constexpr int flyingIcons = 20;
constexpr float staminaStepSeconds = 1;

// Works only while the values of EMMATType match those of materialsKey.
materialsKey MaterialOf(Kind kind) {
    return static_cast<materialsKey>(kind);
}

} // namespace

REGISTER_CLASS(MainMaterialsPanel);

Ref<MainMaterialsPanel> MainMaterialsPanel::Instance() {
    return InstanceSlot<MainMaterialsPanel>();
}

void MainMaterialsPanel::Lend(Ref<Node> parent, std::vector<EMMATType> kinds) {
    if (const auto bar = Instance())
        bar->SetWidget(parent, std::move(kinds));
}

void MainMaterialsPanel::GiveBack() {
    if (const auto bar = Instance())
        bar->ResetWidget();
}

void MainMaterialsPanel::Bind(Binder& layout) {
    for (const auto& [kind, id] : counterIds) {
        // The subscript creates the entry, so the map holds exactly the kinds bound here and can
        // serve later as the test for whether a material has a counter.
        Counter& counter = dicWidgetObj[kind];
        layout.Field(id, counter.obj);
        counter.amount = counter.obj->At("ImageBG/TextCount").Get<Text>();
    }
    layout.Field("Setting", dicWidgetObj[Kind::Setting].obj);
    layout.Field("txtLifeTime", txtLifeTime);
    layout.Click("Setting", this, [] { UIManager::OpenUIWindow("SettingWindow"); });
    layout.Click("Life", this, [] { UIManager::OpenUIWindow("BuyLifeWindow"); });
    layout.Click("Coin", this, &MainMaterialsPanel::OpenShop);
    layout.Click("Cash", this, &MainMaterialsPanel::OpenShop);
}

void MainMaterialsPanel::WhenCreated() {
    InstanceSlot<MainMaterialsPanel>() = this;
    // The parent at creation is the home to which SetWidget returns the bar when it is given no
    // parent.
    traDefaultParent = GetNode().Parent();
    GlobalEvent::AddEvent(EMCommonEvent::MaterialChange, {this, &MainMaterialsPanel::GetMaterialChangeEvent});
}

void MainMaterialsPanel::WhenStarted() {
    for (const auto& [kind, id] : counterIds) {
        Image& icon = GetWidgetObj(kind)->At("ImageBG/ImageIcon").Get<Image>();
        icon.SetPicture(Tables::materials().Text(MaterialOf(kind), materialsType::imgUrl_70x70));
    }
    // Fills the bar right away, since the repeating step first runs a second later.
    UpdateRes();
    Invocations::InvokeRepeating(staminaStepSeconds, staminaStepSeconds, {this, &MainMaterialsPanel::UpdataUserLife});
    // A window may have borrowed the bar before it started; its choice of counters must not be
    // replaced by the default ones.
    if (vecWidgetList.empty())
        ResetWidget();
}

void MainMaterialsPanel::SetWidget(Ref<Node> parent, std::vector<EMMATType> kinds) {
    if (!parent)
        parent = traDefaultParent;
    GetNode().SetParent(parent);
    // The effects follow the bar to its new parent, so that flying icons and counters stay
    // together in a borrowing window.
    if (const auto effects = MainSceneFX::Instance())
        effects->GetNode().SetParent(parent);

    // Everything is hidden first, then each wanted counter is shown and moved to the end, so the
    // bar takes the order of the list: for Coin, Cash the coin is placed last, then the cash
    // behind it.
    for (const auto& [kind, counter] : dicWidgetObj)
        counter.obj->SetActive(false);
    for (const Kind kind : kinds) {
        GetWidgetObj(kind)->SetActive(true);
        GetWidgetObj(kind)->SetAsLastSibling();
    }
    vecWidgetList = std::move(kinds);
}

void MainMaterialsPanel::ResetWidget() {
    SetWidget({}, {Kind::Life, Kind::Coin, Kind::Cash, Kind::JinHua, Kind::Setting});
}

Ref<Node> MainMaterialsPanel::GetWidgetObj(EMMATType type) const {
    const Counter* counter = dicWidgetObj.Find(type);
    return counter ? counter->obj : nullptr;
}

void MainMaterialsPanel::UpdateRes() {
    // This writes Life as a bare number; the stamina step below must follow, as it replaces that
    // with the amount and the maximum.
    for (const auto& [kind, id] : counterIds)
        ShowHeldAmount(kind);
    UpdataUserLife();
}

void MainMaterialsPanel::UpdataUserLife() {
    // Regeneration runs before the amount is read below, so the text includes what it has just
    // added. Without a countdown the timer is hidden.
    const auto countDown = Stamina::Regenerate();
    txtLifeTime->SetText(countDown ? countDown->GetCurrentTimeMS() : "");
    txtLifeTime->SetActive(countDown != nullptr);
    dicWidgetObj.At(Kind::Life)
        .amount->SetText(fmt::format("{}/{}", MaterialsMgr::GetNum(materialsKey::matLife), Stamina::GetMaxLife()));
}

void MainMaterialsPanel::GetMaterialChangeEvent(const ObjectArray& args) {
    const MaterialChangeArgs change(args);
    // Set at each event, even to an empty node, so that the start point of one grant is not left
    // over for the next.
    if (const auto effects = MainSceneFX::Instance())
        effects->SetCustomStartPoint(change.fxStartPoint);
    const auto kind = static_cast<Kind>(change.key);
    // Most materials may have no counter here; the cast value is then simply not in the map.
    if (dicWidgetObj.Contains(kind))
        ShowMaterialsFx(change, kind);
}

void MainMaterialsPanel::ShowMaterialsFx(const MaterialChangeArgs& change, EMMATType type) {
    const bool rose = change.after > change.before;
    const auto effects = MainSceneFX::Instance();
    // Icons fly only for a rise that is to be shown in some way, on a counter now in the bar, and
    // with the effects present. Otherwise the amount is written directly.
    if (!rose || change.playType == ItemPlayType::Default || !std::ranges::count(vecWidgetList, type) || !effects) {
        ShowHeldAmount(type, rose);
        return;
    }
    // A rise from 100 to 150 gives 2 per icon: icon 0 shows 100, icon 5 shows 110, icon 18 shows
    // 136. The division drops 10, so the last icon shows the held amount instead. A rise below 20
    // gives 0 per icon, and the text waits at the old amount until that last icon.
    const std::int64_t perIcon = (change.after - change.before) / flyingIcons;
    const auto countUp = [this, type, perIcon, before = change.before](int icon) {
        if (icon + 1 == flyingIcons)
            ShowHeldAmount(type, true);
        else
            dicWidgetObj.At(type).amount->SetText(Common::ValueChange(static_cast<double>(before + perIcon * icon)));
    };
    effects->AddCoinsFX(change.key, {this, countUp}, flyingIcons);
}

// The amount is read now, not taken from the event, since the player may have spent some while the icons flew.
void MainMaterialsPanel::ShowHeldAmount(EMMATType type, bool rose) {
    std::string text = Common::ValueChange(static_cast<double>(MaterialsMgr::GetNum(MaterialOf(type))));
    if (type == Kind::Life && rose)
        text += fmt::format("/{}", Stamina::GetMaxLife());
    dicWidgetObj.At(type).amount->SetText(std::move(text));
}

void MainMaterialsPanel::OpenShop() {
    // Windows close first, so that none covers the shop page.
    UIManager::CloseAllUI();
    if (const auto tabs = DownBTScroll::Instance())
        tabs->ChangePage(EMMainPage::shop);
}

} // namespace kestrun
