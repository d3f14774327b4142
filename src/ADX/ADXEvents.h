// The events of the host data exchange's service.
#pragma once

#include "ADXI/ADXEventIds.h"
#include "MMU/PlainEvent.h"
#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"

namespace ADX {

// The manager's start step.
MMU_PLAIN_EVENT(evADXStart, ADXI::evADXStartId, 8);
// A message arrived on the channel while the client was armed.
MMU_PLAIN_EVENT(evADXDataReceived, ADXI::evADXDataReceivedId, 8);
// The host did not acknowledge a notification.
MMU_PLAIN_EVENT(evADXCommError, ADXI::evADXCommErrorId, 8);
// A command was fetched, or a notification waits.
MMU_PLAIN_EVENT(evADXCommandReceived, ADXI::evADXCommandReceivedId, 8);
// The fetched message is no command the service takes now.
MMU_PLAIN_EVENT(evADXInvalidCommand, ADXI::evADXInvalidCommandId, 8);
// An error state has done its part.
MMU_PLAIN_EVENT(evADXErrorRecovered, ADXI::evADXErrorRecoveredId, 8);
// The command ran out of time.
MMU_PLAIN_EVENT(evADXTimeout, ADXI::evADXTimeoutId, 8);

// A command has completed, with its outcome.
class evADXCommandDone final : public OMEvent {
public:
    MMU_POOLED_CLASS();

    // `serial` 0: posted by the service itself for the exchange at hand;
    // otherwise the serial of the command whose completion it reports.
    explicit evADXCommandDone(bool success, std::uint64_t serial = 0)
        : OMEvent(ADXI::evADXCommandDoneId), m_success(success), m_serial(serial)
    {
    }

    const char* getClassName() const override { return "evADXCommandDone"; }
    bool isSuccess() const { return m_success; }
    std::uint64_t getSerial() const { return m_serial; }

private:
    bool m_success{false};
    std::uint64_t m_serial{0};
};

}  // namespace ADX
