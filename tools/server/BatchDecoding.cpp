/*
 * Unpacks a batch body into pairs of API code and sub-request, and checks the form of storage
 * paths. A body is taken whole or refused: one bad element gives no batch. The pairs point into
 * memory the batch's handle owns, so they must not outlive it.
 */
#include "tools/server/BatchDecoding.h"

#include <sstream>
#include <string_view>

namespace Quillane::Server {

std::optional<Batch> DecodeBatch(const std::string& body) {
    Batch batch;
    // Counts are allocated before their elements arrive: a few bytes could ask for gigabytes.
    const msgpack::unpack_limit limits(/*array=*/65536, /*map=*/4096, /*str=*/4 << 20, /*bin=*/4 << 20,
                                       /*ext=*/0, /*depth=*/32);
    try {
        batch.handle = msgpack::unpack(body.data(), body.size(), nullptr, nullptr, limits);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    const msgpack::object& root = batch.handle.get();
    if (root.type != msgpack::type::ARRAY) return std::nullopt;
    for (std::uint32_t i = 0; i < root.via.array.size; ++i) {
        const msgpack::object& element = root.via.array.ptr[i];
        if (element.type == msgpack::type::NIL) continue;
        if (element.type != msgpack::type::MAP) return std::nullopt;
        std::optional<std::string> code;
        for (std::uint32_t k = 0; k < element.via.map.size; ++k) {
            const msgpack::object_kv& entry = element.via.map.ptr[k];
            if (entry.key.type == msgpack::type::STR && entry.key.as<std::string>() == "id" &&
                entry.val.type == msgpack::type::STR) {
                code = entry.val.as<std::string>();
            }
        }
        if (!code) return std::nullopt;
        // The pointer aims into the handle's zone, not at the handle itself, so moving the batch
        // keeps it valid.
        batch.elements.emplace_back(std::move(*code), &element);
    }
    return batch;
}

bool IsSafeRelativePath(const std::string& path) {
    // The explicit length 2 keeps the NUL in the searched set.
    if (path.empty() || path.front() == '/' ||
        path.find_first_of(std::string_view("\\\0", 2)) != std::string::npos) {
        return false;
    }
    std::istringstream segments(path);
    std::string segment;
    while (std::getline(segments, segment, '/')) {
        if (segment.empty() || segment == "." || segment == "..") return false;
    }
    // getline gives no empty segment after a final slash: "a/b/" yields a and b, so the slash is
    // tested here.
    return path.back() != '/';
}

}  // namespace Quillane::Server
