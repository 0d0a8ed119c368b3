#pragma once

#include "engine/base/Callback.h"
#include "frame/Singleton.h"
#include "tables/BaseTable.h"

namespace kestrun {

/// Loads every configuration table once, at start-up, and keeps them until the app ends.
class TableMgr final : public Singleton<TableMgr> {
public:
    /// With `isAnsyc`, the tables arrive in later frames and `over` runs after the last; if one is faulty, `over`
    /// never runs and `Errors` says why. Without it, all are parsed before the call returns, a faulty one throws, and
    /// neither `over` nor the progress is touched. A second call loads nothing.
    void LoadBaseConfig(Callback<> over, bool isAnsyc);
    /// Parses all tables at once, for tools and tests.
    static void LoadNow() { Instance().LoadBaseConfig({}, false); }

    /// One "file:line: message" for each table that could not be loaded.
    const std::vector<std::string>& Errors() const { return errors; }

    const BaseTable& Get(int place) const;
    const BaseTable& Get(std::string_view name) const;

    /// From 0 to 1.
    float fProgress = 0;

private:
    void Parse(BaseTable& table, const std::optional<std::string>& text);
    void LoadOverCB();

    /// In load order; empty until a load begins.
    std::vector<BaseTable> tables;
    std::unordered_map<std::string_view, int> placesByName;
    std::vector<std::string> errors;
    std::size_t loaded = 0;
    Callback<> funOver;
};

} // namespace kestrun
