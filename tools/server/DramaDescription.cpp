/*
 * Reads the text of "server.json" into a DramaDescription and stops at the first thing that breaks
 * a rule. Parse walks the object from the top; the small readers before it take a member by key,
 * test its type and range, and call Bad, which throws, when it does not fit. Episodes are read
 * before products, because a product is checked against the episode ids gathered on the way. The
 * description is returned only after every check has passed.
 */
#include "tools/server/DramaDescription.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <limits>
#include <set>
#include <stdexcept>

namespace Quillane::Server {
namespace {

using Json = nlohmann::json;

// Throws the one exception type that Parse promises; as it never returns, code after a failed
// check can take the value as good.
[[noreturn]] void Bad(const std::string& what) {
    throw std::invalid_argument("drama description: " + what);
}

// JSON null counts as absent. The pointer leads into the parsed tree and lasts only as long as
// that.
const Json* Member(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

// The fallback is not held against least, which lets Parse tell a missing id from a bad one: with
// fallback 0 and least 1, an absent id returns 0 and is reported by the caller, while a written 0
// is out of range. A number such as 2.0 is refused as no integer.
std::int32_t Int(const Json& object, const char* key, std::int32_t fallback, std::int32_t least = 0) {
    const Json* value = Member(object, key);
    if (!value) return fallback;
    if (!value->is_number_integer()) Bad(std::string("\"") + key + "\" is not an integer");
    // Read as 64 bits first, so 3000000000 is seen as too large instead of wrapping.
    const auto number = value->get<std::int64_t>();
    if (number < least || number > std::numeric_limits<std::int32_t>::max())
        Bad(std::string("\"") + key + "\" is out of range");
    return static_cast<std::int32_t>(number);
}

// required asks for presence, not content: an empty text passes, and callers that need more test
// it themselves.
std::string Text(const Json& object, const char* key, bool required = false) {
    const Json* value = Member(object, key);
    if (!value) {
        if (required) Bad(std::string("\"") + key + "\" is missing");
        return {};
    }
    if (!value->is_string()) Bad(std::string("\"") + key + "\" is not a text");
    return value->get<std::string>();
}

// Returns a reference into object or to the caller's empty, so both must live through the loop
// over it. With the entries tested here, the loops can look up members at once.
const Json& Objects(const Json& object, const char* key, const Json& empty) {
    const Json* value = Member(object, key);
    if (!value) return empty;
    if (!value->is_array()) Bad(std::string("\"") + key + "\" is not a list");
    for (const Json& item : *value) {
        if (!item.is_object()) Bad(std::string("an entry of \"") + key + "\" is not an object");
    }
    return *value;
}

// A file of the folder: a relative path without empty, "." or ".." parts.
bool IsFolderPath(const std::string& path) {
    if (path.empty() || path.size() > 255 || path.front() == '/' || path.back() == '/') return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        // The last part has no slash after it, so min turns npos into the end: "a/b" gives a from
        // 0 to 1, b from 2 to 3, then start 4 ends the loop.
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        for (unsigned char c : part) {
            if (c < 0x20 || c == '\\' || c == 0x7f) return false;
        }
        start = end + 1;
    }
    return true;
}

// Tests the form of the paths, not whether the files exist; repeated entries are kept.
std::vector<std::string> Files(const Json& object, const char* key) {
    std::vector<std::string> files;
    const Json* value = Member(object, key);
    if (!value) return files;
    if (!value->is_array()) Bad(std::string("\"") + key + "\" is not a list");
    for (const Json& item : *value) {
        if (!item.is_string() || !IsFolderPath(item.get<std::string>()))
            Bad(std::string("\"") + key + "\" holds something that is not a file of the folder");
        files.push_back(item.get<std::string>());
    }
    return files;
}

std::map<std::string, std::string> TextMap(const Json& object, const char* key) {
    std::map<std::string, std::string> map;
    const Json* value = Member(object, key);
    if (!value) return map;
    if (!value->is_object()) Bad(std::string("\"") + key + "\" is not an object");
    for (const auto& [name, text] : value->items()) {
        if (!text.is_string()) Bad(std::string("\"") + key + "\" holds a value that is not a text");
        map[name] = text.get<std::string>();
    }
    return map;
}

// A missing object or amount counts as 0, and a negative amount is refused.
DramaDescription::Amounts AmountsOf(const Json& object, const char* key) {
    DramaDescription::Amounts amounts;
    const Json* value = Member(object, key);
    if (!value) return amounts;
    if (!value->is_object()) Bad(std::string("\"") + key + "\" is not an object");
    amounts.point = Int(*value, "point", 0);
    amounts.ticket = Int(*value, "ticket", 0);
    amounts.ruby = Int(*value, "ruby", 0);
    return amounts;
}

// Language codes become folder names on the reader's side.
bool IsLanguageCode(const std::string& code) {
    // Dots are allowed one at a time, so ".." needs its own test; "zh-Hant" and "pt_BR" pass.
    if (code.empty() || code.size() > 64 || code.find("..") != std::string::npos) return false;
    for (unsigned char c : code) {
        if (!std::isalnum(c) && c != '.' && c != '_' && c != '-') return false;
    }
    return true;
}

}  // namespace

DramaDescription DramaDescription::Parse(std::string_view json) {
    // Exceptions are off because the library's own parse error would be another type than the
    // promised std::invalid_argument.
    const Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded()) Bad("not valid JSON");
    if (!root.is_object()) Bad("not a JSON object");
    const Json empty = Json::array();

