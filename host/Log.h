#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Quillane::Host {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, None = 4 };

// The process log. Messages below the threshold are dropped before they are formatted
// by the sink; tests install a sink to read what was logged.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    static void SetThreshold(LogLevel level);
    static LogLevel Threshold();
    // Replaces the sink (stderr by default); an empty sink restores the default.
    static void SetSink(Sink sink);

    static const char* LevelName(LogLevel level);
};

}  // namespace Quillane::Host
