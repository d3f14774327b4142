// Serves channel 22: lists, reads and sets the variables of the script the interpreter runs.
#pragma once

#include "CSI/CCommandScriptInterpreter.h"
#include "CSI/CCommandScriptInterpreterStates.h"
#include "SPDI/CChannelRegistration.h"
#include "SPDI/IProtokollCB.h"
#include "SYMI/CTokenRef.h"
#include "oxf/OMReactive.h"

#include <cstdint>
#include <string>

namespace SPDI {
class IProtokollPort;
class ISerialProtokollMGR;
}  // namespace SPDI

namespace CSI {

// Every message holds one text: "?" lists the variables (one message each,
// "name value"), "name ?" reads one ("name value", or the two texts name
// and " ---"), "name number" sets one and is not answered.
class CCommandScriptInterpreter::CScriptVariableHandler : public OMReactive, public SPDI::IProtokollCB {
public:
    static constexpr std::uint8_t kChannelId = 22;

    CScriptVariableHandler(OMThread* thread, CCommandScriptInterpreter& interpreter);
    ~CScriptVariableHandler() override;

    virtual void initialize(SYMI::CTokenRef token);
    virtual bool registerChannel(SPDI::ISerialProtokollMGR& manager);
    void unregisterChannel();

    void protokollConnectionFailed() override;
    void protokollReceived() override;
    void protokollSent() override;

    // Action of the state: every waiting request.
    void serveRequests();
    // The state took a sent notice: the next message sent posts one again.
    void sentNoticeTaken();
    // The state took the notice of a lost host.
    void lostNoticeTaken();
    // One request text; the answers are sent on the port.
    void serveRequest(const std::string& request);

protected:
    const char* getReactiveName() const override { return "CScriptVariableHandler"; }

private:
    CCommandScriptInterpreter& m_interpreter;
    SPDI::CChannelRegistration m_channel;
    CScriptVariableHandler_Idle m_idle;
};

}  // namespace CSI
