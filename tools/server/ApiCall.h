#pragma once

#include "host/HttpHeaders.h"
#include "tools/server/PackedValue.h"

#include <msgpack.hpp>

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace Quillane::Server {

// One sub-request of a batch as its handler sees it: the install that sent it (the OAuth
// user name behind the bearer token), the batch's request headers and the sub-request's map.
struct ApiCall {
    const std::string& user;
    const Host::HttpHeaders& headers;
    const msgpack::object& request;
};

// What a handler answers: the value the reply holds under the sub-request's API code, or
// nothing for a sub-request whose answer has no key, or a refusal of the whole batch with
// an "X-Status" (nothing of the batch is then kept).
struct ApiAnswer {
    std::optional<PackedValue> value;
    int refusal = 0;

    static ApiAnswer With(PackedValue value) { return {std::move(value), 0}; }
    static ApiAnswer Nothing() { return {}; }
    static ApiAnswer Refuse(int xStatus) { return {std::nullopt, xStatus}; }
};

using CallHandler = std::function<ApiAnswer(const ApiCall&)>;
// A handler that does not care who asks and never refuses.
using ApiHandler = std::function<std::optional<PackedValue>(const msgpack::object& request)>;

// Where the handlers of one batch keep what they change: the batch is applied whole or not
// at all. Begin, then Commit once every handler answered, or Rollback after a refusal.
class BatchScope {
public:
    virtual ~BatchScope() = default;
    virtual void Begin() = 0;
    virtual void Commit() = 0;
    virtual void Rollback() = 0;
};

}  // namespace Quillane::Server
