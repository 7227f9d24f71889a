#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Quillane::Host {

struct HttpHeader {
    std::string name;
    std::string value;
};

// Header fields in the order they were added. Names compare without regard to ASCII case,
// as HTTP defines them: HTTP/2 servers send every name in lower case.
class HttpHeaders {
public:
    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<HttpHeader> fields);

    // Appends a field; a repeated name is kept as a second field.
    void Add(std::string name, std::string value);
    // Gives the first field of that name the value and removes any later ones; appends when absent.
    void Set(std::string name, std::string value);
    // The value of the first field of that name, or null.
    const std::string* Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }

    const std::vector<HttpHeader>& Fields() const { return fields_; }
    std::size_t Size() const { return fields_.size(); }
    bool Empty() const { return fields_.empty(); }
    void Clear() { fields_.clear(); }

    static bool NamesEqual(std::string_view a, std::string_view b);

private:
    std::vector<HttpHeader> fields_;
};

}  // namespace Quillane::Host
