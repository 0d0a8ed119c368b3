#include "services/LocalServices.h"

#include "engine/app/Failures.h"
#include "engine/base/Files.h"
#include "engine/json/Json.h"
#include "engine/prefs/Database.h"
#include "server/Endpoints.h"
#include "server/SaveEncoding.h"
#include "services/GiftCodeService.h"
#include "services/IdentityCheck.h"
#include "services/OrderService.h"
#include "services/Secrets.h"

#include <fmt/format.h>
#include <httplib.h>
#include <mutex>
#include <thread>

namespace kestrun {
namespace {

namespace fs = std::filesystem;
using httplib::Request;
using httplib::Response;

constexpr char loopback[] = "127.0.0.1";
constexpr char jsonType[] = "application/json";
constexpr char htmlType[] = "text/html; charset=utf-8";
constexpr std::size_t maxBodyBytes = 8 << 20;
constexpr int threadCount = 3;

enum Status { badRequest = 400, unauthorised = 401, lengthRequired = 411, serverError = 500 };

Database OpenDatabase(const fs::path& dataFolder) {
    const fs::path file = dataFolder.empty() ? fs::path() : dataFolder / LocalServices::databaseName;
    if (!file.empty())
        MakePrivateFile(file);
    Database database(file);
    database.Run("PRAGMA busy_timeout = 2000");
    return database;
}

Credentials CompleteCredentials(Database& database, Credentials given) {
    database.Run("CREATE TABLE IF NOT EXISTS credentials (name TEXT PRIMARY KEY, value TEXT)");
    const auto complete = [&](std::string& credential, const std::string& name, const TokenForm& form) {
        if (!credential.empty())
            return;
        database.Run("INSERT OR IGNORE INTO credentials VALUES (?, ?)", {name, form.Generate()});
        credential = std::get<std::string>(database.Run("SELECT value FROM credentials WHERE name = ?", {name})[0][0]);
    };
    complete(given.appId, "appId", appIdForm);
    complete(given.appSecret, "appSecret", appSecretForm);
    complete(given.orderKey, "orderKey", orderKeyForm);
    complete(given.identityAppCode, "identityAppCode", identityAppCodeForm);
    return given;
}

void Refuse(Response& response, Status status) {
    response.status = status;
    response.set_content(Json::Object({{"code", static_cast<int>(status)}}).Write(), jsonType);
}

} // namespace

class LocalServices::Server {
public:
    explicit Server(Options options)
        : content(options.contentFolder / "Services"), database(OpenDatabase(options.dataFolder)),
          credentials(CompleteCredentials(database, options.credentials)),
          accounts(database, std::move(options.sendSms)), giftCodes(database, ReadFile(content / "gift-codes.txt")),
          orders(database, credentials.orderKey) {
        RouteCalls();
        RouteFiles();
        Listen(options.port);
    }

    ~Server() {
        http.stop();
        listener.join();
    }

    std::string Address() const { return fmt::format("http://{}:{}", loopback, port); }
    const Credentials& AcceptedCredentials() const { return credentials; }

private:
    using Body = const std::string&;

    void RouteCalls() {
        Post(endpoints::sendCode, [this](Body body) { return accounts.SendCode(Json::Parse(body)).Write(); });
        Post(endpoints::login, [this](Body body) { return accounts.Login(Json::Parse(body)).Write(); });
        Post(endpoints::hasSave, [this](Body body) { return accounts.HasSave(Json::Parse(body)).Write(); });
        Post(endpoints::uploadSave,
             [this](Body body) { return accounts.UploadSave(Json::Parse(CustomDecrypt(body).value_or(""))).Write(); });
        // Readers skip the leading letter, so it need not vary.
        Post(endpoints::downloadSave,
             [this](Body body) { return CustomEncrypt('K', accounts.DownloadSave(Json::Parse(body))); });
        Post(endpoints::redeemCode, [this](Body body) { return giftCodes.Redeem(Json::Parse(body)).Write(); });
        Post(endpoints::weChatOrder, [this](Body body) { return orders.WeChatOrder(body).Write(); });
        Post(endpoints::alipayOrder, [this](Body body) { return orders.AlipayOrder(body).Write(); });

        http.Get(endpoints::identityCheck, [this](const Request& request, Response& response) {
            if (!SameSecret(request.get_header_value("Authorization"), "APPCODE " + credentials.identityAppCode))
                return Refuse(response, unauthorised);
            const Json reply = CheckIdentity(request.get_param_value("idcard"), request.get_param_value("name"));
            response.set_content(reply.Write(), jsonType);
        });
    }

