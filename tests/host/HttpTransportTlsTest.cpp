/*
 * Starts an HTTPS server on loopback with a certificate made on the spot and checks that
 * HttpTransport turns it down before a request is handled. SelfSigned builds the certificate from
 * a fresh key, and the deleters hand both back to OpenSSL.
 */
#include "host/HttpTransport.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/PumpUntil.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <atomic>
#include <memory>
#include <optional>

namespace Quillane::Host {
namespace {

struct KeyDeleter {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateDeleter {
    void operator()(X509* certificate) const { X509_free(certificate); }
};

// A certificate for 127.0.0.1 signed by its own key, which no trust store knows.
std::unique_ptr<X509, CertificateDeleter> SelfSigned(EVP_PKEY* key) {
    std::unique_ptr<X509, CertificateDeleter> certificate(X509_new());
    // The field counts from zero, so 2 stands for X.509 version 3.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    // Offsets in seconds from now: valid since an hour ago and for one more hour, so the dates
    // give no reason for a refusal.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    // Signing comes last because the signature covers the fields set above.
    X509_sign(certificate.get(), key, EVP_sha256());
    return certificate;
}

TEST(HttpTransportTlsTest, AnUntrustedCertificateIsRefused) {
    std::unique_ptr<EVP_PKEY, KeyDeleter> key(EVP_EC_gen("P-256"));
    ASSERT_NE(key, nullptr);
    auto certificate = SelfSigned(key.get());
    // The server gets plain pointers; key and certificate are declared earlier and so outlive it.
    Testing::LoopbackServer server(std::make_unique<httplib::SSLServer>(certificate.get(), key.get()),
                                   "https");
    std::atomic<int> served{0};
    server.Http().Get("/", [&](const httplib::Request&, httplib::Response& res) {
        ++served;
        res.set_content("trusted?", "text/plain");
    });
    server.Start();

    HttpTransport transport;
    std::optional<HttpReply> reply;
    transport.Send({HttpMethod::Get, server.Url("/"), {}, {}}, [&](HttpReply r) { reply = std::move(r); });
    ASSERT_TRUE(Testing::PumpUntil(transport, [&] { return reply.has_value(); }));
    EXPECT_TRUE(reply->networkError);
    // The message must name the certificate, so an unrelated connection failure doesn't pass.
    EXPECT_NE(reply->errorText.find("certificate"), std::string::npos) << reply->errorText;
    EXPECT_TRUE(reply->body.empty());
    EXPECT_EQ(served, 0);
}

}  // namespace
}  // namespace Quillane::Host
