#pragma once

#include "engine/app/App.h"
#include "server/ServerSettings.h"

namespace kestrun {

/// The complete address of every server call, and the release's other settings. Whoever makes the app provides it; in
/// an app without one every request ends as an error.
class Params final : public Service {
public:
    Params() = default;
    explicit Params(ServerSettings settings) : settings(std::move(settings)) {}

    static const ServerSettings& Settings() { return Use<Params>().settings; }

    /// The save API's base, ending with "/".
    static std::string HeadUrl();
    static std::string AccountHeadUrl();
    static std::string Pay_Domain_Name();

    static std::string GetUserAllDataUrl();
    static std::string SaveUserAllDataUrl();
    static std::string CheckExistUserUrl();
    static std::string account_login();
    static std::string account_smssend();
    static std::string RedeemCodeUrl();
    static std::string pay_order_url();
    static std::string alipay_order_url();
    static std::string NewVersionNoticeUrl();
    static std::string ServerNoticeUrl();
    static std::string IdentityCheckUrl();
    static std::string PrivacyPageUrl();
    static std::string AgreementPageUrl();

private:
    ServerSettings settings;
};

} // namespace kestrun
