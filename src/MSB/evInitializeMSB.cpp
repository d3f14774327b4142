/*
 * Gives the initialisation event its id and its pooled storage.
 */
#include "MSB/evInitializeMSB.h"

MMU_DEFINE_POOLED_CLASS(MSB::evInitializeMSB, "evInitializeMSB", 4);

namespace MSB {

evInitializeMSB::evInitializeMSB() : OMEvent(evInitializeMSBId)
{
}

}  // namespace MSB
