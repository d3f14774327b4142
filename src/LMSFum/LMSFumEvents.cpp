#include "LMSFum/LMSFumEvents.h"

MMU_DEFINE_POOLED_CLASS(LMSFum::evLMSFumStepperRangeIs, "evLMSFumStepperRangeIs", 8);
