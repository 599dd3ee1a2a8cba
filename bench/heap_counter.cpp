#include "heap_counter.h"

#include <malloc.h>
#include <stdlib.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstddef>

// glibc's own allocator behind its public names.
extern "C" {
void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *block, std::size_t size);
void *__libc_memalign(std::size_t alignment, std::size_t size);
void *__libc_valloc(std::size_t size);
void *__libc_pvalloc(std::size_t size);
void __libc_free(void *block);
}

namespace {

// The blocks of a count that are still held. A reader holds a handful at a
// time, so a short list searched from its newest end is enough.
struct Count
{
    std::array<void *, 4096> blocks{};
    std::array<long long, 4096> sizes{};
    std::size_t held_blocks = 0;
    long long held = 0;
    long long peak = 0;
    bool overflowed = false;
};

std::atomic<bool> counting{false};
std::atomic_flag busy = ATOMIC_FLAG_INIT;
Count count;

class Lock
{
public:
    Lock()
    {
        while (busy.test_and_set(std::memory_order_acquire)) {
        }
    }
    Lock(const Lock &) = delete;
    Lock &operator=(const Lock &) = delete;
    ~Lock() { busy.clear(std::memory_order_release); }
};

void follow(void *block)
{
    if (!block || !counting.load(std::memory_order_relaxed))
        return;
    const Lock lock;
    if (count.held_blocks == count.blocks.size()) {
        count.overflowed = true;
        return;
    }
    // The size the allocator really gave, which the block holds until freed.
    const long long size = static_cast<long long>(malloc_usable_size(block));
    count.blocks[count.held_blocks] = block;
    count.sizes[count.held_blocks] = size;
    ++count.held_blocks;
    count.held += size;
    if (count.held > count.peak)
        count.peak = count.held;
}

void unfollow(void *block)
{
    if (!block || !counting.load(std::memory_order_relaxed))
        return;
    const Lock lock;
    for (std::size_t i = count.held_blocks; i-- > 0;) {
        if (count.blocks[i] == block) {
            count.held -= count.sizes[i];
            --count.held_blocks;
            count.blocks[i] = count.blocks[count.held_blocks];
            count.sizes[i] = count.sizes[count.held_blocks];
            return;
        }
    }
}

void *followed(void *block)
{
    follow(block);
    return block;
}

} // namespace

extern "C" {

void heap_counter_start()
{
    const Lock lock;
    count.held_blocks = 0;
    count.held = 0;
    count.peak = 0;
    count.overflowed = false;
    counting.store(true, std::memory_order_relaxed);
}

long long heap_counter_stop()
{
    counting.store(false, std::memory_order_relaxed);
    const Lock lock;
    return count.overflowed ? -1 : count.peak;
}

void *malloc(std::size_t size) noexcept { return followed(__libc_malloc(size)); }

void *calloc(std::size_t number, std::size_t size) noexcept { return followed(__libc_calloc(number, size)); }

void *realloc(void *block, std::size_t size) noexcept
{
    void *const moved = __libc_realloc(block, size);
    // On failure the old block stays; realloc(block, 0) frees it.
    if (moved || size == 0) {
        unfollow(block);
        follow(moved);
    }
    return moved;
}

void free(void *block) noexcept
{
    unfollow(block);
    __libc_free(block);
}

void *memalign(std::size_t alignment, std::size_t size) noexcept { return followed(__libc_memalign(alignment, size)); }

void *aligned_alloc(std::size_t alignment, std::size_t size) noexcept
{
    return followed(__libc_memalign(alignment, size));
}

int posix_memalign(void **result, std::size_t alignment, std::size_t size) noexcept
{
    if (alignment % sizeof(void *) != 0 || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    void *const block = followed(__libc_memalign(alignment, size));
    if (!block)
        return ENOMEM;
    *result = block;
    return 0;
}

void *valloc(std::size_t size) noexcept { return followed(__libc_valloc(size)); }

void *pvalloc(std::size_t size) noexcept { return followed(__libc_pvalloc(size)); }

} // extern "C"
