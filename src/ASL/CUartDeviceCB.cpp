#include "ASL/CUartDeviceCB.h"

#include "ASL/CZRGReader.h"
#include "ASL/CZRGWriter.h"

namespace ASL {

void CUartDeviceCB::lineStateChanged(std::int32_t kind)
{
    m_reader.onStreamError(kind);
}

void CUartDeviceCB::dataReceived()
{
    m_reader.onStreamRead();
}

void CUartDeviceCB::peerChanged()
{
    m_reader.onPeerChanged();
}

void CUartDeviceCB::dataSent()
{
    m_writer.onStreamSent();
}

}  // namespace ASL
