#include "host/HttpHeaders.h"
#include "host/AsciiText.h"

#include <algorithm>
#include <utility>

namespace Quillane::Host {

HttpHeaders::HttpHeaders(std::initializer_list<HttpHeader> fields) : fields_(fields) {}

void HttpHeaders::Add(std::string name, std::string value) {
    fields_.push_back(HttpHeader{std::move(name), std::move(value)});
}

void HttpHeaders::Set(std::string name, std::string value) {
    auto first = std::find_if(fields_.begin(), fields_.end(),
                              [&](const HttpHeader& field) { return NamesEqual(field.name, name); });
    if (first == fields_.end()) {
        Add(std::move(name), std::move(value));
        return;
    }
    first->value = std::move(value);
    auto later = std::remove_if(first + 1, fields_.end(),
                                [&](const HttpHeader& field) { return NamesEqual(field.name, first->name); });
    fields_.erase(later, fields_.end());
}

const std::string* HttpHeaders::Find(std::string_view name) const {
    for (const HttpHeader& field : fields_) {
        if (NamesEqual(field.name, name)) return &field.value;
    }
    return nullptr;
}

bool HttpHeaders::NamesEqual(std::string_view a, std::string_view b) {
    return EqualsIgnoringAsciiCase(a, b);
}

}  // namespace Quillane::Host
