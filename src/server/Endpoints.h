/*
 * Builds the request paths at compile time, so that a base shared by several paths is written
 * once. Join glues base and name into a constant array, and the pointers further down expose these
 * arrays as ordinary C strings. Paths without a shared base are written out whole.
 */
#pragma once

#include <array>
#include <cstddef>

/// The paths that the servers answer, below the addresses in ServerSettings.
namespace kestrun::endpoints {
namespace detail {

/// A base path and a name below it, as one text of static storage.
template <std::size_t baseSize, std::size_t nameSize>
constexpr std::array<char, baseSize + nameSize - 1> Join(const char (&base)[baseSize], const char (&name)[nameSize]) {
    // Both sizes include a terminator and the result needs one, hence the minus 1. "/api" with 5
    // and "/login/check" with 13 give 17: 16 characters and the end.
    std::array<char, baseSize + nameSize - 1> joined{};
    // Stops before the terminator of the base, which would otherwise cut the text short.
    for (std::size_t i = 0; i + 1 < baseSize; ++i)
        joined[i] = base[i];
    // Starts where the base's terminator would be and copies the one of the name, so data() is a
    // complete C string.
    for (std::size_t i = 0; i < nameSize; ++i)
        joined[baseSize - 1 + i] = name[i];
    return joined;
}

} // namespace detail

// The bases below each host's address.
inline constexpr char saveApi[] = "/data-pmvtz/";
// This base and the next have no slash at the end, so their names start with one. The save base
// ends in a slash and its names have none. Join adds nothing between them.
inline constexpr char accountApi[] = "/api";
inline constexpr char paymentApi[] = "/quorvel-pmvtzpay";

inline constexpr char downloadSaveName[] = "getUserAllData";
inline constexpr char uploadSaveName[] = "saveUserAllData";
inline constexpr char hasSaveName[] = "getHasUser";
inline constexpr char loginName[] = "/login/check";
inline constexpr char sendCodeName[] = "/sms/send";
inline constexpr char weChatOrderName[] = "/EncryptPay/appPayEncrypt";
inline constexpr char alipayOrderName[] = "/EncryptPay/createAliOrder";

// These arrays own the characters. They have to be variables of static storage, because the
// pointers below refer into them for the whole run.
inline constexpr auto downloadSavePath = detail::Join(saveApi, downloadSaveName);
inline constexpr auto uploadSavePath = detail::Join(saveApi, uploadSaveName);
inline constexpr auto hasSavePath = detail::Join(saveApi, hasSaveName);
inline constexpr auto loginPath = detail::Join(accountApi, loginName);
inline constexpr auto sendCodePath = detail::Join(accountApi, sendCodeName);
inline constexpr auto weChatOrderPath = detail::Join(paymentApi, weChatOrderName);
inline constexpr auto alipayOrderPath = detail::Join(paymentApi, alipayOrderName);

// Plain pointers, so that joined paths can be passed like the literal ones.
inline constexpr const char* downloadSave = downloadSavePath.data();
inline constexpr const char* uploadSave = uploadSavePath.data();
inline constexpr const char* hasSave = hasSavePath.data();
inline constexpr const char* login = loginPath.data();
inline constexpr const char* sendCode = sendCodePath.data();
inline constexpr char redeemCode[] = "/quorvel-pmvtz/common/getRedeemCode";

inline constexpr const char* weChatOrder = weChatOrderPath.data();
inline constexpr const char* alipayOrder = alipayOrderPath.data();

inline constexpr char newVersionNotice[] = "/NewVersionNotify/NewVersionTip.json";
inline constexpr char serverNotice[] = "/Notify/Notify.json";

inline constexpr char identityCheck[] = "/id_card/check/puhui";

inline constexpr char privacyPage[] = "/privacy.html";
inline constexpr char agreementPage[] = "/agreement.html";

} // namespace kestrun::endpoints
