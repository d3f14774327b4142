// Turns the foot's UART notifications into events for the link's reader and writer.
#pragma once

#include "IOPI/IUartDeviceCB.h"

#include <cstdint>

namespace ASL {

class CZRGReader;
class CZRGWriter;

// Called on the point's thread; every call only posts a reused event. The
// point's line-state code stands for the UART error kind.
class CUartDeviceCB final : public IOPI::IUartDeviceCB {
public:
    CUartDeviceCB(CZRGReader& reader, CZRGWriter& writer) : m_reader(reader), m_writer(writer) {}
    ~CUartDeviceCB() override = default;

    void lineStateChanged(std::int32_t kind) override;
    void dataReceived() override;
    void dataSent() override;
    void peerChanged() override;

private:
    CZRGReader& m_reader;
    CZRGWriter& m_writer;
};

}  // namespace ASL
