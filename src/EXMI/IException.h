// The base of every exception thrown through the exception manager: code, info, severity and a shared count.
#pragma once

#include "EXMI/ErrorCodes.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace EXMI {

class IExceptionHandler;

// Counted: a new exception has the count 0; every holder takes a reference
// (`addRef`) and gives it back (`release`); the last `release` deletes it.
// The count changes only through the OS services' interlocked operations.
class IException {
public:
    IException(std::int32_t code, std::int32_t severity, std::string info);
    // Asserts that no reference is left.
    virtual ~IException();

    IException(const IException&) = delete;
    IException& operator=(const IException&) = delete;

    // Calls the handler's operation for the concrete class.
    virtual void dispatchTo(IExceptionHandler& handler) = 0;

    void addRef();
    void release();

    std::int32_t getErrorCode() const { return m_errorCode; }
    const std::string& getInfo() const { return m_info; }
    void setInfo(std::string info) { m_info = std::move(info); }
    std::int32_t getSeverity() const { return m_severity; }
    std::uint16_t getRefCount() const { return std::atomic_ref<std::uint16_t>(m_refCount).load(); }

private:
    std::int32_t m_errorCode{0};
    std::string m_info;
    // Mutable only so that the count can be read atomically from a const holder.
    mutable std::uint16_t m_refCount{0};
    std::int32_t m_severity{0};
};

}  // namespace EXMI
