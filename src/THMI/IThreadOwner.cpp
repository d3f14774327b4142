#include "THMI/IThreadOwner.h"

#include "TCSI/Assert.h"

namespace THMI {

// The check's result is not used, so a missing thread is reported and null still returned.
OMThread* IThreadOwner::getThread() const
{
    VXK_CHECK(m_thread != nullptr, "IThreadOwner", 37);
    return m_thread;
}

}  // namespace THMI
