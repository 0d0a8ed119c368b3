/*
 * Reports events and user properties to the host's analytics. Events pass through SendEvent, which
 * builds a JSON object from a compact key list, or go straight to TrackEvent; properties pass
 * through SetUserPropertyGo, which picks the host call by kind. All of them end in CallHost, which
 * swallows failures so that analytics cannot interrupt the game. WhenStarted logs the device in
 * and subscribes to material changes, and WhenAppPaused sends a snapshot of the player's holdings
 * and best hero.
 */
#include "server/analytics/OVKProManager.h"

#include "engine/app/Log.h"
#include "engine/base/Strings.h"
#include "engine/device/Device.h"
#include "frame/events/GlobalEvent.h"
#include "frame/save/SaveMgr.h"
#include "frame/startup/GameInit.h"
#include "frame/time/GameTimeHelper.h"
#include "heroes/HeroDataMgr.h"
#include "heroes/config/HeroConfigInfo.h"
#include "items/MaterialsEventBean.h"
#include "items/MaterialsMgr.h"
#include "server/host/ChannelManager.h"
#include "server/host/Host.h"
#include "server/host/PlatfromAPI.h"
#include "tables/keys/materials.h"

namespace kestrun {

REGISTER_CLASS(OVKProManager);

namespace {

using Property = OVK_User_Property;
using Kind = OVK_User_PropertySetType;

// The name is part of the store key, so renaming a step makes it count as not yet sent.
std::string StepKey(OVKBoardStepKey step) {
    return "OVKSTEP_" + NameOf(step);
}

/// Gives null if there is no host or the call fails, which is logged when it has a label.
Json CallHost(std::string_view method, const Host::Arguments& arguments, std::string_view label = {}) {
    try {
        if (Host* host = PlatfromAPI::GetAndroid())
            return host->Call(method, arguments);
    } catch (const std::exception&) {
        if (!label.empty())
            Log::Error("Morvane-Error{}", label);
    }
    // The same null stands for a missing host and a failed call, so callers cannot tell them
    // apart.
    return {};
}

} // namespace

// Keys are separated by dots, each with a type after "#": 1 for a number, 2 for a text.
// "resource_name#2.change_num#1" with the values "x" and 5 gives
// {"resource_name":"x","change_num":5}.
void OVKProManager::SendEvent(std::string_view name, std::string_view keys, std::initializer_list<Json> values) {
    Json properties = Json::Object();
    const std::vector<std::string> entries = Split(keys, '.');
    // Keys and values are paired by position up to the shorter of the two; whatever is left over
    // is ignored.
    for (std::size_t i = 0; i < std::min(entries.size(), values.size()); ++i) {
        const std::vector<std::string> nameAndType = Split(entries[i], '#');
        const Json& value = values.begin()[i];
        // at(1) throws for a key without a type, so the plain [1] below is within range. A type
        // other than 1 or 2 leaves the entry out.
        if (nameAndType.at(1) == "1")
            properties.Set(nameAndType[0], value.Number());
        else if (nameAndType[1] == "2" && value.IsString())
            properties.Set(nameAndType[0], value);
        else if (nameAndType[1] == "2")
            throw std::invalid_argument(fmt::format("{} of the event {} must be a text", nameAndType[0], name));
    }
    Log::Info("SendOvkPro:{} data:{}", name, properties.Write());
    TrackEvent(name, properties);
}

// Sends each step once per store. The step is marked before sending, so it is not repeated even if
// the host call fails.
void OVKProManager::SendOnBoarding(OVKBoardStepKey step) {
    if (SaveMgr::GetBool(StepKey(step)))
        return;
    MarkOnBoarding(step);
    SendEvent("onboarding_retain", "onboarding_step#1", {static_cast<int>(step)});
}

// Called on its own, this suppresses the step's event without sending it.
void OVKProManager::MarkOnBoarding(OVKBoardStepKey step) {
    SaveMgr::SetBool(StepKey(step), true);
}

void OVKProManager::SetUserProperty(Property property, Json value, Kind kind) {
    SetUserProperty(NameOf(property), std::move(value), kind);
}

void OVKProManager::SetUserProperty(std::string_view name, Json value, Kind kind) {
    SetUserPropertyGo(kind, Json::Object({{std::string(name), std::move(value)}}));
}

void OVKProManager::SetUserPropertyGo(Kind kind, const Json& properties) {
    if (kind == Kind::Add)
        UserAdd(properties);
    else if (kind == Kind::Set)
        UserSet(properties);
    else if (kind == Kind::SetOnce)
        UserSetOnce(properties);
}

// A missing host or a failed call counts as ready (1), and goes unlogged because no label is
// given.
int OVKProManager::VedioIsReady() {
    const Json ready = CallHost("GetRewardVedioIsReady", {});
    return ready.IsNull() ? 1 : ready.Int();
}

// The login goes to the host before the first event and property. The SetOnce properties are sent
// on each start, as nothing here remembers an earlier one, while total_login is sent as an
// addition of 1.
void OVKProManager::WhenStarted() {
    const std::string& deviceId = Use<Device>().id;
    UserLogin(deviceId, releaseChannel);
    TrackEvent("userlogin", Json::Object());
    SetUserProperty(Property::user_custom_id, deviceId, Kind::SetOnce);
    SetUserProperty(Property::device_id, deviceId, Kind::SetOnce);
    SetUserProperty(Property::channel, releaseChannel, Kind::SetOnce);
    SetUserProperty(Property::total_login, 1, Kind::Add);
    SetUserProperty(Property::first_login_time, GameTimeHelper::GetDateTimeString(), Kind::SetOnce);
    GlobalEvent::AddEvent(EMCommonEvent::MaterialChange, {this, &OVKProManager::OnMaterialChange});
}

void OVKProManager::OnMaterialChange(const ObjectArray& args) {
    const auto [key, before, after] = MaterialsEventBean(MaterialChangeArgs(args));
    // The amount is sent without a sign, and the event's name gives the direction: from 10 to 4 is
    // "resource_use" with change_num 6. An unchanged amount also counts as use, with 0.
    SendEvent(after > before ? "resource_get" : "resource_use",
              "resource_name#2.change_num#1.change_before#1.change_after#1",
              {NameOf(key), std::abs(after - before), before, after});
}

// Reports on going into the background; the return from it is ignored.
void OVKProManager::WhenAppPaused(bool paused) {
    if (!paused)
        return;
    // The game can be paused on its loading screen, before the managers have their tables.
    if (const Ref<GameInit> game = InstanceSlot<GameInit>(); game && game->bLoaded) {
        ReportWealth();
        ReportBestHero();
    }
    // Outside the check above because it needs no tables, so it is sent even from the loading
    // screen. The value is the time of the pause.
    SetUserProperty(Property::last_login_time, GameTimeHelper::GetDateTimeString(), Kind::Set);
}

void OVKProManager::ReportWealth() {
    constexpr std::pair<Property, materialsKey> holdings[] = {{Property::current_gem, materialsKey::matCash},
                                                              {Property::current_coin, materialsKey::matCoin},
                                                              {Property::current_energy, materialsKey::matLife},
                                                              {Property::boosters_chips, materialsKey::mtl006},
                                                              {Property::boosters_cells, materialsKey::matJinHua}};
    for (const auto& [property, material] : holdings)
        SetUserProperty(property, MaterialsMgr::GetNum(material), Kind::Set);
}

void OVKProManager::ReportBestHero() {
    const HeroList& heroes = HeroDataMgr::Instance().heroInfos();
    // With no heroes, max_element would return the end iterator, which must not be dereferenced.
    if (heroes.empty())
        return;
    // Pairs compare by quality first and by level only on a tie, so quality 4 at level 10 ranks
    // above quality 3 at level 90.
    const auto rank = [](const SharedHero& hero) { return std::pair(hero->quality, hero->level); };
    const SharedHero& best = *std::ranges::max_element(heroes, {}, rank);
    SetUserProperty(Property::role_max_grade, best->Config().QualityString(), Kind::Set);
    // Counts the heroes that equal the best in both quality and level: (4,10), (4,10) and (4,8)
    // give 2.
    SetUserProperty(Property::role_max_num, std::ranges::count(heroes, rank(best), rank), Kind::Set);
}

void OVKProManager::TrackEvent(std::string_view name, const Json& properties) {
    // The event's name doubles as the label, so a failed call is logged under it.
    CallHost("MrvTrackEvent", {name, properties.Write()}, name);
}

void OVKProManager::UserLogin(std::string_view userId, std::string_view platform) {
    // No label is passed, so a failed login leaves no log entry.
    CallHost("MrvUserLogin", {userId, platform});
}

void OVKProManager::UserSet(const Json& properties) {
    CallHost("MrvUserSet", {properties.Write()}, "UserSet");
}

void OVKProManager::UserAdd(const Json& properties) {
    CallHost("MrvUserAdd", {properties.Write()}, "UserAdd");
}

void OVKProManager::UserSetOnce(const Json& properties) {
    CallHost("MrvUserSetOnce", {properties.Write()}, "UserSetOnce");
}

} // namespace kestrun
