// Tells the CPU that the calling thread waits in a loop for another thread.
#pragma once

namespace os {

// One short pause inside a busy-wait: it frees the core's resources for a
// moment and avoids the memory-order penalty when the loop ends.
inline void pauseCpu()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

}  // namespace os
