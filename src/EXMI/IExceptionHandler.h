// The consumer of thrown exceptions: one typed operation per exception class.
#pragma once

namespace EXMI {

// Names are enough here because the operations take references, so a handler's header does not
// pull in the exception classes. Code that reads a typed exception or converts it to IException
// needs the header that defines the class.
class IException;
class CEMM_Busy;
class CEMM_HwError;
class CEMM_NotAvailable;
class CMDC_NotReachable;
class CPDC_TouchOutOfRange;
class CSWC_UnavailableXAxis;
class CSWC_UnsuportedFunction;
class CVXK_Abort;
class CVXK_ConditionViolation;
class CVXK_CurrentOverload;
class CVXK_DataCatalogError;
class CVXK_DataError;
class CVXK_DataFormatError;
class CVXK_DataNotFound;
class CVXK_EbyError;
class CVXK_GoniometryFailure;
class CVXK_HwError;
class CVXK_IllegalSimultaneousMove;
class CVXK_Info;
class CVXK_LowMemory;
class CVXK_MainDriveBlocked;
class CVXK_MemoryPoolEmpty;
class CVXK_MemoryPoolLow;
class CVXK_OutOfMemory;
class CVXK_PositioningSpeedNotReached;
class CVXK_SerialBufferOverflow;
class CVXK_SewError;
class CVXK_ThreadBreak;
class CVXK_ThreadRunOut;
class CVXK_ThreadWatchdogDeadlineMissed;
class CVXK_UspError;
class CVXK_ZrgError;

// `handle` is called by the exception manager's registration server for
// every thrown exception. Each typed operation's default calls the generic
// one, whose default does nothing. The operations for the kinds of
// `ReservedExceptions.h` are only reached by those classes.
class IExceptionHandler {
public:
    virtual ~IExceptionHandler() = default;

    // The interface does not sort the exceptions itself: an implementation that wants the typed
    // operations calls exception.dispatchTo(*this), which comes back through the overload for the
    // concrete class. A handler that keeps the exception beyond this call must take its own
    // reference with addRef, since the exception may be deleted afterwards.
    virtual void handle(IException& exception) = 0;

    // A new exception class needs its overload here and its default in the source file. Without
    // the overload, the call in its dispatchTo would still compile, but would bind to the
    // IException& operation. A class that overrides some of these overloads hides the others for
    // calls through its own type; a using declaration brings them back.
    virtual void onException(CEMM_Busy& exception);
    virtual void onException(CEMM_HwError& exception);
    virtual void onException(CEMM_NotAvailable& exception);
    // Reached for a kind whose typed operation is not overridden: a CVXK_LowMemory goes from
    // dispatchTo to its typed default and from there to this one. A typed override that also wants
    // the common treatment has to call this operation itself.
    virtual void onException(IException& exception);
    virtual void onException(CMDC_NotReachable& exception);
    virtual void onException(CPDC_TouchOutOfRange& exception);
    virtual void onException(CSWC_UnavailableXAxis& exception);
    virtual void onException(CSWC_UnsuportedFunction& exception);
    virtual void onException(CVXK_Abort& exception);
    virtual void onException(CVXK_ZrgError& exception);
    virtual void onException(CVXK_ConditionViolation& exception);
    virtual void onException(CVXK_CurrentOverload& exception);
    virtual void onException(CVXK_DataCatalogError& exception);
    virtual void onException(CVXK_DataError& exception);
    virtual void onException(CVXK_DataFormatError& exception);
    virtual void onException(CVXK_DataNotFound& exception);
    virtual void onException(CVXK_EbyError& exception);
    virtual void onException(CVXK_GoniometryFailure& exception);
    virtual void onException(CVXK_HwError& exception);
    virtual void onException(CVXK_IllegalSimultaneousMove& exception);
    virtual void onException(CVXK_Info& exception);
    virtual void onException(CVXK_LowMemory& exception);
    virtual void onException(CVXK_MainDriveBlocked& exception);
    virtual void onException(CVXK_MemoryPoolEmpty& exception);
    virtual void onException(CVXK_MemoryPoolLow& exception);
    virtual void onException(CVXK_OutOfMemory& exception);
    virtual void onException(CVXK_PositioningSpeedNotReached& exception);
    virtual void onException(CVXK_SerialBufferOverflow& exception);
    virtual void onException(CVXK_SewError& exception);
    virtual void onException(CVXK_ThreadBreak& exception);
    virtual void onException(CVXK_ThreadRunOut& exception);
    virtual void onException(CVXK_ThreadWatchdogDeadlineMissed& exception);
    virtual void onException(CVXK_UspError& exception);
};

}  // namespace EXMI
