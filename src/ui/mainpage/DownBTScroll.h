#pragma once

#include "frame/Singleton.h"

namespace kestrun {

enum class EMMainPage { shop, fight, main, refuge, upgrade };

/// The tab bar at the bottom of the main scene.
class DownBTScroll final : public Component {
public:
    /// Empty outside the main scene.
    static Ref<DownBTScroll> Instance() { return InstanceSlot<DownBTScroll>(); }

    void ChangePage(EMMainPage page);
};

} // namespace kestrun
