/*
 * Builds the address of each server call by joining a base from the release's settings to a fixed
 * path from the endpoints. Save calls start from HeadUrl, account calls from AccountHeadUrl and
 * orders from Pay_Domain_Name; the rest join their path to a settings address directly. Nothing is
 * cached, so every call reads the Params service again and returns a new string.
 */
#include "server/Params.h"

#include "server/Endpoints.h"

namespace kestrun {

std::string Params::HeadUrl() {
    // No separator is inserted. The addresses have no trailing slash, so the endpoint constants
    // must bring the slashes themselves.
    return Settings().apiAddress + endpoints::saveApi;
}

std::string Params::AccountHeadUrl() {
    return Settings().apiAddress + endpoints::accountApi;
}

std::string Params::Pay_Domain_Name() {
    return Settings().paymentAddress + endpoints::paymentApi;
}

std::string Params::GetUserAllDataUrl() {
    return HeadUrl() + endpoints::downloadSaveName;
}

std::string Params::SaveUserAllDataUrl() {
    return HeadUrl() + endpoints::uploadSaveName;
}

std::string Params::CheckExistUserUrl() {
    return HeadUrl() + endpoints::hasSaveName;
}

std::string Params::account_login() {
    return AccountHeadUrl() + endpoints::loginName;
}

std::string Params::account_smssend() {
    return AccountHeadUrl() + endpoints::sendCodeName;
}

std::string Params::RedeemCodeUrl() {
    return Settings().apiAddress + endpoints::redeemCode;
}

std::string Params::pay_order_url() {
    return Pay_Domain_Name() + endpoints::weChatOrderName;
}

std::string Params::alipay_order_url() {
    return Pay_Domain_Name() + endpoints::alipayOrderName;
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
