#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "resources/providers/ResProvider.h"

namespace Quillane::Testing {

// Files held in memory by name, delivered inside the load call; a name not held is none.
// Each load is counted, and a test may hold loads back to complete them later.
class MemoryResProvider final : public Player::ResProvider {
public:
    std::map<std::string, Bytes> files;
    std::map<std::string, int> loads;
    bool onDemand = false;

    void LoadDataImplementation(const std::string& name, BytesCallback onLoaded) override;
    // Delivers every load held back.
    void CompleteAll();

private:
    std::vector<std::function<void()>> waiting_;
};

}  // namespace Quillane::Testing
