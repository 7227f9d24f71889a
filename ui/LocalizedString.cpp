/*
 * Translates keys through the current context's table and keeps a list of label bindings, each a
 * weak label handle with its key. Register adds to the list, SetLanguageTable walks it to refresh
 * the labels, and dead entries are pruned along the way.
 */
#include "ui/LocalizedString.h"

#include "host/GameObject.h"
#include "ui/TextBinding.h"
#include "ui/UiGlobals.h"

#include <algorithm>
#include <vector>

namespace Quillane::Player::UI {
namespace {

UiGlobals::Texts& Current() {
    return UiGlobals::Current().texts;
}

void Prune(UiGlobals::Texts& state) {
    std::erase_if(state.bindings, [](const TextBinding& b) { return !b.label; });
}

}  // namespace

std::string LocalizedString::Translate(const LocalizedString& s) {
    if (!s.key) return "";
    const UiGlobals::Texts& state = Current();
    if (state.table) {
        const auto found = state.table->find(*s.key);
        // A key listed without a text falls through and shows as itself, although HasKey answers
        // true for it; an empty text is still a text and gives "".
        if (found != state.table->end() && found->second) return *found->second;
    }
    return *s.key;
}

bool LocalizedString::HasKey(std::string_view text) {
    const UiGlobals::Texts& state = Current();
    return state.table && state.table->find(text) != state.table->end();
}

void LocalizedString::Register(Host::Label* label) {
    if (!label) return;
    UiGlobals::Texts& state = Current();
    // The key is read from the label before its text is replaced. Registering the same label again
    // would take the translated text as a key.
    state.bindings.push_back({label, LocalizedString(label->GetText())});
    label->SetText(Translate(state.bindings.back().key));
}

void LocalizedString::Unregister(Host::GameObject* node) {
    if (!node) return;
    UiGlobals::Texts& state = Current();
    if (Host::Label* label = node->GetComponent<Host::Label>())
        std::erase_if(state.bindings, [&](const TextBinding& b) { return b.label.Get() == label; });
    for (Host::GameObject* child : node->Children()) Unregister(child);
    Prune(state);
}

void LocalizedString::SetLanguageTable(Table table) {
    UiGlobals::Texts& state = Current();
    state.table = std::move(table);
    Prune(state);
    for (const TextBinding& binding : state.bindings)
        if (Host::Label* label = binding.label.Get()) label->SetText(Translate(binding.key));
}

// Labels keep the text they show; just later translations fall back to the key.
void LocalizedString::ClearLanguageTable() {
    Current().table.reset();
}

std::size_t LocalizedString::BindingCount() {
    UiGlobals::Texts& state = Current();
    Prune(state);
    return state.bindings.size();
}

}  // namespace Quillane::Player::UI
