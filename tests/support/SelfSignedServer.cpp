/*
 * Listens with TLS on a free local port and reads from a single client in the background. The
 * constructor opens the port and makes the certificate, then a task waits for the connection, and
 * its result or exception comes out of the future.
 */
#include "support/SelfSignedServer.h"

#include <memory>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <stdexcept>

namespace kestrun {
namespace {

constexpr long validSeconds = 3600;

std::shared_ptr<SSL_CTX> SelfSignedContext() {
    const std::shared_ptr<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::shared_ptr<X509> certificate(X509_new(), X509_free);
    // Names the address that clients connect to, so a host check passes and only the missing trust
    // in the signer is left to object to.
    const std::shared_ptr<X509_EXTENSION> host(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"), X509_EXTENSION_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("stranger"), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_set_version(certificate.get(), X509_VERSION_3);
    X509_add_ext(certificate.get(), host.get(), -1);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -validSeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), validSeconds);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last, because the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    std::shared_ptr<SSL_CTX> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    if (SSL_CTX_use_cert_and_key(context.get(), certificate.get(), key.get(), nullptr, 1) != 1)
        throw std::runtime_error("the server has no certificate");
    return context;
}

std::string Receive(std::shared_ptr<BIO> listener, std::shared_ptr<SSL_CTX> context) {
    if (BIO_do_accept(listener.get()) != 1)
        throw std::runtime_error("the server got no connection");
    const std::shared_ptr<BIO> connection(BIO_push(BIO_new_ssl(context.get(), 0), BIO_pop(listener.get())),
                                          BIO_free_all);
    char bytes[256];
    std::size_t count = 0;
    // The handshake happens inside this read. If the client rejects the certificate, no data
    // arrives, `count` stays 0 and the result is empty.
    BIO_read_ex(connection.get(), bytes, sizeof bytes, &count);
    return {bytes, count};
}

} // namespace

SelfSignedServer::SelfSignedServer() {
    const std::shared_ptr<BIO> listener(BIO_new_accept("127.0.0.1:0"), BIO_free);
    if (BIO_do_accept(listener.get()) != 1)
        throw std::runtime_error("the server cannot listen");
    address = std::string("https://127.0.0.1:") + BIO_get_accept_port(listener.get());
    // The future of an async task waits in its destructor, so a client must connect before this
    // object goes away.
    received = std::async(std::launch::async, Receive, listener, SelfSignedContext());
}

} // namespace kestrun
