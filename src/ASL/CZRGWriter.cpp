/*
 * Passes one write at a time to the stream writer and tells the client when it is over. write()
 * and onStreamSent() only post events; the state machine then calls startWrite() or
 * completeWrite(). m_client marks a write as pending from write() until completeWrite(), and
 * attachUart() must have found a stream writer before anything can go out.
 */
#include "ASL/CZRGWriter.h"

#include "ASL/CZRGReader.h"
#include "ASL/IZRGLinkCB.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IOPointCasts.h"
#include "IOPI/IStreamWriter.h"
#include "IOPI/IUartDevice.h"
#include "TCSI/Assert.h"
#include "oxf/OMThread.h"

namespace ASL {

CZRGWriter::CZRGWriter(OMThread* thread)
    : OMReactive(thread),
      m_sent(std::make_unique<evASLOnStreamSent>()),
      m_writer(*this, getRootState()),
      m_idle(*this, m_writer),
      m_writing(*this, m_writer),
      m_terminationPrepared(getRootState())
{
    VXK_CHECK(thread != nullptr && thread != OMThread::getMainThread(), "CZRGWriter", 1);
    getRootState().setDefault(m_writer);
    m_writer.setDefault(m_idle);
}

CZRGWriter::~CZRGWriter()
{
    // Has to happen here, because the states and the reused event are members and are destroyed
    // right after this body.
    stopDispatching();
}

bool CZRGWriter::attachUart()
{
    IOPI::IIOPointMGR* manager = IOPI::IIOPointMGR::getInstance();
    if (manager == nullptr) {
        return false;
    }
    IOPI::IUartDevice* device = IOPI::toUartDevice(manager->getIOPoint(CZRGReader::kPointName));
    return device != nullptr && attachUart(*device);
}

bool CZRGWriter::attachUart(IOPI::IUartDevice& device)
{
    m_uart = &device;
    m_streamWriter = device.getWriter();
    return m_streamWriter != nullptr;
}

bool CZRGWriter::initStream()
{
    return m_streamWriter != nullptr && m_streamWriter->isReady();
}

void CZRGWriter::post(OMEvent* event, int assertionId)
{
    VXK_CHECK(gen(event), "CZRGWriter", assertionId);
}

void CZRGWriter::write(const std::uint8_t* data, std::int32_t length, IZRGWriterCB* client)
{
    if (!VXK_CHECK(m_client == nullptr && client != nullptr, "CZRGWriter", 2)) {
        return;
    }
    // Set before the event is posted, so a second write() is refused even while the first still
    // waits in the queue.
    m_client = client;
    post(new evASLWrite(data, length), 3);
}

void CZRGWriter::onStreamSent()
{
    // The result is dropped on purpose of the cast: a refused post raises no assertion here,
    // unlike in post().
    static_cast<void>(m_sent->post(*this));
}

void CZRGWriter::prepareTermination(SYMI::CTokenRef token)
{
    post(new evASLDoPrepareTerminate(std::move(token)), 4);
}

void CZRGWriter::startWrite(const evASLWrite& event)
{
    if (m_streamWriter != nullptr) {
        m_streamWriter->write(event.getBuffer(), event.getLength());
    }
}

void CZRGWriter::completeWrite()
{
    // Cleared before the call, so that the client can request its next write from within
    // dataSent(); write() refuses as long as m_client is set.
    IZRGWriterCB* client = m_client;
    m_client = nullptr;
    if (client != nullptr) {
        client->dataSent();
    }
}

}  // namespace ASL
