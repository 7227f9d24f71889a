#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillane::Server {

// The server's side of a drama, as its folder's "server.json" describes it: ids, the
// episodes and chapters with the files each uses, the languages with their text tables,
// the premium-choice products and the economy's amounts.
struct DramaDescription {
    struct Chapter {
        std::vector<std::string> assets;
        std::map<std::string, std::string> metrics;
    };
    struct Episode {
        std::int32_t episodeId = 0;
        std::string title;
        std::vector<std::string> assets;
        std::vector<Chapter> chapters;
    };
    struct Language {
        std::int32_t id = 0;
        std::string title;  // the language code
        std::string iso;
        std::string version;
        std::string texts;  // file of the text table in the folder: a JSON object of key to text
    };
    struct Product {
        std::string key;
        std::int32_t episodeId = 0;
        std::int32_t chapter = 0;
        std::int32_t ruby = 0;
        std::int32_t ticket = 0;
    };
    struct Amounts {
        std::int32_t point = 0;
        std::int32_t ticket = 0;
        std::int32_t ruby = 0;
    };

    std::int32_t dramaId = 0;
    std::string package;
    std::string title;
    std::int32_t sex = 0;
    std::int32_t serial = 0;
    std::string version;
    std::string storyFile;
    // Every file of the drama is served only to GETs carrying this customer key; empty: none.
    std::string storageKey;
    Amounts startBalance;
    Amounts chapterBonus;
    std::vector<Episode> episodes;
    std::vector<Language> languages;
    std::vector<Product> products;
    std::map<std::string, std::string> constants;

    // Parses and checks the JSON text; throws std::invalid_argument naming what is wrong.
    static DramaDescription Parse(std::string_view json);
};

}  // namespace Quillane::Server
