#pragma once

#include <string_view>

namespace kestrun {

constexpr std::string_view gameTitle = "Kestrun";
/// The channel that notices, attribution and analytics know this build by.
constexpr std::string_view releaseChannel = "brevix";

enum class ChannelType { None, Sundal, Pellor };

/// The distribution channel that this build is made for.
class ChannelManager {
public:
    static constexpr ChannelType CurChannel = ChannelType::Pellor;

    /// The channel's number at the payment server.
    static constexpr std::string_view ThinkingChancel() {
        return CurChannel == ChannelType::Sundal ? "2" : CurChannel == ChannelType::Pellor ? "1" : "";
    }
};

} // namespace kestrun
