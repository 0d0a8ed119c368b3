#pragma once

#include "frame/Singleton.h"

#include <array>

namespace kestrun {

class Slider;
class Widget;
struct TimerEvent;

enum class EMMainPage { shop, fight, main, refuge, upgrade };

/// The tab bar at the bottom of the main scene, which shows one of the pages beside it. The attributes `vMax` and
/// `vMin` are the sizes of the chosen tab and of the others.
class DownBTScroll final : public Component {
public:
    /// Empty outside the main scene.
    static Ref<DownBTScroll> Instance() { return InstanceSlot<DownBTScroll>(); }

    void Bind(Binder& layout) override;

    /// The page `fight` is not open yet, and only says so.
    void ChangePage(EMMainPage page);
    Node& Page(EMMainPage page) const { return *tabs[static_cast<std::size_t>(page)].page; }

private:
    struct Tab {
        /// Empty for `fight`.
        Ref<Node> page;
        Ref<Widget> button;
        Ref<Node> sign;
        Ref<Widget> label;
    };

    void WhenCreated() override { InstanceSlot<DownBTScroll>() = this; }
    void WhenStarted() override;

    void ShowTab(const Tab& tab, bool chosen);

    std::array<Tab, 5> tabs;
    Ref<Slider> slider;
    Ref<TimerEvent> labelTimer;
    Vec2 vMax{236, 177};
    Vec2 vMin{116, 177};
};

} // namespace kestrun
