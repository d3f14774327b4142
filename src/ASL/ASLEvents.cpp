#include "ASL/ASLEvents.h"

#include "oxf/OMReactive.h"

MMU_DEFINE_POOLED_CLASS(ASL::evASLStartSewing, "evASLStartSewing", 8);
MMU_DEFINE_POOLED_CLASS(ASL::evASLRead, "evASLRead", 8);
MMU_DEFINE_POOLED_CLASS(ASL::evASLWrite, "evASLWrite", 8);
MMU_DEFINE_POOLED_CLASS(ASL::evASLExecuteCommand, "evASLExecuteCommand", 8);
MMU_DEFINE_POOLED_CLASS(ASL::evASLAddToCmdList, "evASLAddToCmdList", 8);
// A shut-down in regulated sewing sends one to each of the regulator's twelve
// machines at once: the pool holds them well above its low mark.
MMU_DEFINE_POOLED_CLASS(ASL::evASLDoPrepareTerminate, "evASLDoPrepareTerminate", 32);
MMU_DEFINE_POOLED_CLASS(ASL::evASLModeIs, "evASLModeIs", 8);
MMU_DEFINE_POOLED_CLASS(ASL::evASLTestZrgSensor, "evASLTestZrgSensor", 8);
MMU_DEFINE_POOLED_CLASS(ASL::evASLDoPrepareModeChange, "evASLDoPrepareModeChange", 8);
MMU_DEFINE_POOLED_CLASS(ASL::evASLResolutionIs, "evASLResolutionIs", 8);
MMU_DEFINE_POOLED_CLASS(ASL::evASLDoStopTestZrgSensor, "evASLDoStopTestZrgSensor", 8);
MMU_DEFINE_POOLED_CLASS(ASL::evASLOnCommandTimeout, "evASLOnCommandTimeout", 8);
MMU_DEFINE_POOLED_CLASS(ASL::evASLOnCommandFailed, "evASLOnCommandFailed", 8);
MMU_DEFINE_POOLED_CLASS(ASL::evASLLedIsOn, "evASLLedIsOn", 8);
MMU_DEFINE_POOLED_CLASS(ASL::evASLDoEnterStitchRegulatorMode, "evASLDoEnterStitchRegulatorMode", 8);
MMU_DEFINE_POOLED_CLASS(ASL::evASLGetMode, "evASLGetMode", 8);
MMU_DEFINE_POOLED_CLASS(ASL::evASLxyDataIs, "evASLxyDataIs", 8);
MMU_DEFINE_POOLED_CLASS(ASL::evASLOnStreamReceived, "evASLOnStreamReceived", 8);
MMU_DEFINE_POOLED_CLASS(ASL::evASLOnStreamSent, "evASLOnStreamSent", 8);
MMU_DEFINE_POOLED_CLASS(ASL::evASLStreamErrorOccurred, "evASLStreamErrorOccurred", 16);
MMU_DEFINE_POOLED_CLASS(ASL::evASLResetUartDevice, "evASLResetUartDevice", 8);

namespace ASL {

bool CReusedEvent::post(OMReactive& target)
{
    if (m_queued.exchange(true)) {
        return true;
    }
    // A refused post hands the event back through `dispose`, which clears the mark.
    return target.gen(this);
}

}  // namespace ASL
