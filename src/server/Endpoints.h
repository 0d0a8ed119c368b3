#pragma once

/// The paths that the servers answer, below the addresses in ServerSettings.
namespace kestrun::endpoints {

inline constexpr char downloadSave[] = "/data-pmvtz/getUserAllData";
inline constexpr char uploadSave[] = "/data-pmvtz/saveUserAllData";
inline constexpr char hasSave[] = "/data-pmvtz/getHasUser";
inline constexpr char login[] = "/api/login/check";
inline constexpr char sendCode[] = "/api/sms/send";
inline constexpr char redeemCode[] = "/quorvel-pmvtz/common/getRedeemCode";

inline constexpr char weChatOrder[] = "/quorvel-pmvtzpay/EncryptPay/appPayEncrypt";
inline constexpr char alipayOrder[] = "/quorvel-pmvtzpay/EncryptPay/createAliOrder";

inline constexpr char newVersionNotice[] = "/NewVersionNotify/NewVersionTip.json";
inline constexpr char serverNotice[] = "/Notify/Notify.json";

inline constexpr char identityCheck[] = "/id_card/check/puhui";

inline constexpr char privacyPage[] = "/privacy.html";
inline constexpr char agreementPage[] = "/agreement.html";

} // namespace kestrun::endpoints
