// Script command: waits for the system manager's calibrate (or post-calibrate) step and holds it until the script's session ends.
#pragma once

#include "CMDI/ICmd.h"
#include "CMDI/ICmdContext.h"
#include "MACI/CMsgMACSystemDoCalibrate.h"
#include "SYMI/CTokenRef.h"

#include <memory>

namespace MACI {

// Succeeds on the first `CMsgMACSystemDoCalibrate` whose PostCalibrate
// equals "PostCalibrate" and hands the step's token to the session's
// calibrate context, which keeps it as long as the session lives. No
// time-out: it waits until cancelled.
class CCmdMACWaitSystemDoCalibrate : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdMACWaitSystemDoCalibrate";

    // Keeps the step's token for its session; a failed script fails the step.
    class CCalibrateContext : public CMDI::ICmdContext {
    public:
        void setToken(SYMI::CTokenRef token) { m_token = std::move(token); }
        const SYMI::CTokenRef& getToken() const { return m_token; }
        void onSessionFailed() override;

    private:
        SYMI::CTokenRef m_token;
    };

    CCmdMACWaitSystemDoCalibrate();
    ~CCmdMACWaitSystemDoCalibrate() override;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

    void onCalibrate(const CMsgMACSystemDoCalibrate& message);

protected:
    // Listens from the moment its script is attached on the session's
    // thread: a step sent after the script was started but before this
    // command's execution event was taken still reaches it.
    void onAttached() override;

private:
    void makeReceiver();

    class CReceiver;

    bool m_postCalibrate{false};
    // Made on the session's thread when attached there, else at the first
    // execution.
    std::unique_ptr<CReceiver> m_receiver;
};

}  // namespace MACI
