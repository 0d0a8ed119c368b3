#include "server/Params.h"

#include "server/Endpoints.h"

namespace kestrun {

std::string Params::GetUserAllDataUrl() {
    return Settings().apiAddress + endpoints::downloadSave;
}

std::string Params::SaveUserAllDataUrl() {
    return Settings().apiAddress + endpoints::uploadSave;
}

std::string Params::CheckExistUserUrl() {
    return Settings().apiAddress + endpoints::hasSave;
}

std::string Params::account_login() {
    return Settings().apiAddress + endpoints::login;
}

std::string Params::account_smssend() {
    return Settings().apiAddress + endpoints::sendCode;
}

std::string Params::RedeemCodeUrl() {
    return Settings().apiAddress + endpoints::redeemCode;
}

std::string Params::pay_order_url() {
    return Settings().paymentAddress + endpoints::weChatOrder;
}

std::string Params::alipay_order_url() {
    return Settings().paymentAddress + endpoints::alipayOrder;
}

std::string Params::NewVersionNoticeUrl() {
    return Settings().staticFileAddress + endpoints::newVersionNotice;
}

std::string Params::ServerNoticeUrl() {
    return Settings().staticFileAddress + endpoints::serverNotice;
}

std::string Params::IdentityCheckUrl() {
    return Settings().identityAddress + endpoints::identityCheck;
}

std::string Params::PrivacyPageUrl() {
    return Settings().webSiteAddress + endpoints::privacyPage;
}

std::string Params::AgreementPageUrl() {
    return Settings().webSiteAddress + endpoints::agreementPage;
}

} // namespace kestrun
