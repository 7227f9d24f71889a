#include "app/Deeplinks.h"

#include "host/AsciiText.h"
#include "host/Context.h"
#include "host/Log.h"

#include <map>

namespace Quillane::Player::DramaApp {
namespace {

struct DeeplinkState {
    std::optional<std::string> referrer;
    std::unique_ptr<IInstallReferrer> installReferrer;
};

DeeplinkState& State() {
    return Host::Context::Current().Get<DeeplinkState>();
}

bool HasControlCharacters(std::string_view text) {
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F) return true;
    }
    return false;
}

// Cut at a character boundary, so a cut never leaves half a UTF-8 sequence.
std::string Capped(std::string text) {
    if (text.size() <= Deeplinks::kMaxReferrerBytes) return text;
    std::size_t end = Deeplinks::kMaxReferrerBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text;
}

// Escapes that are not two hex digits stay as written.
std::string PercentDecoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = Host::HexDigitValue(text[i + 1]);
            const int low = Host::HexDigitValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out.push_back(static_cast<char>(high * 16 + low));
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

struct LinkParts {
    std::string host;
    std::string query;
};

bool IsSchemeCharacter(char c, bool first) {
    const bool letter = Host::IsAsciiLetter(c);
    if (first) return letter;
    return letter || Host::IsAsciiDigit(c) || c == '+' || c == '-' || c == '.';
}

// scheme "://" authority [path] ["?" query] ["#" fragment]; none for anything else.
std::optional<LinkParts> SplitLink(std::string_view url) {
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos || schemeEnd == 0) return std::nullopt;
    for (std::size_t i = 0; i < schemeEnd; ++i) {
        if (!IsSchemeCharacter(url[i], i == 0)) return std::nullopt;
    }
    if (url.find_first_of(" \t\r\n") != std::string_view::npos) return std::nullopt;
    std::string_view rest = url.substr(schemeEnd + 3);
    if (const std::size_t fragment = rest.find('#'); fragment != std::string_view::npos) {
        rest = rest.substr(0, fragment);
    }
    LinkParts parts;
    const std::size_t authorityEnd = rest.find_first_of("/?");
    std::string_view authority = rest.substr(0, authorityEnd);
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    if (const std::size_t colon = authority.find(':'); colon != std::string_view::npos) {
        authority = authority.substr(0, colon);
    }
    if (authority.empty()) return std::nullopt;
    parts.host = authority;
    if (const std::size_t query = rest.find('?'); query != std::string_view::npos) {
        parts.query = rest.substr(query + 1);
    }
    return parts;
}

std::string Printable(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    }
    return out;
}

}  // namespace

std::string Deeplinks::GetReferrer() {
    DeeplinkState& state = State();
    if (state.referrer && !state.referrer->empty()) return *state.referrer;
    state.referrer.reset();
    if (!state.installReferrer) return {};
    if (auto answer = state.installReferrer->GetReferrer()) {
        if (HasControlCharacters(*answer)) {
            Host::Log::Warning("the install referrer holds control characters; it is not used");
            return {};
        }
        state.referrer = Capped(std::move(*answer));
        return *state.referrer;
    }
    return {};
}

void Deeplinks::ParseLink(std::string_view url) {
    if (url.empty()) return;
    const auto fail = [url] { Host::Log::Error("Error parsing deeplink: " + Printable(url)); };
    const auto parts = SplitLink(url);
    if (!parts) return fail();
    std::map<std::string, std::optional<std::string>, std::less<>> values;
    std::string_view query = parts->query;
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
        const std::size_t eq = pair.find('=');
        std::string name(pair.substr(0, eq));
        std::optional<std::string> value;
        if (eq != std::string_view::npos) {
            const std::string_view raw = pair.substr(eq + 1);
            value = PercentDecoded(raw.substr(0, raw.find('=')));
        }
        if (!values.emplace(std::move(name), std::move(value)).second) return fail();
    }
    if (parts->host != "referrer") return;
    const auto found = values.find("referrer");
    if (found == values.end()) return;
    if (found->second && HasControlCharacters(*found->second)) return fail();
    State().referrer = found->second ? std::optional<std::string>(Capped(*found->second)) : std::nullopt;
}

void Deeplinks::InitSocialSdk(ISocialSdk& sdk) {
    const auto request = [&sdk] {
        sdk.ActivateApp();
        sdk.FetchDeferredAppLink([](const std::string& targetUrl) {
            if (!targetUrl.empty()) ParseLink(targetUrl);
        });
    };
    if (sdk.IsInitialized()) return request();
    sdk.Initialize([&sdk, request] {
        if (!sdk.IsInitialized()) {
            Host::Log::Warning("the social SDK failed to initialise");
            return;
        }
        request();
    });
}

void Deeplinks::InstallInstallReferrer(std::unique_ptr<IInstallReferrer> source) {
    State().installReferrer = std::move(source);
}

std::optional<std::string> SettingInstallReferrer::GetReferrer() {
    if (value_.empty()) return std::nullopt;
    return value_;
}

void CommandLineSocialSdk::Initialize(std::function<void()> done) {
    initialized_ = true;
    done();
}

void CommandLineSocialSdk::FetchDeferredAppLink(std::function<void(const std::string& targetUrl)> result) {
    result(link_);
}

}  // namespace Quillane::Player::DramaApp
