#pragma once

#include "host/audio/AudioClip.h"
#include "resources/providers/ResProvider.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Quillane::Player {

// Reads resources over HTTP through the context's transport; every load completes on a
// later frame (or at once with none when the name gives no URL). Requests of all web
// providers share one runner, which lets maxConnections + 1 run at once.
class WebResProvider : public ResProvider {
public:
    static constexpr int kDefaultMaxConnections = 8;

    // No base: every name is fetched as the URL it is.
    WebResProvider();
    // The base is kept only when path is an absolute URI (it has a scheme).
    WebResProvider(const std::string& path, bool allowCrossPath);

    const std::optional<std::string>& BasePath() const { return basePath_; }
    bool AllowCrossPath() const { return allowCrossPath_; }
    int MaxConnections() const { return maxConnections_; }
    void SetMaxConnections(int limit) { maxConnections_ = limit; }

    // Names that would climb out of the base ("..", a leading separator) give none. With a
    // base, an absolute URL is kept only with allowCrossPath or when it lies under the
    // base (same scheme, host and port, and a path below the base's folder); a relative
    // name is joined behind the base with one "/". Always true.
    bool TryGetUrl(const std::string& name, std::optional<std::string>& url) override;
    void LoadDataImplementation(const std::string& name, BytesCallback onLoaded) override;
    // A sound from the web, decoded while it plays and named after its URL; onLoaded runs
    // once, with none for a refused name, a failed request or data that is no sound.
    void LoadAudio(const std::string& name,
                   std::function<void(std::shared_ptr<const Host::AudioClip>)> onLoaded);

    // Has a scheme: a letter, then letters, digits, "+", "-" or ".", then ":".
    static bool IsAbsoluteUri(const std::string& text);

private:
    bool UnderBase(const std::string& url) const;

    int maxConnections_ = kDefaultMaxConnections;
    std::optional<std::string> basePath_;
    bool allowCrossPath_ = false;
};

}  // namespace Quillane::Player
