#include "server/notices/Notices.h"

#include "engine/app/Log.h"
#include "engine/base/Strings.h"
#include "frame/save/SaveMgr.h"
#include "server/host/ChannelManager.h"

namespace kestrun {
namespace {

constexpr char offeredVersionKey[] = "NeedShowNewVersionAward";
// A version follows each of these.
constexpr char contentKey[] = "VersionContent_";
constexpr char awardKey[] = "VersionAward_";
constexpr char awardTakenKey[] = "GetVersionAwarded";
constexpr char noticeShownKey[] = "NotifyGetVersionAwarded";

std::string ContentOf(const Json& file) {
    return ReplaceAll(file.At("content").Text(), "/r/n", "\r\n");
}

template <class Notice>
std::optional<Notice> ParseForThisChannel(std::string_view text, Notice (*read)(const Json&)) {
    try {
        if (const Json file = Json::Parse(text); Contains(file.At("channel").Text(), releaseChannel))
            return read(file);
    } catch (const JsonError& error) {
        Log::Error("Notices:: a notice file was ignored: {}", error.what());
    }
    return std::nullopt;
}

NewVersionNotice ReadNewVersion(const Json& file) {
    // JSON's true, or the text "True".
    const Json& focus = file.At("focus");
    return {.version = file.At("version").Int(),
            .tipCount = file.At("tipCount").Int(),
            .intervalMinutes = file.At("inteval").Int(),
            .content = ContentOf(file),
            .award = file.At("award").Text(),
            .compulsory = focus.Text() == (focus.IsString() ? "True" : "true"),
            .downloadPage = file.At(file.At("channel").Text() + "_url").Text()};
}

ServerNotice ReadServerNotice(const Json& file) {
    return {file.At("version").Text(), ContentOf(file), file.At("award").Text()};
}

} // namespace

std::optional<NewVersionNotice> NewVersionNotice::Parse(std::string_view file) {
    return ParseForThisChannel(file, ReadNewVersion);
}

std::optional<ServerNotice> ServerNotice::Parse(std::string_view file) {
    return ParseForThisChannel(file, ReadServerNotice);
}

bool ServerNotice::WasShown() const {
    return SaveMgr::GetBool(noticeShownKey + version);
}

void ServerNotice::MarkShown() const {
    SaveMgr::SetBool(noticeShownKey + version, true);
}

void VersionAward::Keep(const NewVersionNotice& notice) const {
    SaveMgr::SetString(contentKey + version, notice.content);
    SaveMgr::SetString(awardKey + version, notice.award);
    SaveMgr::SetString(offeredVersionKey, version);
}

void VersionAward::MarkUntaken() const {
    SaveMgr::SetBool(awardTakenKey + version, false);
}

void VersionAward::MarkTaken() const {
    SaveMgr::SetBool(awardTakenKey + version, true);
    SaveMgr::SetString(offeredVersionKey, "");
    SaveMgr::SetString(contentKey + version, "");
    SaveMgr::SetString(awardKey + version, "");
}

bool VersionAward::IsOffered() const {
    return SaveMgr::GetString(offeredVersionKey) == version && !SaveMgr::GetBool(awardTakenKey + version);
}

std::string VersionAward::Content() const {
    return SaveMgr::GetString(contentKey + version);
}

std::string VersionAward::Award() const {
    return SaveMgr::GetString(awardKey + version);
}

} // namespace kestrun
