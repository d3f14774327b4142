#include "UICUtil/CUIVFMActionDelegator.h"

#include "UICUtil/CUIVFMActionDelegatorMapping.h"

#include "UICI/CUIConfirmationToken.h"
#include "VFM/CKeyCodeHandler.h"

#include <algorithm>

namespace UICUtil {

CUIVFMActionDelegator::CUIVFMActionDelegator(OMThread* thread) : IUIReactive(thread, "CUIVFMActionDelegator")
{
}

CUIVFMActionDelegator::~CUIVFMActionDelegator()
{
    stopDispatching();
    stopTimer();
    removeAll();
    m_handler.reset();
}

bool CUIVFMActionDelegator::isReady()
{
    if (m_handler == nullptr) {
        m_handler = std::make_unique<VFM::CKeyCodeHandler>(getThread());
    }
    return m_handler != nullptr;
}

bool CUIVFMActionDelegator::attachThread(OMThread* thread)
{
    if (!IUIReactive::attachThread(thread)) {
        return false;
    }
    if (m_handler == nullptr) {
        return false;
    }
    m_handler->bindToThread(thread);
    return m_handler->startBehavior();
}

void CUIVFMActionDelegator::initializeStep(UICI::CUIConfirmationToken* token)
{
    m_initialized = true;
    if (isAnyRepeating()) {
        onRepetitionStarted();
    }
    if (token != nullptr) {
        token->release();
    }
}

void CUIVFMActionDelegator::deinitializeStep(UICI::CUIConfirmationToken* token)
{
    m_initialized = false;
    stopTimer();
    removeAll();
    if (token != nullptr) {
        token->release();
    }
}

void CUIVFMActionDelegator::terminateThings()
{
    m_initialized = false;
    stopTimer();
    removeAll();
    m_handler.reset();
    IUIReactive::terminateThings();
}

void CUIVFMActionDelegator::addMapping(std::int32_t function, UICI::IUIAction* action)
{
    m_mappings.push_back(std::make_unique<CActionDelegator>(m_handler.get(), function, action));
}

void CUIVFMActionDelegator::addRepeatMapping(std::int32_t startFunction, std::int32_t stopFunction,
                                             std::uint32_t periodMs, UICI::IUIAction* action)
{
    m_mappings.push_back(
        std::make_unique<CActionDelegator>(m_handler.get(), startFunction, stopFunction, periodMs, action, this));
}

void CUIVFMActionDelegator::removeMapping(std::int32_t function)
{
    std::vector<std::unique_ptr<CActionDelegator>> removed;
    for (auto it = m_mappings.begin(); it != m_mappings.end();) {
        if ((*it)->startFunction() == function) {
            removed.push_back(std::move(*it));
            it = m_mappings.erase(it);
        } else {
            ++it;
        }
    }
}

void CUIVFMActionDelegator::setActive(bool active)
{
    for (const auto& mapping : m_mappings) {
        mapping->setActive(active);
    }
    for (const auto& [function, stack] : m_stacks) {
        if (CActionDelegator* top = stack->top()) {
            top->setActive(active);
        }
    }
}

UICI::IUIAction* CUIVFMActionDelegator::createActionPushAction(std::int32_t function, UICI::IUIAction* action)
{
    return new CActionPushAction(this, function, action);
}

UICI::IUIAction* CUIVFMActionDelegator::createActionPopAction(std::int32_t function)
{
    return new CActionPopAction(this, function);
}

void CUIVFMActionDelegator::pushAction(std::int32_t function, UICI::IUIAction* action)
{
    std::unique_ptr<CActionDelegatorStack>& stack = m_stacks[function];
    if (stack == nullptr) {
        stack = std::make_unique<CActionDelegatorStack>(function, m_handler.get());
    }
    stack->push(action);
}

void CUIVFMActionDelegator::popAction(std::int32_t function)
{
    const auto found = m_stacks.find(function);
    if (found != m_stacks.end()) {
        found->second->pop();
    }
}

void CUIVFMActionDelegator::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    // An action may add or remove mappings: walk by position, re-checking the size.
    for (std::size_t i = 0; i < m_mappings.size(); ++i) {
        m_mappings[i]->onTimerTick(kTimerPeriodMs);
    }
    if (!isAnyRepeating()) {
        stopTimer();
    }
}

void CUIVFMActionDelegator::onRepetitionStarted()
{
    if (m_initialized && !isTimerRunning()) {
        startTimerPeriodic(kTimerPeriodMs);
    }
}

bool CUIVFMActionDelegator::isAnyRepeating() const
{
    for (const auto& mapping : m_mappings) {
        if (mapping->countdown() != 0) {
            return true;
        }
    }
    return false;
}

std::size_t CUIVFMActionDelegator::stackDepth(std::int32_t function) const
{
    const auto found = m_stacks.find(function);
    return found != m_stacks.end() ? found->second->size() : 0;
}

void CUIVFMActionDelegator::removeAll()
{
    // Moved out first: a mapping's action released here may reach back.
    std::vector<std::unique_ptr<CActionDelegator>> mappings = std::move(m_mappings);
    m_mappings.clear();
    mappings.clear();
    std::map<std::int32_t, std::unique_ptr<CActionDelegatorStack>> stacks = std::move(m_stacks);
    m_stacks.clear();
    stacks.clear();
}

}  // namespace UICUtil
