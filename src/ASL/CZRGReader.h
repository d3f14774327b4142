// Receives a reply of known length from the stitch-regulator foot within a time-out.
#pragma once

#include "ASL/ASLEvents.h"
#include "ASL/CZRGReaderStates.h"
#include "SYMI/CTokenRef.h"
#include "oxf/OMReactive.h"

#include <array>
#include <cstdint>
#include <memory>

class OMThread;

namespace IOPI {
class IStreamReader;
class IUartDevice;
}  // namespace IOPI

namespace ASL {

class CAslConfigurations;
class IZRGLineCB;
class IZRGReaderCB;

// The reply goes straight into the caller's buffer, which must stay valid
// until the client is called back. The UART point's notifications reach the
// reader through events made at construction and reused, so nothing is
// allocated on the point's thread. A reply that does not come in time and a
// UART error both reset the point (close and open).
// A point whose line tells whether the foot is connected makes the reader
// follow it: while the foot is absent a read ends at once as timed out (a
// pending one as soon as the line says so), and the line client hears of
// every change.
class CZRGReader : public OMReactive {
public:
    static constexpr std::uint32_t kDefaultTimeoutMs = 100;
    static constexpr std::int32_t kErrorKinds = 6;
    // What stands for a kind outside the point's enumeration: it is named as
    // unknown, never as "no error".
    static constexpr std::int32_t kUnknownKind = kErrorKinds;
    // The line's change of the device at its other end travels as a stream
    // event of this kind of its own (never a kind the point reports).
    static constexpr std::int32_t kLineKind = kErrorKinds + 1;
    static constexpr const char* kPointName = "uartZrg";
    // At most this many UART errors are raised as hardware errors per window.
    static constexpr std::uint32_t kRaisedPerWindow = 8;
    static constexpr std::uint64_t kRaiseWindowMs = 1000;

    // Asserts when `thread` is null or the framework's main thread.
    explicit CZRGReader(OMThread* thread);
    ~CZRGReader() override;

    void setConfiguration(const CAslConfigurations* configuration) { m_configuration = configuration; }
    void setLineClient(IZRGLineCB* client) { m_lineClient = client; }

    // The point "uartZrg" of the I/O point manager; false when the manager,
    // the point or its UART interface is missing.
    bool attachUart();
    // The given point (also the one `attachUart` found).
    bool attachUart(IOPI::IUartDevice& device);
    // Whether the point's stream reader is ready; also takes the line's
    // present state.
    bool initStream();

    // Asserts on a null client (and posts nothing).
    void read(std::uint8_t* buffer, std::int32_t length, IZRGReaderCB* client);
    void read(std::uint8_t* buffer, std::int32_t length, IZRGReaderCB* client, std::uint32_t timeoutMs);
    // A reset requested while one waits is that reset.
    void resetUartDevice();
    // From the UART point's thread: only post a reused event.
    void onStreamRead();
    void onStreamError(std::int32_t kind);
    void onPeerChanged();
    void prepareTermination(SYMI::CTokenRef token);

    // The text that names a UART error kind (kind 0 for any unknown kind).
    static const char* getErrorText(std::int32_t kind);
    std::uint16_t getStreamErrorCount() const { return m_streamErrorCount; }
    // The line says that no foot is connected (never for a point that cannot tell).
    bool isFootAbsent() const { return m_footAbsent; }
    IOPI::IUartDevice* getUart() const { return m_uart; }

    const char* getReactiveName() const override { return "CZRGReader"; }

private:
    friend class CZRGReader_Reader;
    friend class CZRGReader_idle;
    friend class CZRGReader_reading;

    void post(OMEvent* event, int assertionId);
    // Reader: close and reopen the point.
    void doResetUartDevice();
    void startRead(const evASLRead& event);
    void completeRead();
    void timeElapsed();
    void handleStreamError();
    // Takes the line's state; true when it changed.
    bool takePeer();
    // Takes it and tells the line client of a change.
    void followPeer();
    void raiseSerialError(std::int32_t kind);
    IZRGReaderCB* takeClient();

    std::unique_ptr<evASLOnStreamReceived> m_received;
    std::unique_ptr<evASLResetUartDevice> m_reset;
    std::array<std::unique_ptr<evASLStreamErrorOccurred>, kLineKind + 1> m_errors;
    std::int32_t m_pendingErrorKind{0};
    std::uint16_t m_streamErrorCount{0};
    std::uint64_t m_raiseWindowStartMs{0};
    std::uint32_t m_raisedInWindow{0};
    std::uint32_t m_unraisedErrors{0};
    std::uint32_t m_timeoutMs{kDefaultTimeoutMs};
    const CAslConfigurations* m_configuration{nullptr};
    IZRGLineCB* m_lineClient{nullptr};
    bool m_footAbsent{false};
    IZRGReaderCB* m_client{nullptr};
    IOPI::IUartDevice* m_uart{nullptr};
    IOPI::IStreamReader* m_streamReader{nullptr};

    CZRGReader_Reader m_reader;
    CZRGReader_idle m_idle;
    CZRGReader_reading m_reading;
    CZRGReader_terminationPrepared m_terminationPrepared;
};

}  // namespace ASL
