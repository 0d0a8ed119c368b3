#pragma once

namespace kestrun {

/// A fight walks thousands of objects strewn over the heap in every frame, and spends much of it waiting for their
/// addresses to be translated. With the heap in 2 MB pages the processor keeps far more of them at hand: a crowded
/// frame costs a sixth to a quarter less. The C library reads this setting only as a program starts, so the first call
/// starts the program over with it, and returns only where it cannot or need not: where the setting is already made,
/// where the allocator's settings were chosen by whoever started the program, or where the system cannot restart it.
/// Call it first in `main`, before any thread starts.
void StartWithLargeHeapPages(char** argv);

} // namespace kestrun
