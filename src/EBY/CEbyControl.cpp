#include "EBY/CEbyControl.h"

#include "MACI/CMsgMACSystemModeChanged.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CPublicParamSetPacker.h"
#include "PARI/CVariant.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <utility>

namespace EBY {

namespace {

constexpr std::int32_t kRunModeEmbroidery = 1;
constexpr std::int32_t kRunModeService = 2;
constexpr std::int32_t kSubModeDefault = 0;
constexpr std::int32_t kSubModeUserEbyTestPattern = 152;
constexpr std::int32_t kSubModeUserEmbroidery = 153;

void traceError(const char* text)
{
    TCSI::trace(TCSI::Channel::EBY, TCSI::kError, TCSI::kDefault, text);
}

void traceWarning(const char* text)
{
    TCSI::trace(TCSI::Channel::EBY, TCSI::kWarning, TCSI::kDefault, text);
}

void traceInfo(const char* text)
{
    TCSI::trace(TCSI::Channel::EBY, TCSI::kInfo, TCSI::kDefault, text);
}

// The effective value of a float parameter; false when it has none.
bool readFloat(std::int32_t id, float& value)
{
    const PARI::CParameterRef parameter = PARI::getParameter(id);
    if (!PARI::isParameterValueSet(parameter)) {
        return false;
    }
    const PARI::CVariant* effective = parameter->getValue();
    if (effective == nullptr || effective->isNull() || !effective->isScalar()) {
        return false;
    }
    value = static_cast<float>(effective->getFloat());
    return true;
}

}  // namespace

CEbyControl::CEbyControl() : m_scripts(std::make_unique<CMDI::CCmdExecuterSet>())
{
}

// The scripts still running go with the set, on this thread.
CEbyControl::~CEbyControl() = default;

bool CEbyControl::readConfiguration()
{
    m_paramSet = std::make_unique<PARI::CPublicParamSetPacker>(kParamSetName);
    m_paramSet->setEnabled(true);
    if (!m_paramSet->loadAndPublish()) {
        traceError("itsCPublicParamSetPacker is null or could not load ParamSet");
        return false;
    }
    return true;
}

std::string CEbyControl::getMachineFeet() const
{
    const PARI::CParameterRef feet =
        m_paramSet != nullptr ? m_paramSet->getParameter(kEmbroideryFeetId) : PARI::CParameterRef();
    if (feet.isNull()) {
        return {};
    }
    const PARI::CVariant* value = feet->getValue(PARI::kLayerDefault, false);
    return value != nullptr && value->isString() ? value->getString() : std::string();
}

bool CEbyControl::checkModuleConnection(SYMI::CTokenRef token)
{
    return runCheck(std::move(token));
}

bool CEbyControl::runCheck(SYMI::CTokenRef token)
{
    auto* executer = new CMDI::CCmdExecuter();
    if (!executer->load(kCheckScript)) {
        traceError("Embroidery is not possible: could not load script _check_module_connection.xml");
        // Never run: nothing of it is queued, it goes at once.
        delete executer;
        return false;
    }
    m_scripts->keep(*executer);
    m_waitingFor = EWaitingFor::kCheck;
    m_calibrateToken = std::move(token);
    executer->run(this, true);
    return true;
}

void CEbyControl::awaitModule()
{
    auto* executer = new CMDI::CCmdExecuter();
    if (!executer->load(kAwaitScript)) {
        traceError("An embroidery module attached later is not found: could not load script _await_module.xml");
        delete executer;
        return;
    }
    m_scripts->keep(*executer);
    m_waitingFor = EWaitingFor::kModule;
    executer->run(this, true);
}

void CEbyControl::onScriptFailed()
{
    const EWaitingFor ended = std::exchange(m_waitingFor, EWaitingFor::kNothing);
    if (ended == EWaitingFor::kModule) {
        traceError("An embroidery module attached later is not found: script _await_module.xml failed");
        return;
    }
    // The check fails on a machine without its embroidery module, a machine's
    // ordinary state: a warning, not an error.
    traceWarning("Embroidery is not possible: embroideryscripts.zip will not be loaded");
    m_checkFailed = true;
    m_calibrateToken.reset();
    awaitModule();
}

void CEbyControl::onScriptSuccessful()
{
    const EWaitingFor ended = std::exchange(m_waitingFor, EWaitingFor::kNothing);
    if (ended == EWaitingFor::kModule) {
        // Attached: the check, which publishes it, decides again; no step waits for it now. A check that cannot be
        // read now leaves the module awaited, so that a later attach tries again.
        if (!runCheck(SYMI::CTokenRef())) {
            awaitModule();
        }
        return;
    }
    if (m_checkFailed) {
        traceInfo("Embroidery module attached: embroideryscripts.zip is loaded");
    }
    CMDI::runAllScripts(kScriptArchive, *m_scripts);
    m_calibrateToken.reset();
}

void CEbyControl::endScripts()
{
    m_waitingFor = EWaitingFor::kNothing;
    // Deleting an executer cancels its script's commands.
    m_scripts = std::make_unique<CMDI::CCmdExecuterSet>();
    m_calibrateToken.reset();
}

void CEbyControl::onEnterRunMode(std::int32_t runMode, std::int32_t subMode)
{
    std::int32_t announcedRunMode = 0;
    std::int32_t announcedSubMode = 0;
    MACI::CMsgMACSystemModeChanged::getCurrentSystemMode(announcedRunMode, announcedSubMode);
    const bool serviceStitching =
        runMode == kRunModeService && (subMode == kSubModeUserEbyTestPattern || subMode == kSubModeUserEmbroidery);
    const bool embroideryStarts =
        runMode == kRunModeEmbroidery && subMode == kSubModeDefault && announcedRunMode != kRunModeEmbroidery;
    if (serviceStitching || embroideryStarts) {
        applyThreadTension();
    }
}

void CEbyControl::applyThreadTension()
{
    float tension = 0.0F;
    if (!readFloat(kThreadTensionId, tension)) {
        return;
    }
    float offset = 0.0F;
    if (readFloat(kThreadTensionOffsetId, offset)) {
        tension += offset;
    }
    offset = 0.0F;
    if (readFloat(kSrcThreadTensionOffsetId, offset)) {
        tension += offset;
    }
    sendMsgPARChangeParameter(kVxkThreadTensionId, tension);
}

}  // namespace EBY
