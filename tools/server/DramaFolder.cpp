/*
 * Turns a drama folder on disk into an object held in memory. Load parses server.json, then walks
 * its episodes and chapters in order, reading and hashing the assets they name while it writes the
 * manifest XML that lists them; the language text tables are read last. The file list gathered on
 * the way is what FindPath and FindHash search afterwards. A file that is missing or malformed
 * ends Load with an exception, so no half-loaded drama is returned.
 */
#include "tools/server/DramaFolder.h"

#include "host/Md5.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>

namespace Quillane::Server {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    // With the error_code overload, a path that cannot be examined gives false and ends in this
    // same message instead of a filesystem_error.
    if (!std::filesystem::is_regular_file(path, error))
        throw std::runtime_error(path.string() + " is missing or not a file");
    // Binary mode keeps the bytes as they are on disk, so the MD5 and size that Load takes from
    // the content match the file.
    std::ifstream in(path, std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw std::runtime_error(path.string() + " could not be read");
    return content;
}

// Goes through the text once, so the ampersand of an entity just written is not escaped again. An
// apostrophe may stay because the manifest puts its attributes in double quotes.
std::string XmlAttribute(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

DramaFolder::TextTable ReadTexts(const std::filesystem::path& path) {
    // The false turns parse exceptions off: bad JSON comes back as a discarded value, and the
    // error below can name the file. ordered_json keeps the keys in file order, which the vector
    // then preserves.
    const nlohmann::ordered_json table = nlohmann::ordered_json::parse(ReadFile(path), nullptr, false);
    if (table.is_discarded() || !table.is_object())
        throw std::runtime_error(path.string() + " is not a JSON object of key to text");
    DramaFolder::TextTable texts;
    for (const auto& [key, text] : table.items()) {
        if (!text.is_string())
            throw std::runtime_error(path.string() + ": the text of " + key + " is not a text");
        texts.emplace_back(key, text.get<std::string>());
    }
    return texts;
}

}  // namespace

DramaFolder DramaFolder::Load(const std::filesystem::path& folder) {
    DramaFolder drama;
    drama.folder_ = folder;
    // Only the parser's invalid_argument is caught, to put the file's path before its message; the
    // runtime_error from ReadFile already names the path and passes through.
    try {
        drama.description_ = DramaDescription::Parse(ReadFile(folder / "server.json"));
    } catch (const std::invalid_argument& error) {
        throw std::runtime_error((folder / "server.json").string() + ": " + error.what());
    }
    const DramaDescription& description = drama.description_;

    std::set<std::string> seen;
    auto add = [&](const std::string& path) {
        // A path named by several episodes or chapters is read and hashed once and has one entry
        // in files_, though the manifest lists it at each place.
        if (!seen.insert(path).second) return;
        const std::string content = ReadFile(folder / path);
        drama.files_.push_back({path, Host::Md5::Hex(content), content.size()});
    };
    auto assets = [&](const std::vector<std::string>& paths, const char* indent) {
        std::string xml = std::string(indent) + "<assets>\n";
        for (const std::string& path : paths) {
            // This must come before FindPath below, whose result is used without a null check. The
            // pointer is not kept, since a later add may move the elements of files_.
            add(path);
            xml += std::string(indent) + "  <asset hash=\"" + drama.FindPath(path)->md5 + "\" path=\"" +
                   XmlAttribute(path) + "\"/>\n";
        }
        return xml + indent + "</assets>\n";
    };

    // The story file travels as the first asset of the first episode unless it is listed.
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<manifest data=\"" +
                      XmlAttribute(description.storyFile) + "\">\n  <episodes>\n";
    for (std::size_t e = 0; e < description.episodes.size(); ++e) {
        const DramaDescription::Episode& episode = description.episodes[e];
        std::vector<std::string> episodeAssets = episode.assets;
        if (e == 0) episodeAssets.insert(episodeAssets.begin(), description.storyFile);
        xml += "    <episode>\n" + assets(episodeAssets, "      ") + "      <chapters>\n";
        for (const DramaDescription::Chapter& chapter : episode.chapters) {
            xml += "        <chapter>\n" + assets(chapter.assets, "          ") + "          <metrics>\n";
            for (const auto& [key, value] : chapter.metrics)
                xml += "            <m k=\"" + XmlAttribute(key) + "\" v=\"" + XmlAttribute(value) + "\"/>\n";
            xml += "          </metrics>\n        </chapter>\n";
        }
        xml += "      </chapters>\n    </episode>\n";
    }
    xml += "  </episodes>\n</manifest>\n";
    drama.manifest_ = std::move(xml);
    // The text was moved out of xml, so the hash is taken from the member, over exactly the bytes
    // that Manifest() returns.
    drama.manifestHash_ = Host::Md5::Hex(drama.manifest_);

    // Text tables go into texts_ alone: their files get no entry in files_ or the manifest unless
    // they are also listed as assets.
    for (const DramaDescription::Language& language : description.languages)
        drama.texts_[language.id] = ReadTexts(folder / language.texts);
    return drama;
}

const DramaFolder::File* DramaFolder::FindPath(const std::string& path) const {
    for (const File& file : files_) {
        if (file.path == path) return &file;
    }
    return nullptr;
}

const DramaFolder::File* DramaFolder::FindHash(const std::string& md5) const {
    // Files with equal content share a hash; the first one added is returned, and its bytes serve
    // for the others.
    for (const File& file : files_) {
        if (Host::Md5::SameHex(file.md5, md5)) return &file;
    }
    return nullptr;
}

const DramaFolder::TextTable* DramaFolder::Texts(std::int32_t languageId) const {
    const auto found = texts_.find(languageId);
    return found == texts_.end() ? nullptr : &found->second;
}

std::int32_t DramaFolder::EpisodeNumber(std::int32_t episodeId) const {
    const auto& episodes = description_.episodes;
    for (std::size_t i = 0; i < episodes.size(); ++i) {
        // The third episode in the description gives 3 whatever its id is, which leaves 0 free to
        // mean not found.
        if (episodes[i].episodeId == episodeId) return static_cast<std::int32_t>(i + 1);
    }
    return 0;
}

}  // namespace Quillane::Server
