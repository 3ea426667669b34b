// Global memory blocks on the C heap, registered in a table of live handles.
#include "globalmemory.h"

#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <unordered_set>

// A handle is a pointer to a small record that owns a separately allocated data block, and a
// shared set of live records decides whether the handle counts. Allocation enters the record,
// locking and unlocking change its count, and freeing removes it before releasing both parts. One
// mutex guards the set and the lock counts.
struct GlobalBlock
{
    void* data;
    std::size_t size;
    unsigned locks;
};

namespace {

struct Registry
{
    std::mutex mutex;
    std::unordered_set<HGLOBAL> live;
};

Registry& Blocks()
{
    static Registry registry;
    return registry;
}

} // namespace

HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes)
{
    if (bytes > UINT32_MAX)
        return nullptr;
    // A zero-sized block still gets memory of its own, so that its pointer is unique.
    const std::size_t allocated = bytes == 0 ? 1 : bytes;
    void* data = (flags & GMEM_ZEROINIT) ? std::calloc(allocated, 1) : std::malloc(allocated);
    if (data == nullptr)
        return nullptr;
    // The record keeps the requested size, so a zero-sized block reports 0 although one byte was
    // allocated.
    auto* block = new GlobalBlock{data, bytes, 0};
    Registry& registry = Blocks();
    const std::lock_guard<std::mutex> guard(registry.mutex);
    registry.live.insert(block);
    return block;
}

void* GlobalLock(HGLOBAL block)
{
    Registry& registry = Blocks();
    const std::lock_guard<std::mutex> guard(registry.mutex);
    // The lookup compares only the pointer's value; the record may be read only after it succeeds.
    if (registry.live.count(block) == 0)
        return nullptr;
    ++block->locks;
    return block->data;
}

BOOL GlobalUnlock(HGLOBAL block)
{
    Registry& registry = Blocks();
    const std::lock_guard<std::mutex> guard(registry.mutex);
    if (registry.live.count(block) == 0 || block->locks == 0)
        return FALSE;
    --block->locks;
    // After two locks, the first unlock returns TRUE and the second FALSE, the same answer as for
    // a dead handle.
    return block->locks > 0 ? TRUE : FALSE;
}

HGLOBAL GlobalFree(HGLOBAL block)
{
    Registry& registry = Blocks();
    {
        const std::lock_guard<std::mutex> guard(registry.mutex);
        // Of two threads freeing the same handle, only one can erase it, so the memory can be
        // released after the mutex is let go.
        if (registry.live.erase(block) == 0)
            return block;
    }
    std::free(block->data);
    delete block;
    return nullptr;
}

std::size_t GlobalSize(HGLOBAL block)
{
    Registry& registry = Blocks();
    const std::lock_guard<std::mutex> guard(registry.mutex);
    return registry.live.count(block) == 0 ? 0 : block->size;
}

std::size_t LiveGlobalBlockCount()
{
    Registry& registry = Blocks();
    const std::lock_guard<std::mutex> guard(registry.mutex);
    return registry.live.size();
}
