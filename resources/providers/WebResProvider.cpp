/*
 * TryGetUrl turns a name into a URL or refuses it, and both loads start there. A refused name is
 * answered at once; otherwise a request joins the runner shared by all web providers, and its
 * reply is passed on as bytes or as a decoded clip. The reply callbacks hold no reference to the
 * provider, so it may be gone by the time they run.
 */
#include "resources/providers/WebResProvider.h"

#include "host/AsciiText.h"
#include "host/HttpUrl.h"
#include "resources/AudioResource.h"
#include "resources/providers/RelativeName.h"
#include "resources/providers/RequestRunner.h"

#include <utility>

namespace Quillane::Player {

WebResProvider::WebResProvider() = default;

WebResProvider::WebResProvider(const std::string& path, bool allowCrossPath)
    : allowCrossPath_(allowCrossPath) {
    // Any other path is dropped, and the object then acts as if it had no base.
    if (IsAbsoluteUri(path)) basePath_ = path;
}

bool WebResProvider::IsAbsoluteUri(const std::string& text) {
    if (text.empty() || !Host::IsAsciiLetter(text.front())) return false;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ':') return true;
        if (!Host::IsAsciiLetterOrDigit(c) && c != '+' && c != '-' && c != '.') return false;
    }
    return false;
}

// Call only with basePath_ set, as it is dereferenced unchecked.
bool WebResProvider::UnderBase(const std::string& url) const {
    // A plain text prefix would let "https://cdn.example.evil/" pass for "https://cdn.example".
    const std::optional<Host::HttpUrl> base = Host::HttpUrl::Parse(*basePath_);
    const std::optional<Host::HttpUrl> target = Host::HttpUrl::Parse(url);
    if (!base || !target || !base->SameOrigin(*target)) return false;
    std::string folder = base->path;
    if (folder.back() != '/') folder += '/';
    // For the base path "/res", both "/res" and "/res/a.png" pass; "/resources/a.png" doesn't,
    // because the prefix tested is "/res/".
    return target->path == base->path || target->path.rfind(folder, 0) == 0;
}

bool WebResProvider::TryGetUrl(const std::string& name, std::optional<std::string>& url) {
    url.reset();
    // Runs before any other choice, so an absolute URL with a ".." segment is refused even when
    // allowCrossPath_ is set.
    if (!RelativeName::StaysInside(name)) return true;
    if (!basePath_) {
        url = name;
    } else if (IsAbsoluteUri(name)) {
        if (allowCrossPath_ || UnderBase(name)) url = name;
    } else {
        // The base can't be empty here, since IsAbsoluteUri rejects empty text, so back() is
        // valid.
        url = basePath_->back() == '/' ? *basePath_ + name : *basePath_ + "/" + name;
    }
    return true;
}

void WebResProvider::LoadDataImplementation(const std::string& name, BytesCallback onLoaded) {
    std::optional<std::string> url;
    // Without this test an empty name would give the base folder's own URL.
    if (!name.empty()) TryGetUrl(name, url);
    if (!url || url->empty()) {
        if (onLoaded) onLoaded(std::nullopt);
        return;
    }
    Host::HttpRequest request;
    request.url = std::move(*url);
    // The limit is taken now; a later SetMaxConnections leaves requests already queued as they
    // are.
    RequestRunner::Web().Request(std::move(request), maxConnections_,
                                 [onLoaded = std::move(onLoaded)](Host::HttpReply reply) {
                                     if (!onLoaded) return;
                                     if (reply.Failed()) {
                                         onLoaded(std::nullopt);
                                     } else {
                                         onLoaded(std::move(reply.body));
                                     }
                                 });
}

void WebResProvider::LoadAudio(const std::string& name,
                               std::function<void(std::shared_ptr<const Host::AudioClip>)> onLoaded) {
    std::optional<std::string> url;
    if (!name.empty()) TryGetUrl(name, url);
    if (!url || url->empty()) {
        if (onLoaded) onLoaded(nullptr);
        return;
    }
    Host::HttpRequest request;
    // Copied, not moved, because clipName below still needs the URL.
    request.url = *url;
    RequestRunner::Web().Request(
        std::move(request), maxConnections_,
        [onLoaded = std::move(onLoaded), clipName = *url](Host::HttpReply reply) {
            if (!onLoaded) return;
            if (reply.Failed()) return onLoaded(nullptr);
            onLoaded(AudioResource::DecodeClip(std::move(reply.body), clipName, true));
        });
}

}  // namespace Quillane::Player
