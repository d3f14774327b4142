#include "MAC/MACEvents.h"

MMU_DEFINE_POOLED_CLASS(MAC::evMACEnterRunMode, "evMACEnterRunMode", 8);
MMU_DEFINE_POOLED_CLASS(MAC::evMACEnterInitialRunMode, "evMACEnterInitialRunMode", 8);
MMU_DEFINE_POOLED_CLASS(MAC::evMACAutomaticUpdate, "evMACAutomaticUpdate", 8);
MMU_DEFINE_POOLED_CLASS(MAC::evMACProductionTest, "evMACProductionTest", 8);
MMU_DEFINE_POOLED_CLASS(MAC::evMACDeInit, "evMACDeInit", 8);
