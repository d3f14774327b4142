#include "CMDI/CMDIEvents.h"

MMU_DEFINE_POOLED_CLASS(CMDI::evCMDIWaitForTimeout, "evCMDIWaitForTimeout", 64);
MMU_DEFINE_POOLED_CLASS(CMDI::evCMDISetSessionVariable, "evCMDISetSessionVariable", 16);
