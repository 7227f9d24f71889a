#include "tests/support/MemoryResProvider.h"

#include <optional>
#include <utility>

namespace Quillane::Testing {

void MemoryResProvider::LoadDataImplementation(const std::string& name, BytesCallback onLoaded) {
    ++loads[name];
    const auto found = files.find(name);
    std::optional<Bytes> bytes = found == files.end() ? std::nullopt : std::optional<Bytes>(found->second);
    if (!onDemand) {
        onLoaded(std::move(bytes));
        return;
    }
    waiting_.push_back(
        [onLoaded = std::move(onLoaded), bytes = std::move(bytes)]() mutable { onLoaded(std::move(bytes)); });
}

void MemoryResProvider::CompleteAll() {
    while (!waiting_.empty()) {
        std::vector<std::function<void()>> now = std::exchange(waiting_, {});
        for (auto& deliver : now) deliver();
    }
}

}  // namespace Quillane::Testing
