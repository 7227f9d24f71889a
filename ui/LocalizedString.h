#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Quillane::Host {
class GameObject;
class Label;
}  // namespace Quillane::Host

namespace Quillane::Player::UI {

// A key of the text table in the reader's language. The table and the labels bound to it
// are the context's: binding a label shows its key's text and keeps the key, so that a new
// table translates every bound label again. Bindings are weak: a label destroyed without
// Unregister simply drops out.
class LocalizedString {
public:
    // A key whose text may be none (the server sent the key without a text).
    using Table = std::map<std::string, std::optional<std::string>, std::less<>>;

    LocalizedString() = default;
    LocalizedString(std::optional<std::string> key) : key(std::move(key)) {}
    LocalizedString(const char* key) : key(std::string(key)) {}

    std::optional<std::string> key;

    // "" for no key; the table's text when the table holds one for the key; else the key.
    static std::string Translate(const LocalizedString& s);
    static bool HasKey(std::string_view text);
    // Binds the label under its current text as key (no check for an earlier binding).
    static void Register(Host::Label* label);
    // Drops the bindings of every label at or below node.
    static void Unregister(Host::GameObject* node);
    // Installs table (replacing any) and translates every bound label again, in the order
    // they were bound.
    static void SetLanguageTable(Table table);
    static void ClearLanguageTable();
    // Live bindings (for tests and the pages that count them).
    static std::size_t BindingCount();
};

}  // namespace Quillane::Player::UI
