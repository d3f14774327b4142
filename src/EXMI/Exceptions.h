// The exception classes components throw through the exception manager.
#pragma once

#include "EXMI/IException.h"

#include <cstdint>
#include <string>

namespace EXMI {

// An exception of a class with no fields of its own beyond the base's.
#define EXMI_EXCEPTION_CLASS(ClassName)                   \
    void dispatchTo(IExceptionHandler& handler) override; \
    static constexpr const char* kClassName = #ClassName

// Any code and severity.
class CVXK_Info : public IException {
public:
    CVXK_Info(std::int32_t code, std::int32_t severity, std::string info);
    EXMI_EXCEPTION_CLASS(CVXK_Info);
};

// Fatal; a number and a text of the aborting code.
class CVXK_Abort : public IException {
public:
    CVXK_Abort(std::int32_t number, std::string text, std::string info);
    EXMI_EXCEPTION_CLASS(CVXK_Abort);
    std::int32_t getNumber() const { return m_number; }
    const std::string& getText() const { return m_text; }

private:
    std::int32_t m_number{0};
    std::string m_text;
};

class CVXK_HwError : public IException {
public:
    CVXK_HwError(std::string info, std::int32_t severity);
    EXMI_EXCEPTION_CLASS(CVXK_HwError);
};

class CVXK_DataError : public IException {
public:
    CVXK_DataError(std::string info, std::int32_t severity);
    EXMI_EXCEPTION_CLASS(CVXK_DataError);
};

// Fatal: "Out Of Memory!".
class CVXK_OutOfMemory : public IException {
public:
    CVXK_OutOfMemory();
    EXMI_EXCEPTION_CLASS(CVXK_OutOfMemory);
};

// Fatal: "Memory Pool empty: " and the pool's name.
class CVXK_MemoryPoolEmpty : public IException {
public:
    explicit CVXK_MemoryPoolEmpty(std::string poolName);
    EXMI_EXCEPTION_CLASS(CVXK_MemoryPoolEmpty);
    const std::string& getPoolName() const { return m_poolName; }

private:
    std::string m_poolName;
};

// A warning: "Memory Pool low".
class CVXK_MemoryPoolLow : public IException {
public:
    CVXK_MemoryPoolLow(std::string poolName, std::int32_t freeBlocks);
    EXMI_EXCEPTION_CLASS(CVXK_MemoryPoolLow);
    std::int32_t getFreeBlocks() const { return m_freeBlocks; }
    const std::string& getPoolName() const { return m_poolName; }

private:
    std::int32_t m_freeBlocks{0};
    std::string m_poolName;
};

class CSWC_UnsuportedFunction : public IException {
public:
    CSWC_UnsuportedFunction(std::string info, std::int32_t severity);
    EXMI_EXCEPTION_CLASS(CSWC_UnsuportedFunction);
};

class CVXK_DataNotFound : public IException {
public:
    CVXK_DataNotFound(std::string info, std::int32_t severity, std::int32_t value);
    EXMI_EXCEPTION_CLASS(CVXK_DataNotFound);
    std::int32_t getValue() const { return m_value; }

private:
    std::int32_t m_value{0};
};

class CVXK_ThreadWatchdogDeadlineMissed : public IException {
public:
    CVXK_ThreadWatchdogDeadlineMissed(std::string info, std::int32_t severity);
    EXMI_EXCEPTION_CLASS(CVXK_ThreadWatchdogDeadlineMissed);
};

// An error; neither traced nor followed by a drain of the trace log.
class CVXK_MainDriveBlocked : public IException {
public:
    explicit CVXK_MainDriveBlocked(std::string info);
    EXMI_EXCEPTION_CLASS(CVXK_MainDriveBlocked);
};

class CVXK_SerialBufferOverflow : public IException {
public:
    CVXK_SerialBufferOverflow(std::string info, std::int32_t severity);
    EXMI_EXCEPTION_CLASS(CVXK_SerialBufferOverflow);
};

// A warning: "Low Memory. Please Save your Data and restart Machine".
class CVXK_LowMemory : public IException {
public:
    CVXK_LowMemory();
    EXMI_EXCEPTION_CLASS(CVXK_LowMemory);
};

#undef EXMI_EXCEPTION_CLASS

}  // namespace EXMI
