#include "ADX/ADXEvents.h"

MMU_DEFINE_POOLED_CLASS(ADX::evADXCommandDone, "evADXCommandDone", 8);
