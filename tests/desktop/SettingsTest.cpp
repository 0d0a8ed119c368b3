/*
 * Checks the reading and writing of the settings text: a round trip, the tolerance for comments,
 * blank lines, carriage returns and a closing slash, and the message for each kind of mistake. A
 * message must not repeat the value, which may be a secret.
 */
#include "desktop/Settings.h"

#include <gmock/gmock.h>

namespace kestrun {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

TEST(Settings, ReadsWhatItWrites) {
    const std::string text = "web_site_address = https://example.com/kestrun\norder_key = ABCDEFGHIJKLMNOP\n";
    EXPECT_EQ(WriteSettings(ParseSettings(text)), text);
    EXPECT_EQ(ParseSettings("# Notices\r\n\r\n static_file_address=http://localhost:80/ \r\n").staticFileAddress,
              "http://localhost:80");
}

TEST(Settings, AMistakeIsNamedWithoutQuotingTheValue) {
    const std::pair<const char*, const char*> cases[] = {
        {"\napp_secert = hunter2", "line 2: unknown key \"app_secert\""},
        {"hunter2", "line 1: expected"},
        {"app_secret = hunter2", "app_secret must be 32 letters and digits"},
        {"web_site_address = http://hunter2.example.com", "must be an https address"},
        {"video_slot_id =", "must be a decimal number"},
        {"api_address = https://example.com", "need app_id and app_secret"},
        {"identity_address = https://example.com", "needs identity_app_code"},
    };
    for (const auto& mistake : cases)
        EXPECT_THAT([&] { ParseSettings(mistake.first); }, testing::ThrowsMessage<std::runtime_error>(AllOf(
                                                               HasSubstr(mistake.second), Not(HasSubstr("hunter2")))));
    EXPECT_THROW(LoadSettings("/nonexistent/settings.conf"), std::runtime_error);
}

} // namespace
} // namespace kestrun
