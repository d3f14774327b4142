#include "UICUtil/CUIVFMActionDelegatorMapping.h"

#include "MACI/CMsgMACSystemModeChanged.h"
#include "TCSI/Assert.h"
#include "UIF/IUIFReferenceCounted.h"
#include "VFM/CKeyCodeHandler.h"

namespace UICUtil {

namespace {

constexpr const char* kCUIVFMActionDelegatorMappingSource = "CUIVFMActionDelegator";
constexpr std::int32_t kLineMappingNoHandler = 41;
constexpr std::int32_t kLineMappingNoAction = 42;
constexpr std::int32_t kLineAdapterNoHandler = 94;
constexpr std::int32_t kLineAdapterNoMapping = 95;
constexpr std::int32_t kLineRepeatNoHandler = 114;
constexpr std::int32_t kLineRepeatNoAction = 115;
constexpr std::int32_t kLineRepeatNoPeriod = 116;
constexpr std::int32_t kLineNotStartFunction = 200;
constexpr std::int32_t kLinePlainNotStartFunction = 216;
constexpr std::int32_t kLineStackNoHandler = 239;
constexpr std::int32_t kLinePushNoDelegator = 321;
constexpr std::int32_t kLinePushNoAction = 322;
constexpr std::int32_t kLinePopNoDelegator = 385;

}  // namespace

CUIVFMActionDelegator::CActionDelegator::CActionDelegator(VFM::CKeyCodeHandler* handler, std::int32_t function,
                                                          UICI::IUIAction* action)
    : m_startFunction(function)
{
    VXK_CHECK(handler != nullptr, kCUIVFMActionDelegatorMappingSource, kLineMappingNoHandler);
    VXK_CHECK(action != nullptr, kCUIVFMActionDelegatorMappingSource, kLineMappingNoAction);
    UIF::replaceHeld(m_action, action);
    m_adapters.push_back(std::make_unique<CVirtualFunctionAdapter>(handler, function, this));
}

CUIVFMActionDelegator::CActionDelegator::CActionDelegator(VFM::CKeyCodeHandler* handler, std::int32_t startFunction,
                                                          std::int32_t stopFunction, std::uint32_t periodMs,
                                                          UICI::IUIAction* action, CUIVFMActionDelegator* owner)
    : m_period(periodMs), m_startFunction(startFunction), m_stopFunction(stopFunction), m_owner(owner)
{
    VXK_CHECK(handler != nullptr, kCUIVFMActionDelegatorMappingSource, kLineRepeatNoHandler);
    VXK_CHECK(action != nullptr, kCUIVFMActionDelegatorMappingSource, kLineRepeatNoAction);
    VXK_CHECK(periodMs != 0, kCUIVFMActionDelegatorMappingSource, kLineRepeatNoPeriod);
    UIF::replaceHeld(m_action, action);
    m_adapters.push_back(std::make_unique<CVirtualFunctionAdapter>(handler, startFunction, this));
    m_adapters.push_back(std::make_unique<CVirtualFunctionAdapter>(handler, stopFunction, this));
}

CUIVFMActionDelegator::CActionDelegator::~CActionDelegator()
{
    // The adapters leave the key-code handler before the action goes.
    m_adapters.clear();
    UIF::replaceHeld(m_action, static_cast<UICI::IUIAction*>(nullptr));
}

void CUIVFMActionDelegator::CActionDelegator::onVirtualFunction(std::int32_t function)
{
    if (m_period != 0) {
        // The stop function ends a repetition even while the area is left.
        if (function == m_stopFunction) {
            m_countdown = 0;
            return;
        }
        if (!m_active) {
            return;
        }
        if (!VXK_CHECK(function == m_startFunction, kCUIVFMActionDelegatorMappingSource, kLineNotStartFunction)) {
            return;
        }
        // A second start without a stop comes from the keys (a host can
        // fire a function by message): the repetition starts over.
        m_countdown = m_period + kTimerPeriodMs;
        if (m_owner != nullptr) {
            m_owner->onRepetitionStarted();
        }
        runAction();
        return;
    }
    if (!m_active) {
        return;
    }
    if (VXK_CHECK(function == m_startFunction, kCUIVFMActionDelegatorMappingSource, kLinePlainNotStartFunction)) {
        runAction();
    }
}

void CUIVFMActionDelegator::CActionDelegator::onTimerTick(std::uint32_t tickMs)
{
    if (!m_active || m_period == 0 || m_countdown == 0) {
        return;
    }
    if (m_countdown > tickMs) {
        m_countdown -= tickMs;
        return;
    }
    m_countdown = m_period;
    runAction();
}

void CUIVFMActionDelegator::CActionDelegator::runAction()
{
    // The action may end this mapping (a mode change, a pop): it is held
    // for the run, and nothing of the mapping is touched afterwards.
    UICI::IUIAction* const action = m_action;
    if (action == nullptr) {
        return;
    }
    action->retain();
    action->run(0.0f);
    action->release();
}

CUIVFMActionDelegator::CVirtualFunctionAdapter::CVirtualFunctionAdapter(VFM::CKeyCodeHandler* handler,
                                                                        std::int32_t function,
                                                                        CActionDelegator* mapping)
    : m_function(function), m_mapping(mapping), m_handler(handler)
{
    VXK_CHECK(handler != nullptr, kCUIVFMActionDelegatorMappingSource, kLineAdapterNoHandler);
    VXK_CHECK(mapping != nullptr, kCUIVFMActionDelegatorMappingSource, kLineAdapterNoMapping);
    if (m_handler != nullptr) {
        m_handler->registerVirtualFunctionCB(m_function, this);
    }
}

CUIVFMActionDelegator::CVirtualFunctionAdapter::~CVirtualFunctionAdapter()
{
    if (m_handler != nullptr && getIndex() != 0) {
        m_handler->unregisterVirtualFunctionCB(this);
    }
}

void CUIVFMActionDelegator::CVirtualFunctionAdapter::onVirtualFunction()
{
    std::int32_t runMode = 0;
    std::int32_t subMode = 0;
    MACI::CMsgMACSystemModeChanged::getCurrentSystemMode(runMode, subMode);
    if (subMode == kSubModeMachineLocked && m_function != kFunctionWhileLocked) {
        return;
    }
    if (m_mapping != nullptr) {
        m_mapping->onVirtualFunction(m_function);
    }
}

CUIVFMActionDelegator::CActionDelegatorStack::CActionDelegatorStack(std::int32_t function,
                                                                    VFM::CKeyCodeHandler* handler)
    : m_function(function), m_handler(handler)
{
    VXK_CHECK(handler != nullptr, kCUIVFMActionDelegatorMappingSource, kLineStackNoHandler);
}

CUIVFMActionDelegator::CActionDelegatorStack::~CActionDelegatorStack()
{
    while (!m_items.empty()) {
        m_items.pop_back();
    }
}

void CUIVFMActionDelegator::CActionDelegatorStack::push(UICI::IUIAction* action)
{
    if (!m_items.empty()) {
        m_items.back()->setActive(false);
    }
    m_items.push_back(std::make_unique<CActionDelegator>(m_handler, m_function, action));
}

void CUIVFMActionDelegator::CActionDelegatorStack::pop()
{
    if (m_items.empty()) {
        return;
    }
    m_items.pop_back();
    if (!m_items.empty()) {
        m_items.back()->setActive(true);
    }
}

CUIVFMActionDelegator::CActionPushAction::CActionPushAction(CUIVFMActionDelegator* delegator, std::int32_t function,
                                                            UICI::IUIAction* action)
    : m_delegator(delegator), m_function(function)
{
    VXK_CHECK(delegator != nullptr, kCUIVFMActionDelegatorMappingSource, kLinePushNoDelegator);
    VXK_CHECK(action != nullptr, kCUIVFMActionDelegatorMappingSource, kLinePushNoAction);
    UIF::replaceHeld(m_action, action);
}

CUIVFMActionDelegator::CActionPushAction::~CActionPushAction()
{
    UIF::replaceHeld(m_action, static_cast<UICI::IUIAction*>(nullptr));
}

void CUIVFMActionDelegator::CActionPushAction::run(float /*context*/)
{
    if (m_delegator != nullptr && m_action != nullptr) {
        m_delegator->pushAction(m_function, m_action);
    }
}

CUIVFMActionDelegator::CActionPopAction::CActionPopAction(CUIVFMActionDelegator* delegator, std::int32_t function)
    : m_delegator(delegator), m_function(function)
{
    VXK_CHECK(delegator != nullptr, kCUIVFMActionDelegatorMappingSource, kLinePopNoDelegator);
}

void CUIVFMActionDelegator::CActionPopAction::run(float /*context*/)
{
    if (m_delegator != nullptr) {
        m_delegator->popAction(m_function);
    }
}

}  // namespace UICUtil
