// Between the data-exchange service and its channel: fetches the next command, sends replies and notifications.
#pragma once

#include "ADX/CCommandFactory.h"
#include "MMU/CGenericRcPtr.h"

#include <cstdint>
#include <string>

namespace SPDI {
class ISerialProtokollMGR;
}

namespace ADX {

class CADXInputStream;
class CADXParamHandler;
class CCmdBase;
class CProxyCommand;
class IDataReceivedCB;

// Lives on the service's thread; every send blocks until the link reports
// the message (at most `CADXInputStream::kSentWaitMs`).
class CCommandProxy {
public:
    CCommandProxy(SPDI::ISerialProtokollMGR* manager, IDataReceivedCB* callback, CADXParamHandler& parameters);
    ~CCommandProxy();

    CCommandProxy(const CCommandProxy&) = delete;
    CCommandProxy& operator=(const CCommandProxy&) = delete;

    void armDataReceived();
    // The command of the oldest waiting message, or null (none waits, a bad
    // header or record, an unknown name). The caller owns it.
    CCmdBase* fetchCommand();
    void sendNotification(const CProxyCommand& notification);
    void sendReply(const std::string& body);
    // Header with `length`, the head, then the command's stream.
    void sendStreamedReply(std::uint32_t length, const std::string& head, CCmdBase& command);

    CCommandFactory& getFactory() { return m_factory; }
    CADXInputStream& getInput() { return *m_input; }

private:
    MMU::CRcPtr<CADXInputStream> m_input;
    CCommandFactory m_factory;
};

}  // namespace ADX
