// Runs the command scripts a host sends on channel 2 and answers how each ended; channel 22 reads and sets the running script's variables.
#pragma once

#include "CSI/CCommandScriptInterpreterStates.h"
#include "CMDI/CCmdExecuter.h"
#include "SPDI/CChannelRegistration.h"
#include "SPDI/IProtokollCB.h"
#include "SYMI/CTokenRef.h"
#include "oxf/OMReactive.h"

#include <cstdint>
#include <memory>
#include <string>

namespace SPDI {
class IProtokollPort;
class ISerialProtokollMGR;
}  // namespace SPDI

namespace CSI {

// Lives on the manager's thread; the protocol callbacks only post events.
// One script runs at a time: a frame that comes while one runs asks the
// running script to stop ("$abort" = 1) and is not run itself.
class CCommandScriptInterpreter : public OMReactive,
                                  public CMDI::CCmdExecuter::ICmdExecuterCB,
                                  public SPDI::IProtokollCB {
public:
    class CResult;
    class CScriptVariableHandler;
    class CVariable;

    static constexpr std::uint8_t kChannelId = 2;

    explicit CCommandScriptInterpreter(OMThread* thread);
    ~CCommandScriptInterpreter() override;

    // Starts both machines; a refused start fails the token.
    virtual void initialize(SYMI::CTokenRef token);
    virtual void prepareTerminate(SYMI::CTokenRef token);
    // Channels 2 and 22 on the instance's protocol manager.
    virtual bool registerChannels();
    // Channels 2 and 22 on `manager` (null: false).
    bool registerChannels(SPDI::ISerialProtokollMGR* manager);
    // Gives both channels back; nothing reaches the objects afterwards.
    void unregisterChannels();
    // Builds and sends the response of the script that ended.
    virtual void onScriptDone(bool successful);

    void onScriptFailed() override { onScriptDone(false); }
    void onScriptSuccessful() override { onScriptDone(true); }

    void protokollConnectionFailed() override;
    void protokollError() override;
    void protokollReceived() override;
    void protokollSent() override;

    // Actions of the states.
    void readCommandFrames();
    // The state took a sent notice: the next message sent posts one again.
    void sentNoticeTaken();
    // The state took the notice of a lost host: the next loss posts one again.
    void lostNoticeTaken();
    void abortRunningScript();

    // The running script's executer, null when none runs.
    CMDI::CCmdExecuter* getExecuter() const { return m_executer; }
    CScriptVariableHandler& getVariableHandler() { return *m_variableHandler; }

protected:
    const char* getReactiveName() const override { return "CCommandScriptInterpreter"; }

private:
    // The result as one top-level object of the XML encoding.
    static std::string writeResult(CResult& result);
    void runCommand(const std::string& message);
    // The script of a host's frame, loaded; null (the failure answered)
    // when the frame or its script cannot be read.
    CMDI::CCmdExecuter* loadFrame(const std::string& message);
    // A response without variables, so the host is not left waiting.
    void sendFailedResponse();
    void sendResponse(const std::string& result);

    SPDI::CChannelRegistration m_channel;
    CMDI::CCmdExecuter* m_executer{nullptr};
    // The running script was asked to abort.
    bool m_abortRequested{false};
    std::unique_ptr<CScriptVariableHandler> m_variableHandler;
    CMDI::CCmdExecuterSet m_executers;
    CCommandScriptInterpreter_working m_working;
    CCommandScriptInterpreter_deinitialized m_deinitialized;
};

}  // namespace CSI
