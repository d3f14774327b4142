// The events of the stitch regulator's reactive objects.
#pragma once

#include "ASLI/ASLEventIds.h"
#include "MMU/PlainEvent.h"
#include "MMU/PooledClass.h"
#include "SYMI/CTokenRef.h"
#include "oxf/OMEvent.h"

#include <atomic>
#include <cstdint>
#include <utility>

class OMReactive;

namespace ASL {

class CZrgCommand;
class IModeCB;
class IZRGFootCB;

// Stop sewing (main state machine, regulated sewing).
MMU_PLAIN_EVENT(evASLStopSewing, ASLI::evASLStopSewingId, 8);
// The command in progress has finished (to the runner).
MMU_PLAIN_EVENT(evASLOnCommandExecuted, ASLI::evASLOnCommandExecutedId, 8);
// A foot command succeeded (to its user).
MMU_PLAIN_EVENT(evASLCommandDone, ASLI::evASLCommandDoneId, 8);
// A foot command failed for good (to its user).
MMU_PLAIN_EVENT(evASLCommandFailed, ASLI::evASLCommandFailedId, 8);
// The foot did not answer in time, for good (to the command's user).
MMU_PLAIN_EVENT(evASLCommandTimeout, ASLI::evASLCommandTimeoutId, 8);
// The foot's application firmware runs.
MMU_PLAIN_EVENT(evASLApplicationStarted, ASLI::evASLApplicationStartedId, 8);
// The main drive reached its position (regulated sewing).
MMU_PLAIN_EVENT(evASLOnRunToPositionDone, ASLI::evASLOnRunToPositionDoneId, 8);
// The sensor saw no fabric movement.
MMU_PLAIN_EVENT(evASLFabricNotMoved, ASLI::evASLFabricNotMovedId, 8);
// New firmware must be loaded into the foot.
MMU_PLAIN_EVENT(evASLDownloadIsNecessary, ASLI::evASLDownloadIsNecessaryId, 8);
MMU_PLAIN_EVENT(evASLDoStart, ASLI::evASLDoStartId, 8);
MMU_PLAIN_EVENT(evASLdoStartDownload, ASLI::evASLdoStartDownloadId, 8);
// A production-test command asks for the sensor test.
MMU_PLAIN_EVENT(evASLStartZRGTest, ASLI::evASLStartZRGTestId, 8);
MMU_PLAIN_EVENT(evASLMainDriveBlocked, ASLI::evASLMainDriveBlockedId, 8);
MMU_PLAIN_EVENT(evASLSetSecuringStitches, ASLI::evASLSetSecuringStitchesId, 8);
// A time-out of the owner's message timer ran out.
MMU_PLAIN_EVENT(evASLTimeElapsed, ASLI::evASLTimeElapsedId, 8);
// Empty the runner's queue.
MMU_PLAIN_EVENT(evASLOnCommandCancelled, ASLI::evASLOnCommandCancelledId, 8);
MMU_PLAIN_EVENT(evASLCheckResult, ASLI::evASLCheckResultId, 8);
MMU_PLAIN_EVENT(evASLDownloadFailed, ASLI::evASLDownloadFailedId, 8);
MMU_PLAIN_EVENT(evASLSystemModeChanged, ASLI::evASLSystemModeChangedId, 8);
MMU_PLAIN_EVENT(evASLDoCalibrate, ASLI::evASLDoCalibrateId, 8);
MMU_PLAIN_EVENT(evASLDoStop, ASLI::evASLDoStopId, 8);

// The events that carry a life-cycle step's token hold a reference of their
// own: the step completes when the last event holding it is destroyed (the
// token may be empty).
class CTokenEvent : public OMEvent {
public:
    CTokenEvent(OMEventId id, SYMI::CTokenRef token) : OMEvent(id), m_token(std::move(token)) {}
    const SYMI::CTokenRef& getToken() const { return m_token; }

private:
    SYMI::CTokenRef m_token;
};

#define ASL_TOKEN_EVENT(ClassName)                                                                        \
    class ClassName final : public CTokenEvent {                                                          \
    public:                                                                                               \
        MMU_POOLED_CLASS();                                                                               \
        explicit ClassName(SYMI::CTokenRef token) : CTokenEvent(ASLI::ClassName##Id, std::move(token)) {} \
        const char* getClassName() const override { return #ClassName; }                                  \
    }

// Shut-down: the object stops reacting.
ASL_TOKEN_EVENT(evASLDoPrepareTerminate);
// Enter the sensor-test mode (the token may be empty).
ASL_TOKEN_EVENT(evASLTestZrgSensor);
// The run mode is about to change.
ASL_TOKEN_EVENT(evASLDoPrepareModeChange);
// Stop the sensor test.
ASL_TOKEN_EVENT(evASLDoStopTestZrgSensor);
// Enter regulated sewing (the token may be empty).
ASL_TOKEN_EVENT(evASLDoEnterStitchRegulatorMode);

#undef ASL_TOKEN_EVENT

// The events that hand a foot command with its client to a runner.
class CCommandEvent : public OMEvent {
public:
    CCommandEvent(OMEventId id, CZrgCommand* command, IZRGFootCB* client)
        : OMEvent(id), m_command(command), m_client(client)
    {
    }
    CZrgCommand* getCommand() const { return m_command; }
    IZRGFootCB* getClient() const { return m_client; }

private:
    CZrgCommand* m_command;
    IZRGFootCB* m_client;
};

#define ASL_COMMAND_EVENT(ClassName)                                                                                 \
    class ClassName final : public CCommandEvent {                                                                   \
    public:                                                                                                          \
        MMU_POOLED_CLASS();                                                                                          \
        ClassName(CZrgCommand* command, IZRGFootCB* client) : CCommandEvent(ASLI::ClassName##Id, command, client) {} \
        const char* getClassName() const override { return #ClassName; }                                             \
    }

// Run this command now (the runner to itself).
ASL_COMMAND_EVENT(evASLExecuteCommand);
// Queue a command with its client (to the runner).
ASL_COMMAND_EVENT(evASLAddToCmdList);
// Send the command again after a time-out (to the runner).
ASL_COMMAND_EVENT(evASLOnCommandTimeout);
// Send the command again after a wrong reply (to the runner).
ASL_COMMAND_EVENT(evASLOnCommandFailed);

#undef ASL_COMMAND_EVENT

// Start sewing with the value chosen by the sewing request (0 or 1).
class evASLStartSewing final : public OMEvent {
public:
    MMU_POOLED_CLASS();

    explicit evASLStartSewing(std::int32_t value) : OMEvent(ASLI::evASLStartSewingId), m_value(value) {}
    const char* getClassName() const override { return "evASLStartSewing"; }
    std::int32_t getValue() const { return m_value; }

private:
    std::int32_t m_value;
};

// Read `length` bytes into the caller's buffer (to the reader).
class evASLRead final : public OMEvent {
public:
    MMU_POOLED_CLASS();

    evASLRead(std::uint8_t* buffer, std::int32_t length)
        : OMEvent(ASLI::evASLReadId), m_buffer(buffer), m_length(length)
    {
    }
    const char* getClassName() const override { return "evASLRead"; }
    std::uint8_t* getBuffer() const { return m_buffer; }
    std::int32_t getLength() const { return m_length; }

private:
    std::uint8_t* m_buffer;
    std::int32_t m_length;
};

// Send the caller's bytes (to the writer).
class evASLWrite final : public OMEvent {
public:
    MMU_POOLED_CLASS();

    evASLWrite(const std::uint8_t* buffer, std::int32_t length)
        : OMEvent(ASLI::evASLWriteId), m_buffer(buffer), m_length(length)
    {
    }
    const char* getClassName() const override { return "evASLWrite"; }
    const std::uint8_t* getBuffer() const { return m_buffer; }
    std::int32_t getLength() const { return m_length; }

private:
    const std::uint8_t* m_buffer;
    std::int32_t m_length;
};

// The foot's mode letter: 'a' application or 'p' bootloader.
class evASLModeIs final : public OMEvent {
public:
    MMU_POOLED_CLASS();

    explicit evASLModeIs(std::int32_t value) : OMEvent(ASLI::evASLModeIsId), m_value(value) {}
    const char* getClassName() const override { return "evASLModeIs"; }
    std::int32_t getValue() const { return m_value; }

private:
    std::int32_t m_value;
};

// The sensor resolution of one axis.
class evASLResolutionIs final : public OMEvent {
public:
    MMU_POOLED_CLASS();

    explicit evASLResolutionIs(float value) : OMEvent(ASLI::evASLResolutionIsId), m_value(value) {}
    const char* getClassName() const override { return "evASLResolutionIs"; }
    float getValue() const { return m_value; }

private:
    float m_value;
};

// The state of the foot's sensor light (0 or 1).
class evASLLedIsOn final : public OMEvent {
public:
    MMU_POOLED_CLASS();

    explicit evASLLedIsOn(std::int32_t value) : OMEvent(ASLI::evASLLedIsOnId), m_value(value) {}
    const char* getClassName() const override { return "evASLLedIsOn"; }
    std::int32_t getValue() const { return m_value; }

private:
    std::int32_t m_value;
};

// Answer the current mode through the callback (to the mode machine).
class evASLGetMode final : public OMEvent {
public:
    MMU_POOLED_CLASS();

    explicit evASLGetMode(IModeCB* value) : OMEvent(ASLI::evASLGetModeId), m_value(value) {}
    const char* getClassName() const override { return "evASLGetMode"; }
    IModeCB* getValue() const { return m_value; }

private:
    IModeCB* m_value;
};

// The sensor displacement in X and Y.
class evASLxyDataIs final : public OMEvent {
public:
    MMU_POOLED_CLASS();

    evASLxyDataIs(std::int32_t x, std::int32_t y) : OMEvent(ASLI::evASLxyDataIsId), m_x(x), m_y(y) {}
    const char* getClassName() const override { return "evASLxyDataIs"; }
    std::int32_t getX() const { return m_x; }
    std::int32_t getY() const { return m_y; }

private:
    std::int32_t m_x;
    std::int32_t m_y;
};

// The events a producer thread posts again and again are made once by their
// owner and reused: after each handling (or a refused post) the framework
// hands them back through `dispose`, which only clears the queued mark. A
// post while the event still waits in the queue says nothing new and is
// dropped, so the event is never queued twice. The owner stops its dispatching
// before it deletes them.
class CReusedEvent : public OMEvent {
public:
    explicit CReusedEvent(OMEventId id) : OMEvent(id) {}

    // Queues the event for `target` unless it waits already. False only when
    // the framework refused the post.
    bool post(OMReactive& target);
    bool isQueued() const { return m_queued.load(); }

protected:
    void dispose() override { m_queued = false; }

private:
    std::atomic<bool> m_queued{false};
};

// The UART point received the requested bytes (to the reader; reused).
class evASLOnStreamReceived final : public CReusedEvent {
public:
    MMU_POOLED_CLASS();

    evASLOnStreamReceived() : CReusedEvent(ASLI::evASLOnStreamReceivedId) {}
    const char* getClassName() const override { return "evASLOnStreamReceived"; }
};

// The UART point sent the bytes (to the writer; reused).
class evASLOnStreamSent final : public CReusedEvent {
public:
    MMU_POOLED_CLASS();

    evASLOnStreamSent() : CReusedEvent(ASLI::evASLOnStreamSentId) {}
    const char* getClassName() const override { return "evASLOnStreamSent"; }
};

// Close and reopen the foot's UART point (to the reader; reused: a reset
// requested while one waits is the same reset).
class evASLResetUartDevice final : public CReusedEvent {
public:
    MMU_POOLED_CLASS();

    evASLResetUartDevice() : CReusedEvent(ASLI::evASLResetUartDeviceId) {}
    const char* getClassName() const override { return "evASLResetUartDevice"; }
};

// The UART point reported an error of one kind (to the reader; one reused event per kind).
class evASLStreamErrorOccurred final : public CReusedEvent {
public:
    MMU_POOLED_CLASS();

    explicit evASLStreamErrorOccurred(std::int32_t kind) : CReusedEvent(ASLI::evASLStreamErrorOccurredId), m_kind(kind)
    {
    }
    const char* getClassName() const override { return "evASLStreamErrorOccurred"; }
    std::int32_t getKind() const { return m_kind; }

private:
    std::int32_t m_kind;
};

}  // namespace ASL
