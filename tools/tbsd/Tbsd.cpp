#include "tools/tbsd/Tbsd.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <utility>

#include "host/Files.h"
#include "resources/binary/BinaryFormatError.h"
#include "resources/binary/BinarySerializer.h"
#include "tools/tbsd/JsonValue.h"

namespace Quillane::Tools {
namespace {

using Player::BinarySerializer;

constexpr const char* Usage = "usage: tbsd dump FILE | tbsd pack IN.json OUT | tbsd --help";

constexpr const char* Help =
    "usage: tbsd dump FILE | tbsd pack IN.json OUT\n"
    "\n"
    "Story files in the binary object format (drama.bin, chapter and scene files):\n"
    "  dump FILE           prints FILE as JSON on stdout, each object with its \"$type\"\n"
    "  pack IN.json OUT    writes the JSON of IN.json (in the form dump prints) to OUT\n"
    "  --help              this text\n"
    "\n"
    "Exit status: 0 done, 1 a file that can not be read, written or understood (one line on stderr).\n";

std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::optional<std::vector<std::uint8_t>> bytes =
        Host::Files::Read(path, std::numeric_limits<std::uintmax_t>::max());
    if (bytes) return std::move(*bytes);
    // Why not, in the system's words where it has them.
    std::error_code failure;
    const auto status = std::filesystem::status(path, failure);
    if (failure) throw std::runtime_error(path + ": can not be opened: " + failure.message());
    if (std::filesystem::is_directory(status)) throw std::runtime_error(path + ": is a folder, not a file");
    throw std::runtime_error(path + ": can not be read");
}

void Dump(const std::string& path, std::ostream& out) {
    const std::vector<std::uint8_t> bytes = ReadFile(path);
    std::optional<Player::BinaryValue> value;
    try {
        value = BinarySerializer::Deserialize(bytes);
    } catch (const Player::BinaryFormatError& error) {
        throw std::runtime_error(path + ": " + error.what());
    }
    if (!value) throw std::runtime_error(path + ": not a file of the binary object format");
    out << ToJson(*value).dump(2) << '\n';
}

// "at line L, column C" of the byte at offset (from 1, as the parser counts it).
std::string Where(const std::vector<std::uint8_t>& text, std::size_t offset) {
    const std::size_t end = std::min(offset > 0 ? offset - 1 : 0, text.size());
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "at line " + std::to_string(line) + ", column " + std::to_string(column);
}

void Pack(const std::string& input, const std::string& output) {
    const std::vector<std::uint8_t> text = ReadFile(input);
    nlohmann::ordered_json json;
    try {
        json = nlohmann::ordered_json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& error) {
        throw std::runtime_error(input + ": not valid JSON " + Where(text, error.byte));
    }
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        bytes = BinarySerializer::Serialize(FromJson(json));
    } catch (const std::exception& error) {
        throw std::runtime_error(input + ": " + error.what());
    }
    if (!bytes) throw std::runtime_error(input + ": more than 127 object types");
    const Host::Files::WriteResult written =
        Host::Files::WriteReplacing(output, *bytes, Host::Files::kShared);
    if (!written) throw std::runtime_error(output + ": " + written.failure);
}

}  // namespace

int RunTbsd(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h" || args[0] == "help")) {
            out << Help;
        } else if (args.size() == 2 && args[0] == "dump") {
            Dump(args[1], out);
        } else if (args.size() == 3 && args[0] == "pack") {
            Pack(args[1], args[2]);
        } else {
            err << Usage << '\n';
            return 1;
        }
    } catch (const std::exception& error) {
        std::string line = std::string("tbsd: ") + error.what();
        std::replace(line.begin(), line.end(), '\n', ' ');
        err << line << '\n';
        return 1;
    }
    return 0;
}

}  // namespace Quillane::Tools
