/*
 * Defines the pools of the event classes that carry `MMU_POOLED_CLASS()` and the assertion call
 * that `genEvent` falls back on when a target refuses a post. The payload-less events need no line
 * here, because their macro creates the pool inside `getClassPool()`.
 */
#include "SWC/SWCEvents.h"

#include "TCSI/Assert.h"

MMU_DEFINE_POOLED_CLASS(SWC::evSWCEnterSewingMode, "evSWCEnterSewingMode", SWC::kEventPoolBlocks);
MMU_DEFINE_POOLED_CLASS(SWC::evSWCPrepareTerminate, "evSWCPrepareTerminate", SWC::kEventPoolBlocks);
MMU_DEFINE_POOLED_CLASS(SWC::evSWCEnterZRGSewingMode, "evSWCEnterZRGSewingMode", SWC::kEventPoolBlocks);
MMU_DEFINE_POOLED_CLASS(SWC::evSWCEnterFreeHandSewing, "evSWCEnterFreeHandSewing", SWC::kEventPoolBlocks);
MMU_DEFINE_POOLED_CLASS(SWC::evSWCEnterServiceBalanceAdjustmentMode, "evSWCEnterServiceBalanceAdjustmentMode",
                        SWC::kEventPoolBlocks);
MMU_DEFINE_POOLED_CLASS(SWC::evSWCEnterEmbroideryMode, "evSWCEnterEmbroideryMode", SWC::kEventPoolBlocks);
MMU_DEFINE_POOLED_CLASS(SWC::evSwcStartFunctionChainSecuring, "evSwcStartFunctionChainSecuring", SWC::kEventPoolBlocks);
MMU_DEFINE_POOLED_CLASS(SWC::evSWCPrimeFunctionChain, "evSWCPrimeFunctionChain", SWC::kEventPoolBlocks);
MMU_DEFINE_POOLED_CLASS(SWC::evSwcReleaseRewind, "evSwcReleaseRewind", SWC::kEventPoolBlocks);
MMU_DEFINE_POOLED_CLASS(SWC::evSwcStartFunctionChainFootControllerBackKick,
                        "evSwcStartFunctionChainFootControllerBackKick", SWC::kEventPoolBlocks);

namespace SWC {

// Called from the `genEvent` template, so `source` and `line` are the poster's. Having the body
// here keeps "TCSI/Assert.h" out of each file that posts events.
void reportRefusedEvent(const char* source, std::int32_t line)
{
    ::assertionFailed(source, line);
}

}  // namespace SWC
