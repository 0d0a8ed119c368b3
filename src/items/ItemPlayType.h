#pragma once

namespace kestrun {

/// How a grant is shown. The values are flags.
enum class ItemPlayType {
    Default = 0,
    /// Icons fly into the currency bar.
    Play = 1,
    /// The reward window opens, and the change events wait until it closes.
    ShowWindow = 2,
    ShowWindowAndPlay = ShowWindow | Play,
    NoStoreReward = 4,
};

constexpr ItemPlayType operator|(ItemPlayType a, ItemPlayType b) {
    return static_cast<ItemPlayType>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr ItemPlayType operator&(ItemPlayType a, ItemPlayType b) {
    return static_cast<ItemPlayType>(static_cast<int>(a) & static_cast<int>(b));
}

} // namespace kestrun
