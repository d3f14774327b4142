#include "ASL/CZRGReader.h"

#include "ASL/CAslConfigurations.h"
#include "ASL/IZRGLinkCB.h"
#include "EXMI/Exceptions.h"
#include "EXMI/IExmMGR.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IOPointCasts.h"
#include "IOPI/IStreamReader.h"
#include "IOPI/IUartDevice.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "oxf/OMClock.h"
#include "oxf/OMThread.h"

#include <string>

namespace ASL {

namespace {

constexpr const char* kErrorTexts[CZRGReader::kErrorKinds + 1] = {
    "IOPI::IUartDeviceCB::eError_None!",    "IOPI::IUartDeviceCB::eError_Parity!",
    "IOPI::IUartDeviceCB::eError_Frame!",   "IOPI::IUartDeviceCB::eError_Overrun!",
    "IOPI::IUartDeviceCB::eError_Break!",   "IOPI::IUartDeviceCB::eError_BufferOverflow!",
    "IOPI::IUartDeviceCB::eError_Unknown!",
};

// A kind the point reports is outside input: one outside its enumeration is
// handled as any error, and named unknown.
std::int32_t knownKind(std::int32_t kind)
{
    return kind >= 0 && kind < CZRGReader::kErrorKinds ? kind : CZRGReader::kUnknownKind;
}

}  // namespace

CZRGReader::CZRGReader(OMThread* thread)
    : OMReactive(thread),
      m_received(std::make_unique<evASLOnStreamReceived>()),
      m_reset(std::make_unique<evASLResetUartDevice>()),
      m_reader(*this, getRootState()),
      m_idle(*this, m_reader),
      m_reading(*this, m_reader),
      m_terminationPrepared(getRootState())
{
    VXK_CHECK(thread != nullptr && thread != OMThread::getMainThread(), "CZRGReader", 1);
    for (std::int32_t kind = 0; kind <= kLineKind; ++kind) {
        m_errors[static_cast<std::size_t>(kind)] = std::make_unique<evASLStreamErrorOccurred>(kind);
    }
    getRootState().setDefault(m_reader);
    m_reader.setDefault(m_idle);
}

CZRGReader::~CZRGReader()
{
    // The reused events may wait in the queue: drop them before they go.
    stopDispatching();
}

const char* CZRGReader::getErrorText(std::int32_t kind)
{
    return kErrorTexts[knownKind(kind)];
}

bool CZRGReader::attachUart()
{
    IOPI::IIOPointMGR* manager = IOPI::IIOPointMGR::getInstance();
    if (manager == nullptr) {
        return false;
    }
    IOPI::IUartDevice* device = IOPI::toUartDevice(manager->getIOPoint(kPointName));
    return device != nullptr && attachUart(*device);
}

bool CZRGReader::attachUart(IOPI::IUartDevice& device)
{
    m_uart = &device;
    m_streamReader = device.getReader();
    return m_streamReader != nullptr;
}

bool CZRGReader::initStream()
{
    takePeer();
    return m_streamReader != nullptr && m_streamReader->isReady();
}

bool CZRGReader::takePeer()
{
    const bool absent = m_uart != nullptr && m_uart->getPeer() == IOPI::IUartDevice::Peer::Absent;
    const bool changed = absent != m_footAbsent;
    m_footAbsent = absent;
    return changed;
}

void CZRGReader::post(OMEvent* event, int assertionId)
{
    VXK_CHECK(gen(event), "CZRGReader", assertionId);
}

void CZRGReader::read(std::uint8_t* buffer, std::int32_t length, IZRGReaderCB* client)
{
    read(buffer, length, client, kDefaultTimeoutMs);
}

void CZRGReader::read(std::uint8_t* buffer, std::int32_t length, IZRGReaderCB* client, std::uint32_t timeoutMs)
{
    if (!VXK_CHECK(client != nullptr, "CZRGReader", 2)) {
        return;
    }
    m_client = client;
    m_timeoutMs = timeoutMs;
    post(new evASLRead(buffer, length), 3);
}

void CZRGReader::resetUartDevice()
{
    VXK_CHECK(m_reset->post(*this), "CZRGReader", 4);
}

void CZRGReader::onStreamRead()
{
    // From the point's thread: a refused post (a stopping thread) is no fault of the program.
    static_cast<void>(m_received->post(*this));
}

void CZRGReader::onStreamError(std::int32_t kind)
{
    static_cast<void>(m_errors[static_cast<std::size_t>(knownKind(kind))]->post(*this));
}

void CZRGReader::followPeer()
{
    if (takePeer() && m_lineClient != nullptr) {
        m_lineClient->footLineChanged();
    }
}

void CZRGReader::onPeerChanged()
{
    static_cast<void>(m_errors[kLineKind]->post(*this));
}

void CZRGReader::prepareTermination(SYMI::CTokenRef token)
{
    post(new evASLDoPrepareTerminate(std::move(token)), 5);
}

void CZRGReader::doResetUartDevice()
{
    if (m_uart == nullptr) {
        return;
    }
    m_uart->close();
    VXK_CHECK(m_uart->open(), "CZRGReader", 6);
}

void CZRGReader::startRead(const evASLRead& event)
{
    if (m_streamReader == nullptr) {
        return;
    }
    if (m_footAbsent) {
        // Nobody is there to answer: the read ends as timed out, at once.
        onPeerChanged();
        return;
    }
    m_streamReader->read(event.getBuffer(), event.getLength());
}

IZRGReaderCB* CZRGReader::takeClient()
{
    IZRGReaderCB* client = m_client;
    m_client = nullptr;
    return client;
}

void CZRGReader::completeRead()
{
    m_streamErrorCount = 0;
    if (IZRGReaderCB* client = takeClient()) {
        client->dataReceived();
    }
}

void CZRGReader::timeElapsed()
{
    resetUartDevice();
    if (IZRGReaderCB* client = takeClient()) {
        client->readTimeout();
    }
}

void CZRGReader::raiseSerialError(std::int32_t kind)
{
    // A line that reports errors without end would outrun the exception
    // manager's queue: a few a second are raised, the rest only counted.
    const std::uint64_t now = OMClock::nowMillis();
    if (now >= m_raiseWindowStartMs + kRaiseWindowMs) {
        if (m_unraisedErrors != 0) {
            TCSI::trace(
                TCSI::Channel::ASL, TCSI::kError, TCSI::kDefault,
                "ZRG Serial Interface: " + std::to_string(m_unraisedErrors) + " further UART errors not raised");
        }
        m_raiseWindowStartMs = now;
        m_raisedInWindow = 0;
        m_unraisedErrors = 0;
    }
    if (m_raisedInWindow >= kRaisedPerWindow) {
        ++m_unraisedErrors;
        return;
    }
    ++m_raisedInWindow;
    if (EXMI::IExmMGR* exceptions = EXMI::IExmMGR::findInstance()) {
        exceptions->throwException(
            new EXMI::CVXK_HwError(std::string("Error: ZRG Serial Interface: ") + getErrorText(kind), 0));
    }
}

void CZRGReader::handleStreamError()
{
    const std::int32_t kind = m_pendingErrorKind;
    resetUartDevice();
    const std::uint16_t limit =
        m_configuration != nullptr ? m_configuration->getOnStreamErrorRetryCounterMax() : std::uint16_t{2};
    IZRGReaderCB* client = takeClient();
    if (m_streamErrorCount < limit) {
        if (client != nullptr) {
            client->streamErrorOccurred(true);
        }
        raiseSerialError(kind);
        ++m_streamErrorCount;
    } else {
        if (client != nullptr) {
            client->streamErrorOccurred(false);
        }
        raiseSerialError(kind);
        m_streamErrorCount = 0;
    }
}

}  // namespace ASL
