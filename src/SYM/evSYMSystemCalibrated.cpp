#include "SYM/evSYMSystemCalibrated.h"

MMU_DEFINE_POOLED_CLASS(SYM::evSYMSystemCalibrated, "evSYMSystemCalibrated", 48);

namespace SYM {

evSYMSystemCalibrated::evSYMSystemCalibrated() : OMEvent(SYMI::evSYMSystemCalibratedId)
{
}

}  // namespace SYM
