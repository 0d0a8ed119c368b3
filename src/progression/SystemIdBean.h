#pragma once

#include <string>

namespace kestrun {

enum class systemIdKey;

/// Tells whether the level that opens a feature is passed. It suits only rows that ask for one level or for nothing;
/// `GameCommon::SystemUnLcok` tests any condition.
class SystemIdBean {
public:
    explicit SystemIdBean(systemIdKey key) : m_key(key) {}

    bool SystemIsUnlock() const;
    /// Names the level that opens the feature; empty if it needs none.
    std::string SystemUnlcokTips() const;

private:
    systemIdKey m_key;
};

} // namespace kestrun
