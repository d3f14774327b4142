// The component-side handle of a serial device: claims a UART point by name and brings its notifications to the user's thread as completions.
#pragma once

#include "IOPI/CUartDeviceStates.h"
#include "IOPI/IUartDeviceCB.h"
#include "oxf/OMReactive.h"

#include <atomic>
#include <cstdint>
#include <string>

class OMThread;

namespace IOPI {

class IStreamReader;
class IStreamWriter;
class IUartDevice;

// A reactive object on the user's thread. `open` finds the point, claims it
// and opens it; then the user issues one `read` and one `write` at a time and
// hears each end on its own thread through `readDone` / `writeDone` (also for
// transfers the point completed at once). A point that is missing or claimed
// by another device leaves the device unbound; `read` and `write` then answer
// -1 and nothing completes.
class CUartDevice : public OMReactive, public IUartDeviceCB {
public:
    // One read request; `read` fills in the buffer and the length.
    class CUartDeviceReadCB {
    public:
        virtual ~CUartDeviceReadCB() = default;
        virtual void readDone() = 0;

        std::uint8_t* m_buffer{nullptr};
        std::int32_t m_length{0};
    };

    // One write request; `write` fills in the length and the buffer.
    class CUartDeviceWriteCB {
    public:
        virtual ~CUartDeviceWriteCB() = default;
        virtual void writeDone() = 0;

        std::int32_t m_length{0};
        const std::uint8_t* m_buffer{nullptr};
    };

    // Binds to `thread` and builds the state machine; nothing is looked up yet.
    CUartDevice(std::string pointName, OMThread* thread);
    // Closes and releases a bound point.
    ~CUartDevice() override;

    // Starts the behaviour, binds the point and opens it afresh (which drops
    // what it buffered).
    void open();
    // The reader's answer: `length`, or -1 when the read completes later.
    // A read while one is pending is an assertion and is refused (-1).
    std::int32_t read(std::uint8_t* buffer, std::int32_t length, CUartDeviceReadCB* callback);
    // The writer's answer. A write while one is pending is an assertion and
    // is refused (-1).
    std::int32_t write(const std::uint8_t* buffer, std::int32_t length, CUartDeviceWriteCB* callback);
    // Forget the request; the point is closed and opened again, so it drops
    // a pending read and what it buffered.
    void cancelRead();
    void cancelWrite();
    // Unregisters from the point and closes it; the device stays bound and
    // keeps its claim.
    void close();

    bool isBound() const { return m_point != nullptr; }
    bool isReadPending() const { return m_readPending; }
    bool isWritePending() const { return m_writePending; }
    const std::string& getPointName() const { return m_pointName; }

    // The bytes as the traces show them: "%2x " for each.
    static std::string dumpBytes(const std::uint8_t* bytes, std::int32_t length);

    // From the point, on its producer thread: posted to the device.
    void lineStateChanged(std::int32_t state) override;
    void dataReceived() override;
    void dataSent() override;

    // Actions of the running state.
    void completeRead();
    void completeWrite();

protected:
    const char* getReactiveName() const override { return "CUartDevice"; }

private:
    void bind();
    void reopenPoint();

    std::string m_pointName;
    bool m_readPending{false};
    bool m_writePending{false};
    CUartDeviceReadCB* m_readRequest{nullptr};
    CUartDeviceWriteCB* m_writeRequest{nullptr};
    IUartDevice* m_point{nullptr};
    IStreamReader* m_reader{nullptr};
    IStreamWriter* m_writer{nullptr};
    // Notifications posted and not yet handled; those that belong to a
    // cancelled request are skipped, so they never complete a later one.
    std::atomic<std::int32_t> m_receivedInFlight{0};
    std::atomic<std::int32_t> m_sentInFlight{0};
    std::int32_t m_staleReceived{0};
    std::int32_t m_staleSent{0};
    CUartDevice_running m_running;
};

}  // namespace IOPI
