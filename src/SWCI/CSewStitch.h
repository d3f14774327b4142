// One stitch of a stitch picture: relative steps, balances and flags, as a plain 20-byte record.
#pragma once

#include <cstddef>
#include <cstdint>

namespace SWCI {

// Owned by its segment; records come from a paged pool of their size.
// Steps are in micrometres, relative to the stitch before.
struct CSewStitch {
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    std::uint8_t commandFlag{0};
    // 1 when the stitch is not a plain sew stitch.
    std::uint8_t moveFlag{0};
    std::uint8_t inRangeFlag{0};
    // 1 on a stitch the processor inserted of its own.
    std::uint8_t marker{0};
    std::int16_t balanceX{0};
    std::int32_t stepX{0};
    std::int16_t balanceY{0};
    std::int32_t stepY{0};
};

static_assert(sizeof(CSewStitch) == 20, "a stitch record is 20 bytes");

}  // namespace SWCI
