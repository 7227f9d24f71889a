#include "net/manifest/DramaManifest.h"

#include "host/Log.h"

#include <pugixml.hpp>

#include <string>
#include <unordered_map>
#include <utility>

namespace Quillane::Player::DramaApp {
namespace {

String Attribute(const pugi::xml_node& node, const char* name) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return std::nullopt;
    return std::string(attribute.value());
}

// A list member: the first wrapper element of that name, one item per child of the item's
// name. No wrapper: a null list.
template <class T, class Read>
List<T> Items(const pugi::xml_node& node, const char* wrapperName, const char* itemName, Read read) {
    const pugi::xml_node wrapper = node.child(wrapperName);
    if (!wrapper) return std::nullopt;
    std::vector<T> items;
    for (const pugi::xml_node& item : wrapper.children(itemName)) items.push_back(read(item));
    return items;
}

ManifestAsset ReadAsset(const pugi::xml_node& node) {
    return {Attribute(node, "hash"), Attribute(node, "path")};
}

ChoiceMetric ReadMetric(const pugi::xml_node& node) {
    return {Attribute(node, "k"), Attribute(node, "v")};
}

ManifestChapter ReadChapter(const pugi::xml_node& node) {
    return {Attribute(node, "path"), Attribute(node, "canvas"),
            Items<ManifestAsset>(node, "assets", "asset", ReadAsset),
            Items<ChoiceMetric>(node, "metrics", "m", ReadMetric)};
}

ManifestEpisode ReadEpisode(const pugi::xml_node& node) {
    return {Items<ManifestAsset>(node, "assets", "asset", ReadAsset),
            Items<ManifestChapter>(node, "chapters", "chapter", ReadChapter)};
}

std::optional<DramaManifest> Refuse(const std::string& why) {
    Host::Log::Error("Unable to read the drama manifest: " + why);
    return std::nullopt;
}

}  // namespace

std::optional<DramaManifest> DramaManifest::Parse(std::string_view text) {
    while (!text.empty() && text.back() == '\0') text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    // The parser would stop at a NUL and read only what comes before it.
    if (text.find('\0') != std::string_view::npos) return Refuse("the text holds a NUL character");

    pugi::xml_document document;
    // Document types are parsed only to be refused: entities are never expanded, and a
    // downloaded file has no business declaring any.
    const pugi::xml_parse_result result = document.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_doctype, pugi::encoding_utf8);
    if (!result) {
        return Refuse(std::string(result.description()) + " at offset " + std::to_string(result.offset));
    }
    std::size_t elements = 0;
    for (const pugi::xml_node& node : document.children()) {
        if (node.type() == pugi::node_doctype) return Refuse("a document type declaration is not allowed");
        if (node.type() == pugi::node_element) ++elements;
    }
    if (elements != 1) return Refuse("the document must have exactly one element");
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != "manifest")
        return Refuse("the document element is not \"manifest\"");

    return DramaManifest{Attribute(root, "data"),
                         Items<ManifestEpisode>(root, "episodes", "episode", ReadEpisode)};
}

std::vector<ManifestAsset> DramaManifest::GetAssets() const {
    // First-insertion order, with a slot per path; a left-out path empties its slot.
    std::vector<std::optional<ManifestAsset>> slots;
    std::unordered_map<std::string, std::size_t> index;
    auto add = [&](const List<ManifestAsset>& assets) {
        if (!assets) return;
        for (const ManifestAsset& asset : *assets) {
            if (!asset.path || asset.path->empty()) continue;
            const auto [found, added] = index.try_emplace(*asset.path, slots.size());
            if (added) {
                slots.emplace_back(asset);
            } else {
                slots[found->second] = asset;
            }
        }
    };
    auto leaveOut = [&](const String& path) {
        if (!path) return;
        if (const auto found = index.find(*path); found != index.end()) slots[found->second].reset();
    };

    if (!episodes) return {};
    for (const ManifestEpisode& episode : *episodes) {
        add(episode.assets);
        if (!episode.chapters) continue;
        for (const ManifestChapter& chapter : *episode.chapters) add(chapter.assets);
    }
    for (const ManifestEpisode& episode : *episodes) {
        if (!episode.chapters) continue;
        for (const ManifestChapter& chapter : *episode.chapters) {
            leaveOut(chapter.canvas);
            leaveOut(chapter.path);
        }
    }
    std::vector<ManifestAsset> assets;
    assets.reserve(slots.size());
    for (std::optional<ManifestAsset>& slot : slots) {
        if (slot) assets.push_back(std::move(*slot));
    }
    return assets;
}

}  // namespace Quillane::Player::DramaApp
