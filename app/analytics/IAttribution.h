#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quillane::Player::DramaApp {

// The attribution service the app reports its milestones to ("af_login",
// "g_chapter_completed", ...), with named values. Implementations may throw; the caller
// logs and goes on.
class IAttribution {
public:
    using Values = std::vector<std::pair<std::string, std::string>>;

    virtual ~IAttribution() = default;
    virtual void TrackEvent(std::string_view name, const Values& values) = 0;

protected:
    IAttribution() = default;
    IAttribution(const IAttribution&) = default;
    IAttribution& operator=(const IAttribution&) = default;
};

}  // namespace Quillane::Player::DramaApp
