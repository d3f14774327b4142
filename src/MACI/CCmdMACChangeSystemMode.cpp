/*
 * Works out the wanted mode pair from two table names, sends the request and then waits for
 * messages that arrive through the receiver. An announcement of the target ends the command, while
 * a refusal starts a timer whose ticks send the request again. The target is worked out afresh at
 * each step, because a kept part follows whatever pair is current at that moment.
 */
#include "MACI/CCmdMACChangeSystemMode.h"

#include "MACI/CChangeModeReceiver.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "SYMI/RunModes.h"
#include "TCSI/TraceTypes.h"

namespace MACI {

namespace {

bool isKept(const std::string& name)
{
    return name.empty() || name == "*";
}

}  // namespace

CCmdMACChangeSystemMode::CCmdMACChangeSystemMode() = default;

CCmdMACChangeSystemMode::~CCmdMACChangeSystemMode() = default;

void CCmdMACChangeSystemMode::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("RunMode", m_runMode));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("SubMode", m_subMode));
}

// Starts from the base pair and overwrites the parts that are named. On false the outputs may hold
// a negative id, so callers must not use them.
bool CCmdMACChangeSystemMode::resolveTargetMode(std::int32_t baseRunMode, std::int32_t baseSubMode,
                                                std::int32_t& runMode, std::int32_t& subMode) const
{
    bool valid = true;
    runMode = baseRunMode;
    subMode = baseSubMode;
    if (!isKept(m_runMode)) {
        runMode = SYMI::findRunModeId(m_runMode);
        if (runMode < 0) {
            traceText("RunMode: " + m_runMode + " is not valid RunMode!", TCSI::kError);
            valid = false;
        }
    }
    // Both parts are looked at, so both bad names are reported.
    if (!isKept(m_subMode)) {
        subMode = SYMI::findSubModeId(m_subMode);
        if (subMode < 0) {
            traceText("SubMode: " + m_subMode + " is not valid SubMode!", TCSI::kError);
            valid = false;
        }
    } else if (subMode < 0 || subMode >= SYMI::kSubModeCount) {
        // Before the first announcement the store holds no mode to keep.
        traceText("SubMode: the current SubMode is not known yet!", TCSI::kError);
        valid = false;
    }
    return valid;
}

void CCmdMACChangeSystemMode::doExecute()
{
    m_retries = 0;
    std::int32_t currentRunMode = 0;
    std::int32_t currentSubMode = 0;
    CMsgMACSystemModeChanged::getCurrentSystemMode(currentRunMode, currentSubMode);
    std::int32_t runMode = 0;
    std::int32_t subMode = 0;
    if (!resolveTargetMode(currentRunMode, currentSubMode, runMode, subMode)) {
        notifyFailed();
        return;
    }
    if (runMode == currentRunMode && subMode == currentSubMode) {
        notifySuccessful();
        return;
    }
    // The receiver has to exist before the request goes out, or an early answer would be missed. A
    // repeated execution uses the same one.
    if (m_receiver == nullptr) {
        m_receiver = std::make_unique<CChangeModeReceiver>(*this, kClassName);
    }
    request(runMode, subMode);
}

void CCmdMACChangeSystemMode::request(std::int32_t runMode, std::int32_t subMode)
{
    // Remembered before sending, so that a refusal can be matched with this very pair.
    m_requestedRunMode = runMode;
    m_requestedSubMode = subMode;
    sendMsgMACChangeSystemMode(runMode, subMode);
}

void CCmdMACChangeSystemMode::onModeChanged(std::int32_t runMode, std::int32_t subMode)
{
    if (!isRunning()) {
        return;
    }
    std::int32_t targetRunMode = 0;
    std::int32_t targetSubMode = 0;
    // The announced pair serves as the base, so a kept part matches by itself. With a RunMode of
    // id 2 and SubMode "*", an announced 2, 5 resolves to 2, 5 and succeeds; 3, 5 also resolves to
    // 2, 5 and is passed over.
    if (resolveTargetMode(runMode, subMode, targetRunMode, targetSubMode) && targetRunMode == runMode &&
        targetSubMode == subMode) {
        notifySuccessful();
    }
}

void CCmdMACChangeSystemMode::onModeRefused(std::int32_t runMode, std::int32_t subMode)
{
    // Only refusals before the first retry start the timer; from then on onTimeout restarts it
    // itself, and further refusals change nothing.
    if (!isRunning() || m_retries != 0) {
        return;
    }
    if (runMode == m_requestedRunMode && subMode == m_requestedSubMode) {
        startTimeout(kRetryMs);
    }
}

void CCmdMACChangeSystemMode::onTimeout()
{
    // The first request is not counted here: ticks 1 to 9 send requests 2 to 10, and tick 10 fails
    // the command, 2000 ms after the timer was started.
    if (++m_retries >= kMaxRequests) {
        notifyFailed();
        return;
    }
    std::int32_t currentRunMode = 0;
    std::int32_t currentSubMode = 0;
    CMsgMACSystemModeChanged::getCurrentSystemMode(currentRunMode, currentSubMode);
    std::int32_t runMode = 0;
    std::int32_t subMode = 0;
    if (!resolveTargetMode(currentRunMode, currentSubMode, runMode, subMode)) {
        notifyFailed();
        return;
    }
    request(runMode, subMode);
    startTimeout(kRetryMs);
}

}  // namespace MACI
