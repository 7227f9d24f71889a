#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Quillane::Player::DramaApp {

// Where the install's referrer comes from besides a deferred app link: the store's install
// referrer on a phone; on the desktop a setting.
class IInstallReferrer {
public:
    virtual ~IInstallReferrer() = default;
    virtual std::optional<std::string> GetReferrer() = 0;
};

// What the app asks of the social SDK to receive a deferred app link.
class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    // Calls done when initialisation has ended, whether or not it succeeded.
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void ActivateApp() = 0;
    // Calls result with the deferred link's target URL (empty when there is none).
    virtual void FetchDeferredAppLink(std::function<void(const std::string& targetUrl)> result) = 0;
};

// Finds out where the install came from, for the server login. The referrer is shared by the
// whole app (kept in the current host context). It travels in a request header, so a value
// with control characters is refused and a long one cut to kMaxReferrerBytes.
class Deeplinks {
public:
    static constexpr std::size_t kMaxReferrerBytes = 256;

    // The stored referrer when a link has set one; otherwise the install referrer's answer,
    // which is then stored; the empty text when there is neither.
    static std::string GetReferrer();
    // Takes the referrer out of a link of host "referrer" with a query parameter "referrer";
    // any other link changes nothing, a malformed one logs "Error parsing deeplink: " + url.
    static void ParseLink(std::string_view url);
    // Asks the social SDK for the deferred app link (initialising it first when needed) and
    // parses what it delivers.
    static void InitSocialSdk(ISocialSdk& sdk);

    static void InstallInstallReferrer(std::unique_ptr<IInstallReferrer> source);
};

// The desktop's install referrer: a fixed value from the app's settings (none when empty).
class SettingInstallReferrer : public IInstallReferrer {
public:
    explicit SettingInstallReferrer(std::string value) : value_(std::move(value)) {}
    std::optional<std::string> GetReferrer() override;

private:
    std::string value_;
};

// The desktop's social SDK: the deferred app link is the one the program was started with
// (its --link argument); initialisation always succeeds.
class CommandLineSocialSdk : public ISocialSdk {
public:
    explicit CommandLineSocialSdk(std::string link) : link_(std::move(link)) {}
    bool IsInitialized() const override { return initialized_; }
    void Initialize(std::function<void()> done) override;
    void ActivateApp() override {}
    void FetchDeferredAppLink(std::function<void(const std::string& targetUrl)> result) override;

private:
    std::string link_;
    bool initialized_ = false;
};

}  // namespace Quillane::Player::DramaApp
