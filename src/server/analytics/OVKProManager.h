#pragma once

#include "engine/json/Json.h"
#include "frame/Singleton.h"
#include "server/analytics/OVKKeys.h"

namespace kestrun {

class ObjectArray;

/// The game's one analytics layer. It hands each report to the host as JSON text, and reports by itself the login,
/// every change of a material, and the player's wealth on a pause. A host that fails never stops the game.
class OVKProManager final : public SingletonBase<OVKProManager> {
public:
    /// `keys` lists the properties as name#type joined by ".", where type 1 is a number and 2 a text:
    /// `SendEvent("ad_button_end", "ad_id#2.is_view_complete#1", {slotName, 1})`.
    void SendEvent(std::string_view name, std::string_view keys, std::initializer_list<Json> values);
    /// Once for each save.
    void SendOnBoarding(OVKBoardStepKey step);
    /// Makes a step count as reported.
    static void MarkOnBoarding(OVKBoardStepKey step);

    /// `value` is a text or a number.
    void SetUserProperty(OVK_User_Property property, Json value, OVK_User_PropertySetType kind);
    void SetUserProperty(std::string_view name, Json value, OVK_User_PropertySetType kind);

    /// 1 if the host has a rewarded video ready or cannot tell, else 0.
    int VedioIsReady();

private:
    void WhenStarted() override;
    void WhenAppPaused(bool paused) override;
    void OnMaterialChange(const ObjectArray& args);
    void ReportWealth();
    void ReportBestHero();

    void SetUserPropertyGo(OVK_User_PropertySetType kind, const Json& properties);
    void TrackEvent(std::string_view name, const Json& properties);
    void UserLogin(std::string_view userId, std::string_view platform);
    void UserSet(const Json& properties);
    void UserAdd(const Json& properties);
    void UserSetOnce(const Json& properties);
};

} // namespace kestrun
