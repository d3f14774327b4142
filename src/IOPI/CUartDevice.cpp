#include "IOPI/CUartDevice.h"

#include "IOPI/IIOPointMGR.h"
#include "IOPI/IOPIEvents.h"
#include "IOPI/IOPointCasts.h"
#include "IOPI/IStreamReader.h"
#include "IOPI/IStreamWriter.h"
#include "IOPI/IUartDevice.h"
#include "OSSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <cstdio>
#include <utility>

namespace IOPI {

namespace {

void traceTransfer(const std::string& pointName, const char* what, const std::uint8_t* bytes, std::int32_t length)
{
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::IOPI, TCSI::kInfo)) {
        TCSI::trace(TCSI::Channel::IOPI, TCSI::kInfo, TCSI::kDefault,
                    "Uartdevice: " + pointName + what + CUartDevice::dumpBytes(bytes, length));
    }
}

}  // namespace

CUartDevice::CUartDevice(std::string pointName, OMThread* thread)
    : OMReactive(thread), m_pointName(std::move(pointName)), m_running(getRootState())
{
    getRootState().setDefault(m_running);
    static_cast<void>(areEventPoolsMade());
}

CUartDevice::~CUartDevice()
{
    if (m_point != nullptr) {
        m_point->registerCB(nullptr);
        m_point->close();
        if (!m_point->release()) {
            TCSI::trace(TCSI::Channel::IOPI, TCSI::kError, TCSI::kDefault,
                        "UartDevice could not be unlocked: " + m_pointName);
        }
    }
}

void CUartDevice::open()
{
    if (!isBehaviorStarted()) {
        startBehavior();
    }
    bind();
    if (m_point != nullptr) {
        reopenPoint();
    }
}

std::int32_t CUartDevice::read(std::uint8_t* buffer, std::int32_t length, CUartDeviceReadCB* callback)
{
    if (!VXK_CHECK(!m_readPending, "CUartDevice", 1) || !VXK_CHECK(callback != nullptr, "CUartDevice", 2) ||
        m_reader == nullptr) {
        return -1;
    }
    m_readRequest = callback;
    m_readPending = true;
    callback->m_buffer = buffer;
    callback->m_length = length;
    return m_reader->read(buffer, length);
}

std::int32_t CUartDevice::write(const std::uint8_t* buffer, std::int32_t length, CUartDeviceWriteCB* callback)
{
    if (!VXK_CHECK(!m_writePending, "CUartDevice", 3) || !VXK_CHECK(callback != nullptr, "CUartDevice", 4) ||
        m_writer == nullptr) {
        return -1;
    }
    m_writeRequest = callback;
    m_writePending = true;
    callback->m_length = length;
    callback->m_buffer = buffer;
    return m_writer->write(buffer, length);
}

void CUartDevice::cancelRead()
{
    m_readRequest = nullptr;
    if (m_point != nullptr) {
        reopenPoint();
    }
    // The point has forgotten the request: a notification still queued
    // belongs to it.
    m_staleReceived = m_receivedInFlight.load();
    m_readPending = false;
}

void CUartDevice::cancelWrite()
{
    m_writeRequest = nullptr;
    if (m_point != nullptr) {
        reopenPoint();
    }
    m_staleSent = m_sentInFlight.load();
    m_writePending = false;
}

void CUartDevice::close()
{
    if (m_point != nullptr) {
        m_point->registerCB(nullptr);
        m_point->close();
    }
}

std::string CUartDevice::dumpBytes(const std::uint8_t* bytes, std::int32_t length)
{
    std::string text;
    if (bytes == nullptr) {
        return text;
    }
    for (std::int32_t index = 0; index < length; ++index) {
        char item[8];
        std::snprintf(item, sizeof(item), "%2x ", static_cast<unsigned>(bytes[index]));
        text += item;
    }
    return text;
}

void CUartDevice::lineStateChanged(std::int32_t /*state*/)
{
}

void CUartDevice::dataReceived()
{
    ++m_receivedInFlight;
    if (!VXK_CHECK(gen(new evIOPIUartDataReceived()), "CUartDevice", 5)) {
        --m_receivedInFlight;
    }
}

void CUartDevice::dataSent()
{
    ++m_sentInFlight;
    if (!VXK_CHECK(gen(new evIOPIUartDataSent()), "CUartDevice", 6)) {
        --m_sentInFlight;
    }
}

void CUartDevice::completeRead()
{
    --m_receivedInFlight;
    if (m_staleReceived > 0) {
        --m_staleReceived;
        return;
    }
    if (m_readRequest == nullptr) {
        return;
    }
    CUartDeviceReadCB* request = std::exchange(m_readRequest, nullptr);
    traceTransfer(m_pointName, " received H'", request->m_buffer, request->m_length);
    m_readPending = false;
    request->readDone();
}

void CUartDevice::completeWrite()
{
    --m_sentInFlight;
    if (m_staleSent > 0) {
        --m_staleSent;
        return;
    }
    if (m_writeRequest == nullptr) {
        return;
    }
    CUartDeviceWriteCB* request = std::exchange(m_writeRequest, nullptr);
    traceTransfer(m_pointName, " sent H'", request->m_buffer, request->m_length);
    m_writePending = false;
    request->writeDone();
}

void CUartDevice::bind()
{
    IIOPointMGR* points = IIOPointMGR::getInstance();
    if (m_point == nullptr && points != nullptr) {
        IUartDevice* point = toUartDevice(points->getIOPoint(m_pointName));
        if (point == nullptr) {
            TCSI::trace(TCSI::Channel::IOPI, TCSI::kError, TCSI::kDefault, "Failed to find IOPoint: " + m_pointName);
        } else {
            m_readPending = false;
            m_writePending = false;
            if (point->claim()) {
                point->isAvailable();
                point->registerCB(this);
                m_writer = point->getWriter();
                m_reader = point->getReader();
                point->open();
                m_point = point;
            } else {
                TCSI::trace(TCSI::Channel::IOPI, TCSI::kError, TCSI::kDefault,
                            "UartDevice is locked by another one: " + m_pointName);
            }
        }
    }
    if (m_point != nullptr) {
        m_point->registerCB(this);
        m_point->open();
    }
}

void CUartDevice::reopenPoint()
{
    m_point->close();
    m_point->open();
}

}  // namespace IOPI
