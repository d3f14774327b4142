#include "MAC/MACEvents.h"

MMU_DEFINE_POOLED_CLASS(MAC::evMACEnterRunMode, "evMACEnterRunMode", 8);
MMU_DEFINE_POOLED_CLASS(MAC::evMACEnterInitialRunMode, "evMACEnterInitialRunMode", 8);
