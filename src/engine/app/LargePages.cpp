#include "engine/app/LargePages.h"

#include <cstdlib>
#include <unistd.h>

namespace kestrun {
namespace {

constexpr const char* allocatorSettings = "GLIBC_TUNABLES";
/// Asks the allocator to have the kernel back its heap with large pages, which costs nothing where the kernel has none.
constexpr const char* largeHeapPages = "glibc.malloc.hugetlb=1";

} // namespace

void StartWithLargeHeapPages(char** argv) {
#if defined(__linux__) && defined(__GLIBC__)
    // Set, even to nothing, it says that the allocator is as someone wants it, such as a memory checker.
    if (std::getenv(allocatorSettings) != nullptr)
        return;
    setenv(allocatorSettings, largeHeapPages, 1);
    execv("/proc/self/exe", argv);
    // The game runs on as it was started.
#else
    (void)argv;
#endif
}

} // namespace kestrun
