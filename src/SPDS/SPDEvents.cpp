/*
 * Defines the pools, 16 blocks each, for the two events carrying byte counts.
 */
#include "SPDS/SPDEvents.h"

MMU_DEFINE_POOLED_CLASS(SPDS::evSPDCommunicationChannelReceived, "evSPDCommunicationChannelReceived", 16);
MMU_DEFINE_POOLED_CLASS(SPDS::evSPDCommunicationChannelSent, "evSPDCommunicationChannelSent", 16);
