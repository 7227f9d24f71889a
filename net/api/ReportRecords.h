#pragma once

#include "net/wire/WireRecord.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Quillane::Player::DramaApp {

// Header names of the error and log reports.
struct ReportApi {
    static constexpr std::array<std::string_view, 4> HeaderNames{"X-ignoreError", "X-report", "X-adid",
                                                                 "X-analytics"};
};

// Header names of the play log.
struct PlayLogApi {
    static constexpr std::array<std::string_view, 2> HeaderNames{"X-adid", "X-analytics"};
};

// Sub-request 011004: a request the server answered with a server error.
struct ErrorReportRequest {
    String request;   // JSON text of the failed batch
    String response;  // the failure text

    static constexpr auto WireMembers() {
        return WireMap(WireId("011004"), WireKey("request", &ErrorReportRequest::request),
                       WireKey("response", &ErrorReportRequest::response));
    }
};

struct ErrorReportBatch {
    ErrorReportRequest report;

    static constexpr auto WireMembers() { return WireArray(WireSlot(&ErrorReportBatch::report)); }
};

struct ErrorReportResponse {
    static constexpr auto WireMembers() { return WireMap(); }
};

// Sub-request 011005: one log entry.
struct LogReportRequest {
    String condition;
    String type;
    String trace;

    static constexpr auto WireMembers() {
        return WireMap(WireId("011005"), WireKey("condition", &LogReportRequest::condition),
                       WireKey("type", &LogReportRequest::type), WireKey("trace", &LogReportRequest::trace));
    }
};

struct LogReportBatch {
    LogReportRequest report;

    static constexpr auto WireMembers() { return WireArray(WireSlot(&LogReportBatch::report)); }
};

struct LogReportResponse {
    static constexpr auto WireMembers() { return WireMap(); }
};

// The play log (011003): a batch whose one element is a plain string map, not a record.
struct PlayLogRequest {
    OrderedMap<String> entries{{"id", std::string("011003")}};

    // The fixed entries, then each extra value whose key is new, all as text; an extra
    // key that repeats a fixed one is dropped.
    void SetEntries(std::int32_t dramaId, std::int32_t episodeId, std::int32_t chapterId, String description,
                    const OrderedMap<std::int32_t>& extras);

    static constexpr auto WireMembers() { return WireArray(WireSlot(&PlayLogRequest::entries)); }
};

struct PlayLogResponse {
    static constexpr auto WireMembers() { return WireMap(); }
};

}  // namespace Quillane::Player::DramaApp
