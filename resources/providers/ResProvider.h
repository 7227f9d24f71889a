#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Quillane::Player {

// Maps resource names to bytes. Loads report through callbacks, inside the call or on a
// later frame; a missing or unreadable file is reported as none, never raised.
class ResProvider {
public:
    using Bytes = std::vector<std::uint8_t>;
    using BytesCallback = std::function<void(std::optional<Bytes>)>;
    using TextCallback = std::function<void(std::optional<std::string>)>;
    using ListCallback = std::function<void(std::optional<std::vector<std::string>>)>;

    virtual ~ResProvider() = default;

    virtual void LoadDataImplementation(const std::string& name, BytesCallback onLoaded) = 0;
    // Names below subPath; the base lists nothing: onReady gets none and it returns false.
    virtual bool ListImplementation(const std::string& subPath, const ListCallback& onReady);
    // Where the name would be read from; the base knows no location.
    virtual bool TryGetUrl(const std::string& name, std::optional<std::string>& url);

    // The entry points every loader uses; the ones without a provider use the current one.
    static void LoadBytes(const std::string& name, BytesCallback onLoaded);
    // No provider or an empty name: onLoaded gets none before this returns.
    static void LoadBytes(ResProvider* provider, const std::string& name, BytesCallback onLoaded);
    static void LoadText(const std::string& name, TextCallback onLoaded);
    static void LoadText(ResProvider* provider, const std::string& name, TextCallback onLoaded);
    // Lists through the current provider; with prefixSubPath every name is joined behind
    // subPath.
    static bool List(const std::string& subPath, const ListCallback& onReady, bool prefixSubPath);
};

}  // namespace Quillane::Player
