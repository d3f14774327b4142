// The consumer of thrown exceptions: one typed operation per exception class.
#pragma once

namespace EXMI {

class IException;
class CVXK_Info;
class CVXK_Abort;
class CVXK_HwError;
class CVXK_DataError;
class CVXK_OutOfMemory;
class CVXK_MemoryPoolEmpty;
class CVXK_MemoryPoolLow;
class CSWC_UnsuportedFunction;
class CVXK_DataNotFound;
class CVXK_ThreadWatchdogDeadlineMissed;
class CVXK_MainDriveBlocked;
class CVXK_SerialBufferOverflow;
class CVXK_LowMemory;

// `handle` is called by the exception manager's registration server for
// every thrown exception. Each typed operation's default calls the generic
// one, whose default does nothing.
class IExceptionHandler {
public:
    virtual ~IExceptionHandler() = default;

    virtual void handle(IException& exception) = 0;

    virtual void onException(IException& exception);
    virtual void onException(CSWC_UnsuportedFunction& exception);
    virtual void onException(CVXK_Abort& exception);
    virtual void onException(CVXK_DataError& exception);
    virtual void onException(CVXK_DataNotFound& exception);
    virtual void onException(CVXK_HwError& exception);
    virtual void onException(CVXK_Info& exception);
    virtual void onException(CVXK_LowMemory& exception);
    virtual void onException(CVXK_MainDriveBlocked& exception);
    virtual void onException(CVXK_MemoryPoolEmpty& exception);
    virtual void onException(CVXK_MemoryPoolLow& exception);
    virtual void onException(CVXK_OutOfMemory& exception);
    virtual void onException(CVXK_SerialBufferOverflow& exception);
    virtual void onException(CVXK_ThreadWatchdogDeadlineMissed& exception);
};

}  // namespace EXMI
