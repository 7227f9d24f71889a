#include "host/Context.h"

#include <utility>

namespace Quillane::Host {
namespace {

Context*& CurrentContext() {
    static Context processContext;
    static Context* current = &processContext;
    return current;
}

}  // namespace

Context::~Context() {
    ReleaseSlots();
}

void Context::ReleaseSlots() {
    for (;;) {
        Slot* latest = nullptr;
        for (Slot& slot : slots_) {
            if (slot.value && (!latest || slot.order > latest->order)) latest = &slot;
        }
        if (!latest) return;
        const std::shared_ptr<void> released = std::exchange(latest->value, nullptr);
    }
}

Context& Context::Current() {
    return *CurrentContext();
}

Context* Context::Install(Context* context) {
    return std::exchange(CurrentContext(), context);
}

std::size_t Context::NextSlotIndex() {
    static std::size_t next = 0;
    return next++;
}

void Context::Store(std::size_t index, std::shared_ptr<void> value) {
    if (index >= slots_.size()) slots_.resize(index + 1);
    Slot& slot = slots_[index];
    slot.order = nextOrder_++;
    std::shared_ptr<void> released = std::exchange(slot.value, std::move(value));
    released.reset();
}

}  // namespace Quillane::Host
