#pragma once

#include "server/ServerSettings.h"
#include "support/ScriptedServer.h"

#include <gtest/gtest.h>

namespace kestrun {

/// Settings that send every call to one address.
inline ServerSettings SettingsFor(const std::string& address) {
    return {address, address, address, address, address, {"ID", "SECRET", "ABCDEFGHIJKLMNOP", "c0de"}};
}

/// One way in which a server can let the game down, whatever the call.
struct BadReply {
    std::string name;
    /// Nothing stands for a refused connection.
    std::optional<std::string> bytes;

    /// Arms the server and gives the settings that lead to this reply.
    ServerSettings Prepare(ScriptedServer& server) const {
        server.AnswerWith(bytes.value_or(""));
        return SettingsFor(bytes ? server.Address() : ScriptedServer::refusingAddress);
    }
    bool HasStatus200() const { return bytes && bytes->starts_with("HTTP/1.1 200 Scripted"); }
};

inline void PrintTo(const BadReply& reply, std::ostream* out) {
    *out << reply.name;
}

inline std::vector<BadReply> BadReplies() {
    return {{"Refused", std::nullopt},
            {"HungUp", ""},
            {"Status500", ScriptedServer::Reply(500, R"({"code":0,"exist":1})")},
            {"Redirected", ScriptedServer::Reply(302, "")},
            {"CutOff", "HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n{\"code\":0,\"exist\":1}"},
            {"Empty", ScriptedServer::Reply(200, "")},
            {"Garbage", ScriptedServer::Reply(200, "<html>\xff{{")},
            {"NoMembers", ScriptedServer::Reply(200, "{}")},
            {"EncodedList", ScriptedServer::Reply(200, "AW10=")},
            {"WrongTypes",
             ScriptedServer::Reply(200, R"({"code":[0],"exist":{},"data":[],"orderNO":"1","channel":"brevix",)"
                                        R"("version":{},"content":[],"award":null,"focus":1})")}};
}

} // namespace kestrun
