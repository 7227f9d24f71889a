#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Quillane::Host {

// Where new ids come from: 36-character GUID text, 32 lower-case hex digits in groups
// of 8-4-4-4-12 joined by hyphens. The current source lives in the context, so a test
// installs a SequentialIdSource and gets the same ids on every run.
class IdSource {
public:
    virtual ~IdSource() = default;
    virtual std::string NewId() = 0;

    // The current context's source; a RandomIdSource until another is installed.
    static IdSource& Current();
    // Makes source the current context's source.
    static void Install(std::unique_ptr<IdSource> source);

protected:
    // The GUID text of a 128-bit value, high half first.
    static std::string Format(std::uint64_t high, std::uint64_t low);
    // The text of a random (version 4) GUID made from 128 random bits.
    static std::string FormatRandom(std::uint64_t high, std::uint64_t low);
};

}  // namespace Quillane::Host
