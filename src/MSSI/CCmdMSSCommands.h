// Script commands on the manual speed sensor's requests: wait for them, copy them into variables, answer them, calibrate the slider.
#pragma once

#include "MSSI/CMSSCmdContext.h"
#include "MSSI/CMsgMSSResult.h"
#include "MSSI/CMsgMSSSet.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "CMDI/ICmd.h"

#include <cstdint>
#include <memory>
#include <string>

namespace MSSI {

// A command that hears the session's requests through its MSS context while
// it runs; it takes its registration off when it ends or is cancelled.
class CMSSContextCmd : public CMDI::ICmd, public IMSSCmdContextCB {
public:
    // Commands go before their session's contexts.
    ~CMSSContextCmd() override { release(); }

protected:
    // The session's context, registered with this command as its callback;
    // null (nothing registered) without a session.
    CMSSCmdContext* attachContext();
    void release();
    void succeed();
    void fail();
    void onCancel() override { release(); }

    CMSSCmdContext* m_context{nullptr};
};

// Succeeds when the latest request, or one that comes within "TimeoutMs",
// has "State" and, unless "Value" is negative, "Value". "TimeoutMs" 0: only
// the latest request counts; negative: no limit.
class CCmdMSSGet : public CMSSContextCmd {
public:
    static constexpr const char* kClassName = "CCmdMSSGet";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onTimeout() override;
    void onMsgMSSSet(std::int32_t state, std::uint32_t value, std::int32_t id) override;

private:
    bool matches(std::int32_t state, std::uint32_t value) const;

    std::int32_t m_state{0};
    std::int32_t m_value{-1};
    std::int32_t m_timeoutMs{0};
};

// Watches that the requests stay as they are for "TimeoutMs" and then
// succeeds. With "InRange" a request keeps it going when it has "State" or,
// for a "Value" of 0 or more, "Value"; without, a request that has "State"
// and (unless "Value" is negative) "Value" fails it. The latest request is
// checked first. "TimeoutMs" 0 succeeds after that check; negative watches
// without limit.
class CCmdMSSWait : public CMSSContextCmd {
public:
    static constexpr const char* kClassName = "CCmdMSSWait";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onTimeout() override;
    void onMsgMSSSet(std::int32_t state, std::uint32_t value, std::int32_t id) override;

private:
    bool passes(std::int32_t state, std::uint32_t value) const;

    std::int32_t m_state{0};
    std::int32_t m_value{-1};
    bool m_inRange{true};
    std::int32_t m_timeoutMs{0};
};

// Waits for a request whose state differs from the latest one at the start
// and puts its state and sequence number into the session variables named
// by "State" and "Id". Fails at the time-out, at once with "TimeoutMs" 0.
class CCmdMSSGetStateChangeToVariable : public CMSSContextCmd {
public:
    static constexpr const char* kClassName = "CCmdMSSGetStateChangeToVariable";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onTimeout() override;
    void onMsgMSSSet(std::int32_t state, std::uint32_t value, std::int32_t id) override;

private:
    std::string m_stateVariable;
    std::string m_idVariable;
    std::int32_t m_timeoutMs{0};
    std::int32_t m_startState{0};
};

// Answers the last request the session received (Id 0 before any) with
// "State".
class CCmdMSSResult : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdMSSResult";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    std::int32_t m_state{0};
};

// Plays the upper-shaft control for one request: a request with "State" is
// answered at once with "State" and, "WaitMs" later, with "Result". With
// "WaitMs" 0 it ends after the first answer; negative, it never sends the
// second and fails at the time-out. A request of another state fails it
// unless "WaitState" is set. "TimeoutMs" (0 taken as 10) limits the wait for
// the request.
class CCmdMSSTest : public CMDI::ICmd, public CMsgMSSResult::CMsgMSSResultSender {
public:
    static constexpr const char* kClassName = "CCmdMSSTest";

    CCmdMSSTest();
    ~CCmdMSSTest() override;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onTimeout() override;

private:
    class CRequestReceiver;

    void onRequest(const CMsgMSSSet& message);

    std::int32_t m_state{0};
    std::int32_t m_result{0};
    std::int32_t m_timeoutMs{0};
    std::int32_t m_waitMs{0};
    bool m_waitState{false};
    bool m_waiting{false};
    std::int32_t m_requestId{0};
    std::unique_ptr<CRequestReceiver> m_receiver;
};

// Turns the slider's published position into a new calibration correction:
// the lower end's ("Upper" false, parameter 271) or the upper end's ("Upper"
// true, parameter 272), and requests it. Fails, sending nothing, when a
// parameter is missing or the corrected range is empty.
class CCmdMSSCalibrationSlider : public CMDI::ICmd, public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender {
public:
    static constexpr const char* kClassName = "CCmdMSSCalibrationSlider";
    static constexpr std::int32_t kMinCorrectionId = 271;
    static constexpr std::int32_t kMaxCorrectionId = 272;
    static constexpr std::int32_t kSliderPositionId = 156;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    bool m_upper{false};
};

}  // namespace MSSI
