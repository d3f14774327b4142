/*
 * Builds an off-screen screen on L32Screen's single-buffer constructor.
 */
#include "UUIWin32/CTempScreen32Bit.h"

namespace UUIWin32 {

CTempScreen32Bit::CTempScreen32Bit(const PegRect& rect) : L32Screen(rect, SingleBuffer{})
{
}

CTempScreen32Bit::~CTempScreen32Bit() = default;

}  // namespace UUIWin32
