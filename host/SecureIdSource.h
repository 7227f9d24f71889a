#pragma once

#include "host/IdSource.h"

namespace Quillane::Host {

// Random version-4 GUIDs from the secure generator, for ids that are passwords.
class SecureIdSource : public IdSource {
public:
    std::string NewId() override;
};

}  // namespace Quillane::Host
