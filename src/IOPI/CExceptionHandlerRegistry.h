// The I/O layer's two process-wide exception callbacks; slot 1 hears of every overflow of a serial receive buffer.
#pragma once

#include <cstdint>

namespace IOPI {

// Callbacks are stored during static initialisation (the exception manager
// stores its serial-buffer overflow callback in slot 1) and called by the
// drivers from any thread; a callback only traces and posts.
class CExceptionHandlerRegistry {
public:
    using Callback = void (*)();

    static constexpr std::uint32_t kSerialBufferOverflowSlot = 1;
    static constexpr std::uint32_t kSlotCount = 2;

    // Stores `callback` in `slot` (0 or 1) unless the slot holds one already;
    // a slot above 1 is an assertion and nothing is stored.
    static void registerCallback(std::uint32_t slot, Callback callback);
    // Calls the callback of `slot`, when there is one.
    static void call(std::uint32_t slot);
    // A serial receive buffer dropped bytes that did not fit.
    static void notifySerialBufferOverflow() { call(kSerialBufferOverflowSlot); }
};

}  // namespace IOPI
