/*
 * Implements the count that decides how long an exception lives; since the last release runs
 * delete, a counted exception must come from new.
 */
#include "EXMI/IException.h"

#include "OSSI/IOSServiceMGR.h"
#include "TCSI/Assert.h"

#include <utility>

namespace EXMI {

IException::IException(std::int32_t code, std::int32_t severity, std::string info)
    : m_errorCode(code), m_info(std::move(info)), m_severity(severity)
{
}

IException::~IException()
{
    VXK_CHECK(getRefCount() == 0, "IException", 32);
}

void IException::addRef()
{
    OSSI::increment16(m_refCount);
}

void IException::release()
{
    // Tests the decrement's own result: after a separate read, two releasing threads could both
    // see 0 and delete twice.
    if (OSSI::decrement16(m_refCount) == 0) {
        delete this;
    }
}

}  // namespace EXMI
