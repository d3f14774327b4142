// Sends a request to the stitch-regulator foot.
#pragma once

#include "ASL/ASLEvents.h"
#include "ASL/CZRGWriterStates.h"
#include "SYMI/CTokenRef.h"
#include "oxf/OMReactive.h"

#include <cstdint>
#include <memory>

class OMThread;

namespace IOPI {
class IStreamWriter;
class IUartDevice;
}  // namespace IOPI

namespace ASL {

class IZRGWriterCB;

// The caller's bytes are handed to the stream writer as they are; they must
// stay valid until the client hears `dataSent`.
class CZRGWriter : public OMReactive {
public:
    // Asserts when `thread` is null or the framework's main thread.
    explicit CZRGWriter(OMThread* thread);
    ~CZRGWriter() override;

    bool attachUart();
    bool attachUart(IOPI::IUartDevice& device);
    bool initStream();

    // Asserts when a write is pending or the client is null (and posts nothing).
    void write(const std::uint8_t* data, std::int32_t length, IZRGWriterCB* client);
    // The bytes went out; a command also calls it to abandon a pending write.
    void onStreamSent();
    void prepareTermination(SYMI::CTokenRef token);

    const char* getReactiveName() const override { return "CZRGWriter"; }

private:
    friend class CZRGWriter_Writer;
    friend class CZRGWriter_idle;
    friend class CZRGWriter_writing;

    void post(OMEvent* event, int assertionId);
    void startWrite(const evASLWrite& event);
    void completeWrite();

    std::unique_ptr<evASLOnStreamSent> m_sent;
    IZRGWriterCB* m_client{nullptr};
    IOPI::IUartDevice* m_uart{nullptr};
    IOPI::IStreamWriter* m_streamWriter{nullptr};

    CZRGWriter_Writer m_writer;
    CZRGWriter_idle m_idle;
    CZRGWriter_writing m_writing;
    CZRGWriter_terminationPrepared m_terminationPrepared;
};

}  // namespace ASL
