#pragma once

#include <map>
#include <string>
#include <string_view>

namespace kestrun {

class Json;

/// Turns a share of the player's state into members of the cloud save's record, and back.
class IServerBackUp {
public:
    virtual ~IServerBackUp() = default;
    virtual Json ToJsonData() const = 0;
    virtual void ParseJson(const Json& record) const = 0;
};

/// Carries the whole preference store, each entry as the member "type#key" with its value as text. What belongs to the
/// device (its account and its identity check) is not uploaded. A restore adds and overwrites, and never deletes.
class EqualBackUp final : public IServerBackUp {
public:
    /// From "int", "float" or "string" to the entries of that type.
    using Datas = std::map<std::string, std::map<std::string, std::string>>;

    static Datas GetAllDatas();
    static bool CheckSkip(std::string_view key);

    Json ToJsonData() const override;
    void ParseJson(const Json& record) const override;
};

} // namespace kestrun
