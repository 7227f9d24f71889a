#pragma once

#include "resources/userdata/UserDataStore.h"

namespace Quillane::Player::DramaApp {

// On the current preferences (as the identity itself). Makes the install keep its server account when the
// preferences are lost but the user data store survives: restores "uuid" and "guid" from "ug" when either
// preference is empty and "ug" holds both, and writes "ug" once, when it is missing, with the identifiers in
// use (created when there are none). "ug" is never rewritten afterwards.
void EnsureDeviceIds(UserDataStore& store);

}  // namespace Quillane::Player::DramaApp
