#include "bench/AllocationCounter.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>

#include <malloc.h>

namespace {

// A counter for each thread, so counting costs a plain add rather than a locked one on a
// line every thread shares; threads beyond the slots share the first one, atomically.
struct alignas(64) Slot {
    std::atomic<std::uint64_t> count{0};
};
constexpr std::size_t kSlots = 256;
Slot slots[kSlots];
std::atomic<std::size_t> claimed{0};
// Constant-initialised, so reading it from inside malloc runs no initialiser.
thread_local Slot* own = nullptr;

void Count() {
    Slot* slot = own;
    if (slot == nullptr) {
        const std::size_t index = claimed.fetch_add(1, std::memory_order_relaxed) + 1;
        slot = index < kSlots ? &slots[index] : &slots[0];
        own = slot;
    }
    if (slot == &slots[0]) {
        slot->count.fetch_add(1, std::memory_order_relaxed);
    } else {
        slot->count.store(slot->count.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    }
}
}  // namespace

std::uint64_t Quillane::Bench::AllocationCount() {
    std::uint64_t total = 0;
    for (const Slot& slot : slots) total += slot.count.load(std::memory_order_relaxed);
    return total;
}

#if defined(__SANITIZE_ADDRESS__)

// The sanitizer runtime's own entry point (its header is not installed with gcc).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                                         void (*onFree)(const volatile void*));

// The sanitizer owns the allocator; its hook sees every allocation, whatever the form.
namespace {
const int installed = __sanitizer_install_malloc_and_free_hooks(
    [](const volatile void*, std::size_t) { Count(); }, [](const volatile void*) {});
}  // namespace

#else

// The C allocator's entry points, replaced for the whole program and passed on to
// glibc's own. Every allocation goes through one of them: operator new, the C++ library
// and the C libraries we link call malloc, so counting here covers every path.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void* __libc_valloc(std::size_t size);
void* __libc_pvalloc(std::size_t size);

void* malloc(std::size_t size) noexcept {
    Count();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    Count();
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) noexcept {
    Count();
    return __libc_realloc(p, size);
}
void* memalign(std::size_t alignment, std::size_t size) noexcept {
    Count();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    Count();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
    // The checks glibc makes: a power of two, a multiple of the pointer size.
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
    Count();
    void* p = __libc_memalign(alignment, size);
    if (p == nullptr) return ENOMEM;
    *out = p;
    return 0;
}
void* valloc(std::size_t size) noexcept {
    Count();
    return __libc_valloc(size);
}
void* pvalloc(std::size_t size) noexcept {
    Count();
    return __libc_pvalloc(size);
}
}

#endif
