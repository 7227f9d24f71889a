/*
 * Every load ends in the virtual LoadDataImplementation of one provider. The overloads without a
 * provider look up the current one and pass it on; LoadText wraps its callback in a decoding step
 * and goes through LoadBytes, so both kinds of load share the same checks.
 */
#include "resources/providers/ResProvider.h"

#include <filesystem>
#include <memory>
#include <utility>

#include "resources/TextDecoder.h"
#include "resources/providers/ResProviders.h"

namespace Quillane::Player {

bool ResProvider::ListImplementation(const std::string&, const ListCallback& onReady) {
    if (onReady) onReady(std::nullopt);
    return false;
}

bool ResProvider::TryGetUrl(const std::string&, std::optional<std::string>& url) {
    // Cleared so that a value left over from the caller isn't taken for an answer.
    url.reset();
    return false;
}

void ResProvider::LoadBytes(const std::string& name, BytesCallback onLoaded) {
    // Held for the call: the callback may install another provider.
    const std::shared_ptr<ResProvider> provider = ResProviders::Current();
    // The hold ends when this call returns; it does not last until a callback on a later frame.
    LoadBytes(provider.get(), name, std::move(onLoaded));
}

void ResProvider::LoadBytes(ResProvider* provider, const std::string& name, BytesCallback onLoaded) {
    // Implementations reached through here never see an empty name.
    if (!provider || name.empty()) {
        if (onLoaded) onLoaded(std::nullopt);
        return;
    }
    provider->LoadDataImplementation(name, std::move(onLoaded));
}

void ResProvider::LoadText(const std::string& name, TextCallback onLoaded) {
    const std::shared_ptr<ResProvider> provider = ResProviders::Current();
    LoadText(provider.get(), name, std::move(onLoaded));
}

void ResProvider::LoadText(ResProvider* provider, const std::string& name, TextCallback onLoaded) {
    // This wrapper is never empty, so the caller's own callback is tested inside it.
    LoadBytes(provider, name, [onLoaded = std::move(onLoaded)](std::optional<Bytes> bytes) {
        if (!onLoaded) return;
        if (!bytes) {
            onLoaded(std::nullopt);
            return;
        }
        // A file of zero bytes was still loaded: it is decoded like any other, not reported as
        // none.
        onLoaded(TextDecoder::DecodeResourceText(*bytes));
    });
}

bool ResProvider::List(const std::string& subPath, const ListCallback& onReady, bool prefixSubPath) {
    const std::shared_ptr<ResProvider> provider = ResProviders::Current();
    if (!provider) {
        if (onReady) onReady(std::nullopt);
        return false;
    }
    if (!prefixSubPath || subPath.empty()) return provider->ListImplementation(subPath, onReady);
    // subPath and onReady are captured by copy, since a provider may call back after this method
    // has returned.
    return provider->ListImplementation(subPath,
                                        [subPath, onReady](std::optional<std::vector<std::string>> names) {
                                            if (!onReady) return;
                                            if (names) {
                                                for (std::string& name : *names)
                                                    name = (std::filesystem::path(subPath) / name).string();
                                            }
                                            // None is handed on as it is, so a failed listing
                                            // stays distinct from an empty one.
                                            onReady(std::move(names));
                                        });
}

}  // namespace Quillane::Player
