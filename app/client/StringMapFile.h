#pragma once

#include "resources/binary/OrderedMap.h"
#include "resources/userdata/UserDataStore.h"

#include <optional>
#include <string>
#include <string_view>

namespace Quillane::Player::DramaApp {

// A text-to-text map kept as one file of the binary object format in the user data store.
// A missing or damaged file reads as none.
std::optional<Player::OrderedMap<std::string, std::string>> ReadStringMapFile(const UserDataStore& store,
                                                                              std::string_view name);
bool WriteStringMapFile(UserDataStore& store, std::string_view name,
                        const Player::OrderedMap<std::string, std::string>& map);

}  // namespace Quillane::Player::DramaApp