    void RouteFiles() {
        const auto serve = [this](const char* path, const char* type) {
            http.Get(path, [text = ReadFile(content / fs::path(path).filename()),
                            type](const Request&, Response& response) { response.set_content(text, type); });
        };
        serve(endpoints::newVersionNotice, jsonType);
        serve(endpoints::serverNotice, jsonType);
        serve(endpoints::privacyPage, htmlType);
        serve(endpoints::agreementPage, htmlType);
    }

    void Post(const char* path, std::function<std::string(Body)> answer) {
        http.Post(path, [this, answer = std::move(answer)](const Request& request, Response& response) {
            if (!SameSecret(request.get_header_value("appId"), credentials.appId) ||
                !SameSecret(request.get_header_value("appSecret"), credentials.appSecret))
                return Refuse(response, unauthorised);
            try {
                const std::scoped_lock oneAtATime(mutex);
                response.set_content(answer(request.body), jsonType);
            } catch (const DatabaseError&) {
                Refuse(response, serverError);
            } catch (const std::exception&) {
                Refuse(response, badRequest);
            }
        });
    }

    /// The library limits only bodies that state their length and are not compressed.
    static httplib::Server::HandlerResponse RefuseUnboundedBody(const Request& request, Response& response) {
        const bool lengthKnown = request.method == "GET" || request.has_header("Content-Length");
        if (lengthKnown && !request.has_header("Transfer-Encoding") && !request.has_header("Content-Encoding"))
            return httplib::Server::HandlerResponse::Unhandled;
        Refuse(response, lengthRequired);
        return httplib::Server::HandlerResponse::Handled;
    }

    void Listen(int wantedPort) {
        http.new_task_queue = [] { return new httplib::ThreadPool(threadCount); };
        http.set_payload_max_length(maxBodyBytes);
        http.set_pre_routing_handler(RefuseUnboundedBody);
        http.set_keep_alive_max_count(1);
        // The library's own options would let a second server share the port, and take half its requests.
        http.set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        port = wantedPort == 0 ? http.bind_to_any_port(loopback) : wantedPort;
        if (port < 0 || (wantedPort != 0 && !http.bind_to_port(loopback, port)))
            throw std::runtime_error(fmt::format("the local services cannot listen on {}:{}", loopback, wantedPort));

        listener = std::thread([this] { http.listen_after_bind(); });
        // A stop that came before the listening began would be lost.
        while (!http.is_running())
            std::this_thread::yield();
    }

    fs::path content;
    std::mutex mutex;
    Database database;
    const Credentials credentials;
    AccountService accounts;
    GiftCodeService giftCodes;
    OrderService orders;
    httplib::Server http;
    int port = 0;
    std::thread listener;
};

LocalServices::LocalServices(const Options& options) {
    const fs::path file = options.dataFolder / databaseName;
    try {
        try {
            server = std::make_unique<Server>(options);
        } catch (const DamagedDatabase& error) {
            // The accounts and orders start afresh, so that the game can; the damaged file stays beside them.
            const fs::path aside = Database::SetAside(file);
            ReportFailure(fmt::format("the local services cannot use {} ({}), which is kept as {}",
                                      file.filename().string(), error.what(), aside.filename().string()));
            server = std::make_unique<Server>(options);
        }
    } catch (const DatabaseError& error) {
        throw std::runtime_error(
            fmt::format("the local services cannot use {}: {}. Is the disk full?", file.string(), error.what()));
    }
}

LocalServices::~LocalServices() = default;

std::string LocalServices::Address() const {
    return server->Address();
}

const Credentials& LocalServices::AcceptedCredentials() const {
    return server->AcceptedCredentials();
}

} // namespace kestrun
