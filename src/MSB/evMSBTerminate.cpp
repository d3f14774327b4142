/*
 * Gives the termination event its id and its pooled storage.
 */
#include "MSB/evMSBTerminate.h"

MMU_DEFINE_POOLED_CLASS(MSB::evMSBTerminate, "evMSBTerminate", 4);

namespace MSB {

evMSBTerminate::evMSBTerminate() : OMEvent(evMSBTerminateId)
{
}

}  // namespace MSB
