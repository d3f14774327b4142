#include "SWC/CStitchManager.h"

namespace SWC {

CStitchManager::CStitchManager(OMThread* thread) : OMReactive(thread), m_idle(getRootState(), "idle")
{
    getRootState().setDefault(m_idle);
}

}  // namespace SWC
