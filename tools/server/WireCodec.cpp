#include "tools/server/WireCodec.h"

#include <charconv>

namespace Quillane::Server {

std::int32_t Number(const std::optional<std::string>& text, const char* name) {
    std::int32_t value = 0;
    if (!text || text->empty()) throw BadRequest(std::string(name) + " is missing");
    const char* end = text->data() + text->size();
    const auto [at, error] = std::from_chars(text->data(), end, value);
    if (error != std::errc() || at != end) throw BadRequest(std::string(name) + " is not a decimal number");
    return value;
}

}  // namespace Quillane::Server
