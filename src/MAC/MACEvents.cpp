#include "MAC/MACEvents.h"

MMU_DEFINE_POOLED_CLASS(MAC::evMACEnterRunMode, "evMACEnterRunMode", 8);
MMU_DEFINE_POOLED_CLASS(MAC::evMACEnterInitialRunMode, "evMACEnterInitialRunMode", 8);
MMU_DEFINE_POOLED_CLASS(MAC::evMACAutomaticUpdate, "evMACAutomaticUpdate", 8);
MMU_DEFINE_POOLED_CLASS(MAC::evMACProductionTest, "evMACProductionTest", 8);
// A run sends six de-initialisations in all, and all six can wait at once:
// the start's decision de-initialises the two start-up keys, and a
// termination right after it (a signal during the start) sends the keys', the
// investigator's and the observer's while the machine controller's thread
// has not taken the first two yet. Twelve blocks hold them with half the pool
// free, above its low mark of a fifth.
MMU_DEFINE_POOLED_CLASS(MAC::evMACDeInit, "evMACDeInit", 12);
