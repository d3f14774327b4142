/*
 * Builds the exceptions and sends each to the handler operation of its own class. Apart from
 * CVXK_Info, whose code comes from the caller, a constructor fixes the error code, and some also
 * fix the severity or the text; IException keeps all three. Later dispatchTo turns an IException
 * whose class the caller does not know into a call with the concrete type.
 */
#include "EXMI/Exceptions.h"

#include "EXMI/IExceptionHandler.h"

#include <utility>

namespace EXMI {

// The body has to be repeated in each class, because there *this has the concrete static type and
// overload resolution picks the typed onException. One shared body in IException would bind to the
// IException& overload and lose the class.
#define EXMI_DISPATCH(ClassName)                           \
    void ClassName::dispatchTo(IExceptionHandler& handler) \
    {                                                      \
        handler.onException(*this);                        \
    }

EXMI_DISPATCH(CVXK_Info)
EXMI_DISPATCH(CVXK_Abort)
EXMI_DISPATCH(CVXK_HwError)
EXMI_DISPATCH(CVXK_DataError)
EXMI_DISPATCH(CVXK_OutOfMemory)
EXMI_DISPATCH(CVXK_MemoryPoolEmpty)
EXMI_DISPATCH(CVXK_MemoryPoolLow)
EXMI_DISPATCH(CSWC_UnsuportedFunction)
EXMI_DISPATCH(CVXK_DataNotFound)
EXMI_DISPATCH(CVXK_ThreadWatchdogDeadlineMissed)
EXMI_DISPATCH(CVXK_MainDriveBlocked)
EXMI_DISPATCH(CVXK_SerialBufferOverflow)
EXMI_DISPATCH(CVXK_LowMemory)

#undef EXMI_DISPATCH

CVXK_Info::CVXK_Info(std::int32_t code, std::int32_t severity, std::string info)
    : IException(code, severity, std::move(info))
{
}

// getErrorCode returns kVXK_Abort whatever the number is; number and text travel beside the info
// and are read through their own getters.
CVXK_Abort::CVXK_Abort(std::int32_t number, std::string text, std::string info)
    : IException(kVXK_Abort, kSeverityFatal, std::move(info)), m_number(number), m_text(std::move(text))
{
}

CVXK_HwError::CVXK_HwError(std::string info, std::int32_t severity)
    : IException(kVXK_HwError, severity, std::move(info))
{
}

CVXK_DataError::CVXK_DataError(std::string info, std::int32_t severity)
    : IException(kVXK_DataError, severity, std::move(info))
{
}

CVXK_OutOfMemory::CVXK_OutOfMemory() : IException(kVXK_OutOfMemory, kSeverityFatal, "Out Of Memory!")
{
}

CVXK_MemoryPoolEmpty::CVXK_MemoryPoolEmpty(std::string poolName)
    : IException(kVXK_MemoryPoolEmpty, kSeverityFatal, "Memory Pool empty"), m_poolName(std::move(poolName))
{
    // The base is constructed before m_poolName, so the full text is put together here, and from
    // the member: the parameter has been moved from by now. A pool "Msg" gives "Memory Pool empty:
    // Msg".
    setInfo("Memory Pool empty: " + m_poolName);
}

// Unlike for the empty pool, the info stays without the pool's name; a handler that wants the name
// or the free blocks asks the getters.
CVXK_MemoryPoolLow::CVXK_MemoryPoolLow(std::string poolName, std::int32_t freeBlocks)
    : IException(kVXK_MemoryPoolLow, kSeverityWarning, "Memory Pool low"),
      m_freeBlocks(freeBlocks),
      m_poolName(std::move(poolName))
{
}

CSWC_UnsuportedFunction::CSWC_UnsuportedFunction(std::string info, std::int32_t severity)
    : IException(kSWC_UnsuportedFunction, severity, std::move(info))
{
}

CVXK_DataNotFound::CVXK_DataNotFound(std::string info, std::int32_t severity, std::int32_t value)
    : IException(kVXK_DataNotFound, severity, std::move(info)), m_value(value)
{
}

CVXK_ThreadWatchdogDeadlineMissed::CVXK_ThreadWatchdogDeadlineMissed(std::string info, std::int32_t severity)
    : IException(kVXK_ThreadWatchdogDeadlineMissed, severity, std::move(info))
{
}

CVXK_MainDriveBlocked::CVXK_MainDriveBlocked(std::string info)
    : IException(kVXK_MainDriveBlocked, kSeverityError, std::move(info))
{
}

CVXK_SerialBufferOverflow::CVXK_SerialBufferOverflow(std::string info, std::int32_t severity)
    : IException(kVXK_SerialBufferOverflow, severity, std::move(info))
{
}

CVXK_LowMemory::CVXK_LowMemory()
    : IException(kVXK_LowMemory, kSeverityWarning, "Low Memory. Please Save your Data and restart Machine")
{
}

}  // namespace EXMI
