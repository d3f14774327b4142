// A UART point: a reader and a writer stream, claimed by one user at a time.
#pragma once

#include "IOPI/INumericIOPoint.h"

namespace IOPI {

class IStreamReader;
class IStreamWriter;
class IUartDeviceCB;
struct UartSettings;

class IUartDevice : public INumericIOPoint {
public:
    virtual IStreamReader* getReader() = 0;
    virtual IStreamWriter* getWriter() = 0;
    // Claims the device for one user; false when another user holds it.
    // Default: true.
    virtual bool claim();
    // The receiver of the notifications; null removes it.
    virtual bool registerCB(IUartDeviceCB* callback) = 0;
    virtual bool configure(const UartSettings& settings) = 0;
    // Gives the claim back. Default: true.
    virtual bool release();

    // Whether a device is connected at the other end, for a point whose line
    // tells (as a carrier-detect line does); Unknown for one that cannot.
    enum class Peer { Unknown, Present, Absent };
    // Default: Unknown. A point that tells calls its callback's `peerChanged`
    // whenever the answer changes.
    virtual Peer getPeer();
};

}  // namespace IOPI
