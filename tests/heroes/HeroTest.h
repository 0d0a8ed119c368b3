#pragma once

#include "dev/drive/WidgetSearch.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "heroes/config/HeroResMgr.h"
#include "items/ItemManager.h"
#include "progression/ProgressionTest.h"
#include "shop/vip/VipMgr.h"

namespace kestrun {

/// The real game, with short cuts for heroes, materials and the hero screens' pieces.
class HeroTest : public ProgressionTest {
protected:
    static HeroDataMgr& Roster() { return HeroDataMgr::Instance(); }
    static HeroInfo& Hero(const std::string& id) { return *Roster().getHeroInfo(id); }

    /// Replaces a cell of a loaded table until the next restart, so that hand-worked numbers survive a retuning. A
    /// manager that has read the cell needs its `Init` again.
    static void Pin(const std::string& cell, std::string value) { const_cast<std::string&>(cell) = std::move(value); }

    static std::int64_t Held(const std::string& material) { return ItemManager::Instance().getItemNum(material); }
    static void Hold(const std::string& material, std::int64_t amount) {
        ItemManager::Instance().consumeItem(material, Held(material));
        ItemManager::Instance().addItem(material, amount);
    }

    /// Gives the value of a privilege at the top VIP level, to which it raises the player.
    static vipEftAddition::AddBean TopPrivilege(VipEftRewardType type) {
        VipMgr::Instance().AddVipPoint(1'000'000);
        VipMgr::Instance().RefreshVipLv();
        return VipMgr::Instance().Addition().GettAddBean(type);
    }

    /// Puts a piece on a canvas of its own.
    template <class T>
    T& Show(const std::string& piece) {
        Node& canvas = Node::Create("canvas");
        canvas.Add<Canvas>();
        return Instantiate("Pieces/" + piece, canvas).Get<T>();
    }
    std::string TextAt(std::string_view target) { return TextOf(player.Find(target)); }
    static std::size_t CountShown(std::string_view target) { return FindShown(target).size(); }
};

} // namespace kestrun
