#pragma once

#include <msgpack.hpp>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quillane::Server {

// Sub-requests of a batch: each element a map whose "id" is its API code; nil elements are
// absent optional ones.
struct Batch {
    msgpack::object_handle handle;
    std::vector<std::pair<std::string, const msgpack::object*>> elements;
};

// Nothing when the body is not such a batch.
std::optional<Batch> DecodeBatch(const std::string& body);

// A storage path that stays inside its folder: relative, no empty, "." or ".." segment,
// no backslash or NUL.
bool IsSafeRelativePath(const std::string& path);

}  // namespace Quillane::Server
