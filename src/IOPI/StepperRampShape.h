// The common shape of the table-driven ramps: a "MinTimeCount" split, then acceleration, plateau and deceleration.
#pragma once

#include "IOPI/IStepperRampStrategy.h"

#include <cstdint>
#include <span>

namespace IOPI {

// Splits a request of `count` steps for a "MinTimeCount" of `minTimeCount`:
// `reduced` steps follow the ramp tables, `extra` more run at the plateau.
// A count at most `minTimeCount` runs one ramp step and the rest as plateau.
void splitMinTimeCount(std::int32_t count, std::int32_t minTimeCount, std::int32_t& reduced, std::int32_t& extra);

// Emits `acceleration` in order as one block, `plateau` steps of `plateauUs`
// in blocks of at most the sink's repeat count, then `deceleration` from its
// last entry to its first as one block. Empty parts emit no block. Each step
// takes its time from `timeUs` and counts `steps` down; without a sink only
// the counts change.
void emitRampShape(std::span<const std::uint16_t> acceleration, std::uint16_t plateauUs, std::int32_t plateau,
                   std::span<const std::uint16_t> deceleration, std::int32_t& steps, std::int32_t& timeUs,
                   IStepperRampStrategy::IStepperRampCB* sink);

}  // namespace IOPI
