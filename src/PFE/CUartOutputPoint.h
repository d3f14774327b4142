// The emulated UART point: a receive and a transmit buffer behind the point's stream reader and writer, the base of the simulated serial peripherals.
#pragma once

#include "IOPI/IStreamReader.h"
#include "IOPI/IStreamWriter.h"
#include "IOPI/IUartDevice.h"
#include "PFE/CEmulatedPoints.h"
#include "PFE/CExpression.h"
#include "oxf/OMProtected.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

namespace IOPI {
class IUartDeviceCB;
}

namespace PFE {

// A base only: the peripherals ("ZrgOutputPoint", the embroidery modules)
// derive from it and answer each written command in `onWritten`, on the
// writing thread before `write` returns, by `deliver`ing their reply into the
// receive buffer. The point is claimed by one user at a time.
//
// Both buffers hold 4096 bytes. Bytes that do not fit are dropped, never
// written past the end: an Error line and the I/O layer's serial-buffer
// overflow callback tell of it once until the buffer has room again.
//
// Locks: each stream has its own (recursive), held for the whole of a read,
// write, take or deliver and while the user's callback runs; the order is
// always writer before reader. `registerCB` takes both, so once it returns no
// notification reaches the callback it replaced.
class CUartOutputPoint : public CExpression, public IOPI::IUartDevice {
public:
    static constexpr std::int32_t kBufferSize = 4096;

    // The receive side.
    class CStreamReader : public IOPI::IStreamReader {
    public:
        explicit CStreamReader(CUartOutputPoint& owner) : m_owner(owner) {}

        void* getBuffer() override { return nullptr; }
        bool isReady() override { return true; }
        // Copies what is there, up to `length`. All of it: `dataReceived` and
        // `length`. Fewer: the read is pending (the caller's buffer must stay
        // valid until `dataReceived` or `close`) and -1. A negative length or
        // a null buffer is refused with 0 and no notification.
        std::int32_t read(std::uint8_t* buffer, std::int32_t length) override;
        std::int32_t write(const std::uint8_t* /*buffer*/, std::int32_t /*length*/) override { return 0; }

        // Appends a peripheral's reply. A pending read is completed only by a
        // delivery of exactly its length; any other delivery abandons it
        // without notification and the bytes stay for later reads.
        void deliver(const std::uint8_t* bytes, std::int32_t count);
        // Forgets the buffered bytes and a pending read.
        void reset();
        // Forgets a pending read; the buffered bytes stay.
        void forgetPendingRead();
        // Bytes buffered and not yet read.
        std::int32_t getAvailable();
        OMProtected& getLock() { return m_lock; }

    private:
        void moveIntoPending();
        void rewindWhenEmpty();

        CUartOutputPoint& m_owner;
        OMProtected m_lock;
        std::array<std::uint8_t, kBufferSize> m_buffer{};
        std::int32_t m_readIndex{0};
        std::int32_t m_fillIndex{0};
        std::uint8_t* m_pendingBuffer{nullptr};
        std::int32_t m_delivered{0};
        std::int32_t m_requested{0};
        bool m_pending{false};
        bool m_overflowReported{false};
    };

    // The transmit side.
    class CStreamWriter : public IOPI::IStreamWriter {
    public:
        explicit CStreamWriter(CUartOutputPoint& owner) : m_owner(owner) {}

        void* getBuffer() override { return nullptr; }
        bool isReady() override { return true; }
        std::int32_t read(std::uint8_t* /*buffer*/, std::int32_t /*length*/) override { return 0; }
        // Appends the bytes, tells `dataSent`, hands the block to the
        // peripheral (`onWritten`), answers `length`. A negative length or
        // a null buffer is refused with 0 and no notification.
        std::int32_t write(const std::uint8_t* buffer, std::int32_t length) override;

        // Takes up to `count` bytes the peripheral has not taken yet;
        // answers how many.
        std::int32_t take(std::uint8_t* bytes, std::int32_t count);
        void reset();
        OMProtected& getLock() { return m_lock; }

    private:
        CUartOutputPoint& m_owner;
        OMProtected m_lock;
        std::array<std::uint8_t, kBufferSize> m_buffer{};
        std::int32_t m_fillIndex{0};
        std::int32_t m_deviceIndex{0};
        bool m_overflowReported{false};
    };

    CUartOutputPoint();
    ~CUartOutputPoint() override;

    // `value` truncated toward zero; NaN is 0 and what lies beyond the 32-bit
    // range saturates.
    static std::int32_t toInt32(double value);

    using SERI::IComplexType::read;
    using SERI::IComplexType::write;

    // IIOPoint: `close` drops what both buffers hold and a pending read.
    bool close() override;
    bool open() override { return true; }
    bool isAvailable() override { return true; }
    std::int32_t getMaxRange() override { return static_cast<std::int32_t>(m_point.RangeMax); }
    std::int32_t getMinRange() override { return static_cast<std::int32_t>(m_point.RangeMin); }

    // IUartDevice.
    IOPI::IStreamReader* getReader() override { return &m_reader; }
    IOPI::IStreamWriter* getWriter() override { return &m_writer; }
    // False while another user holds the claim.
    bool claim() override;
    bool registerCB(IOPI::IUartDeviceCB* callback) override;
    bool configure(const IOPI::UartSettings& /*settings*/) override { return true; }
    bool release() override;

    void registerIOPoints() override;
    CNumericIOPoint& getPoint() { return m_point; }
    CStreamReader& getStreamReader() { return m_reader; }
    CStreamWriter& getStreamWriter() { return m_writer; }

protected:
    void resolve() override;
    double evaluate() override { return 0.0; }

    // The peripheral's turn after a write of `count` bytes, with the writer's
    // lock held: it takes the block and delivers its reply. Nothing here.
    virtual void onWritten(std::int32_t count);
    // The whole block not yet taken from the writer.
    std::vector<std::uint8_t> takeBlock();
    void deliverReply(const std::vector<std::uint8_t>& reply);
    // The value of a sub-expression, read under the network lock.
    double readValue(CExpression* expression);

    IOPI::IUartDeviceCB* getCallback() const { return m_callback; }

private:
    friend class CStreamReader;
    friend class CStreamWriter;

    // A buffer dropped bytes: the Error line, and for the receive buffer the
    // serial-buffer overflow callback.
    void reportOverflow(bool receiveSide, std::int32_t dropped);

    CNumericIOPoint m_point;
    CStreamReader m_reader{*this};
    CStreamWriter m_writer{*this};
    IOPI::IUartDeviceCB* m_callback{nullptr};
    std::atomic<bool> m_claimed{false};
};

}  // namespace PFE
