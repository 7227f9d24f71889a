#include "runtime/VariableTags.h"
#include "host/AsciiText.h"

namespace Quillane::Player {
namespace {

constexpr std::string_view tagStart = "<variable";
constexpr std::string_view tagEnd = "/>";
constexpr auto npos = std::string_view::npos;

// The "/>" closing the tag at start, looked for only up to limit (the next tag), or npos.
std::size_t FindClose(std::string_view text, std::size_t start, std::size_t limit) {
    return text.substr(0, limit).find(tagEnd, start + tagStart.size());
}

std::size_t NextTag(std::string_view text, std::size_t after) {
    const std::size_t next = text.find(tagStart, after);
    return next == npos ? text.size() : next;
}

}  // namespace

std::string SubstituteVariables(std::string_view text, const ScriptVariables& variables) {
    const std::size_t first = text.find(tagStart);
    if (first == npos) return std::string(text);
    // Working from the end, the last unclosed tag stops the work: it and everything before it
    // stay as written.
    std::size_t untouched = first;
    for (std::size_t tag = first; tag < text.size();) {
        const std::size_t next = NextTag(text, tag + 1);
        if (FindClose(text, tag, next) == npos) untouched = next;
        tag = next;
    }
    std::string result(text.substr(0, untouched));
    const VariableTable& table = variables.Table();
    for (std::size_t tag = untouched; tag < text.size();) {
        const std::size_t next = NextTag(text, tag + 1);
        const std::size_t close = FindClose(text, tag, next);
        std::string_view name = text.substr(tag + tagStart.size(), close - tag - tagStart.size());
        name = Host::TrimEnd(Host::TrimStart(Host::TrimStart(Host::TrimStart(name, " "), "="), " "), " ");
        if (const auto found = table.find(name); found != table.end()) result += found->second;
        result.append(text.substr(close + tagEnd.size(), next - close - tagEnd.size()));
        tag = next;
    }
    return result;
}

}  // namespace Quillane::Player
