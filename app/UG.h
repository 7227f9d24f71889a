#pragma once

#include "resources/binary/Record.h"

#include <string>
#include <string_view>

namespace Quillane::Player::DramaApp {

// A copy of the install's identifiers in the user data store ("ug"), so that they survive a
// loss of the preferences: u the uuid, g the guid. g is the login password.
class UG : public Record {
    QUILLANE_RECORD()

public:
    static constexpr std::string_view kFileName = "ug";

    std::string u;
    std::string g;
};

}  // namespace Quillane::Player::DramaApp
