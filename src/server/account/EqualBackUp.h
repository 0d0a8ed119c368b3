#pragma once

#include "frame/startup/GameInit.h"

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
    static GameInit::PreferenceTexts GetAllDatas();
    static bool CheckSkip(std::string_view key);

    Json ToJsonData() const override;
    void ParseJson(const Json& record) const override;
};

} // namespace kestrun
