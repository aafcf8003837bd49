#pragma once

namespace felt::Heap {

// Hands the system the free memory that the C library keeps. Large messages that one thread reads and
// another frees leave free pieces between live ones, which no heap gives back on its own. It takes a
// moment, so it is for the end of a burst. Any thread.
void GiveBackFreed();

}  // namespace felt::Heap
