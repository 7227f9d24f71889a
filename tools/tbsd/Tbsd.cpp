#include "tools/tbsd/Tbsd.h"

#include <algorithm>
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

constexpr const char* Usage = "usage: tbsd dump FILE | tbsd pack IN.json OUT";

std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::optional<std::vector<std::uint8_t>> bytes =
        Host::Files::Read(path, std::numeric_limits<std::uintmax_t>::max());
    if (!bytes) throw std::runtime_error(path + ": can not be read");
    return std::move(*bytes);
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

void Pack(const std::string& input, const std::string& output) {
    const std::vector<std::uint8_t> text = ReadFile(input);
    nlohmann::ordered_json json;
    try {
        json = nlohmann::ordered_json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(input + ": " + error.what());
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
        if (args.size() == 2 && args[0] == "dump") {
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
