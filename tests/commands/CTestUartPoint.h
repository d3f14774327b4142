// A UART point driven by the test as the device at its other end: bytes the device sends fill the reads, what the machine writes is recorded.
#pragma once

#include "IOPI/IStreamReader.h"
#include "IOPI/IStreamWriter.h"
#include "IOPI/IUartDevice.h"
#include "IOPI/UartSettings.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

namespace cmdtest {

// Like the emulated UART points: a read that the buffered bytes cannot
// fill answers -1 and completes when enough have come; every completed
// read and every write is reported to the registered callback. Closing
// drops a pending read and what was buffered. With loop-back on, what the
// machine writes comes back as received bytes.
class CTestUartPoint : public IOPI::IUartDevice {
public:
    CTestUartPoint();

    std::int32_t getMaxRange() override { return 0; }
    std::int32_t getMinRange() override { return 0; }
    bool close() override;
    IOPI::IStreamReader* getReader() override { return &m_reader; }
    IOPI::IStreamWriter* getWriter() override { return &m_writer; }
    bool claim() override;
    bool registerCB(IOPI::IUartDeviceCB* callback) override;
    bool configure(const IOPI::UartSettings& settings) override;
    bool release() override;
    Peer getPeer() override;

    // The device sends `bytes`.
    void deviceSends(const std::string& bytes);
    // Everything the machine wrote, and forget it.
    std::string takeWritten();
    void setLoopBack(bool on);
    // The device's answer to each write (empty: none), sent right after the
    // write was reported sent; null: no answers.
    using Responder = std::function<std::string(const std::string& written)>;
    void setResponder(Responder responder);
    // Writes are not reported sent while this is off.
    void setAnswerWrites(bool on);
    void setConfigureResult(bool result);
    // What the line tells of the device (Unknown at first); a change is
    // reported to the callback.
    void setPeer(Peer peer);
    bool isClaimed();
    std::int32_t getBaudRate();
    int getConfigureCount();
    bool hasCallback();

private:
    class CReader : public IOPI::IStreamReader {
    public:
        explicit CReader(CTestUartPoint& point) : m_point(point) {}
        void* getBuffer() override { return nullptr; }
        bool isReady() override { return true; }
        std::int32_t read(std::uint8_t* buffer, std::int32_t length) override;
        std::int32_t write(const std::uint8_t* /*buffer*/, std::int32_t /*length*/) override { return 0; }

    private:
        CTestUartPoint& m_point;
    };
    class CWriter : public IOPI::IStreamWriter {
    public:
        explicit CWriter(CTestUartPoint& point) : m_point(point) {}
        void* getBuffer() override { return nullptr; }
        bool isReady() override { return true; }
        std::int32_t read(std::uint8_t* /*buffer*/, std::int32_t /*length*/) override { return 0; }
        std::int32_t write(const std::uint8_t* buffer, std::int32_t length) override;

    private:
        CTestUartPoint& m_point;
    };

    // Under the mutex: fills the pending read when enough bytes wait;
    // answers whether it did.
    bool serveRead();
    void notifyReceived();
    void notifySent();

    std::recursive_mutex m_mutex;
    CReader m_reader;
    CWriter m_writer;
    IOPI::IUartDeviceCB* m_callback{nullptr};
    std::string m_inbox;
    std::string m_written;
    std::uint8_t* m_pendingBuffer{nullptr};
    std::int32_t m_pendingLength{0};
    bool m_claimed{false};
    Responder m_responder;
    bool m_loopBack{false};
    bool m_answerWrites{true};
    bool m_configureResult{true};
    std::int32_t m_baudRate{0};
    int m_configureCount{0};
    Peer m_peer{Peer::Unknown};
};

}  // namespace cmdtest