    DramaDescription drama;
    drama.dramaId = Int(root, "drama_id", 0, 1);
    if (drama.dramaId == 0) Bad("\"drama_id\" is missing");
    drama.package = Text(root, "package", true);
    drama.title = Text(root, "title");
    drama.sex = Int(root, "sex", 0);
    drama.serial = Int(root, "serial", 1);
    drama.version = Text(root, "version");
    drama.storyFile = Text(root, "story_file", true);
    if (!IsFolderPath(drama.storyFile)) Bad("\"story_file\" is not a file of the folder");
    drama.storageKey = Text(root, "storage_key");
    drama.startBalance = AmountsOf(root, "start_balance");
    drama.chapterBonus = AmountsOf(root, "chapter_bonus");
    drama.constants = TextMap(root, "constants");

    std::set<std::int32_t> episodeIds;
    for (const Json& item : Objects(root, "episodes", empty)) {
        Episode episode;
        episode.episodeId = Int(item, "episode_id", 0, 1);
        if (episode.episodeId == 0 || !episodeIds.insert(episode.episodeId).second)
            Bad("every episode needs an \"episode_id\" of its own");
        episode.title = Text(item, "title");
        episode.assets = Files(item, "assets");
        for (const Json& chapterItem : Objects(item, "chapters", empty)) {
            // An entry {} is enough for a chapter: it just has no files or metrics.
            Chapter chapter;
            chapter.assets = Files(chapterItem, "assets");
            chapter.metrics = TextMap(chapterItem, "metrics");
            episode.chapters.push_back(std::move(chapter));
        }
        if (episode.chapters.empty()) Bad("an episode has no chapters");
        drama.episodes.push_back(std::move(episode));
    }
    if (drama.episodes.empty()) Bad("there are no episodes");

    std::set<std::int32_t> languageIds;
    for (const Json& item : Objects(root, "languages", empty)) {
        Language language;
        language.id = Int(item, "id", 0, 1);
        if (language.id == 0 || !languageIds.insert(language.id).second)
            Bad("every language needs an \"id\" of its own");
        language.title = Text(item, "title", true);
        if (!IsLanguageCode(language.title)) Bad("a language's \"title\" is not a language code");
        language.iso = Text(item, "iso");
        language.version = Text(item, "version");
        language.texts = Text(item, "texts", true);
        if (!IsFolderPath(language.texts)) Bad("a language's \"texts\" is not a file of the folder");
        drama.languages.push_back(std::move(language));
    }
    if (drama.languages.empty()) Bad("there are no languages");

    std::set<std::string> productKeys;
    // Products may be absent, unlike episodes and languages.
    for (const Json& item : Objects(root, "products", empty)) {
        Product product;
        product.key = Text(item, "key", true);
        if (product.key.empty() || !productKeys.insert(product.key).second)
            Bad("every product needs a \"key\" of its own");
        // Without the key this is 0, which no episode can have, so the next test catches a missing
        // id as well.
        product.episodeId = Int(item, "episode_id", 0);
        if (!episodeIds.count(product.episodeId)) Bad("a product names an episode the drama does not have");
        product.chapter = Int(item, "chapter", 1, 1);
        product.ruby = Int(item, "ruby", 0);
        product.ticket = Int(item, "ticket", 0);
        drama.products.push_back(std::move(product));
    }
    return drama;
}

}  // namespace Quillane::Server
