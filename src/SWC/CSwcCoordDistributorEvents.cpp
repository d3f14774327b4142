/*
 * Gives each of the three queued event classes its own pool of kDistributorEventPoolBlocks blocks,
 * so a backlog of one cannot use up another's blocks.
 */
#include "SWC/CSwcCoordDistributorEvents.h"

MMU_DEFINE_POOLED_CLASS(SWC::evSwcUpdateCurrentStitch, "evSwcUpdateCurrentStitch", SWC::kDistributorEventPoolBlocks);
MMU_DEFINE_POOLED_CLASS(SWC::evSwcUpdateCurrentStitchImmediately, "evSwcUpdateCurrentStitchImmediately",
                        SWC::kDistributorEventPoolBlocks);
MMU_DEFINE_POOLED_CLASS(SWC::evSwcReleaseDedicatedTieUpStitches, "evSwcReleaseDedicatedTieUpStitches",
                        SWC::kDistributorEventPoolBlocks);
