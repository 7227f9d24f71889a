#include "tools/tbsd/Tbsd.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <ostream>
#include <stdexcept>

#include "resources/binary/BinaryFormatError.h"
#include "resources/binary/BinarySerializer.h"
#include "tools/tbsd/JsonValue.h"

namespace Quillane::Tools {
namespace {

using Player::BinarySerializer;

constexpr const char* Usage = "usage: tbsd dump FILE | tbsd pack IN.json OUT";

std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": can not be opened");
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw std::runtime_error(path + ": read failed");
    return bytes;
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
    const std::string temporary = output + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
        if (!out.flush()) throw std::runtime_error(output + ": write failed");
    }
    if (std::rename(temporary.c_str(), output.c_str()) != 0)
        throw std::runtime_error(output + ": write failed");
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
