// The mappings of a machine-function delegator: one mapping with its adapters on the key-code handler, and the stack of mappings one function was given by shown screen elements.
#pragma once

#include "UICUtil/CUIVFMActionDelegator.h"

#include "VFM/IVirtualFunctionCB.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace UICUtil {

// A plain mapping runs its action when its function fires; a repeating one
// (period above 0) also counts down on every timer tick while active. The
// action is retained for the mapping's life.
class CUIVFMActionDelegator::CActionDelegator {
public:
    CActionDelegator(VFM::CKeyCodeHandler* handler, std::int32_t function, UICI::IUIAction* action);
    // A repeating one tells `owner` when it begins counting down.
    CActionDelegator(VFM::CKeyCodeHandler* handler, std::int32_t startFunction, std::int32_t stopFunction,
                     std::uint32_t periodMs, UICI::IUIAction* action, CUIVFMActionDelegator* owner);
    ~CActionDelegator();

    CActionDelegator(const CActionDelegator&) = delete;
    CActionDelegator& operator=(const CActionDelegator&) = delete;

    // One of the watched functions fired.
    void onVirtualFunction(std::int32_t function);
    // One tick of the delegator's timer (`tickMs` long).
    void onTimerTick(std::uint32_t tickMs);

    void setActive(bool active) { m_active = active; }
    bool isActive() const { return m_active; }
    std::int32_t startFunction() const { return m_startFunction; }
    std::int32_t stopFunction() const { return m_stopFunction; }
    std::uint32_t period() const { return m_period; }
    std::uint32_t countdown() const { return m_countdown; }

private:
    void runAction();

    bool m_active{true};
    std::uint32_t m_period{0};
    std::uint32_t m_countdown{0};
    std::int32_t m_startFunction{0};
    std::int32_t m_stopFunction{0};
    std::vector<std::unique_ptr<CVirtualFunctionAdapter>> m_adapters;
    UICI::IUIAction* m_action{nullptr};
    CUIVFMActionDelegator* m_owner{nullptr};
};

// Watches one function for its mapping: registered with the key-code handler
// from construction to destruction (unregistered when the map has no entry
// for the function).
class CUIVFMActionDelegator::CVirtualFunctionAdapter : public VFM::IVirtualFunctionCB {
public:
    CVirtualFunctionAdapter(VFM::CKeyCodeHandler* handler, std::int32_t function, CActionDelegator* mapping);
    ~CVirtualFunctionAdapter() override;

    CVirtualFunctionAdapter(const CVirtualFunctionAdapter&) = delete;
    CVirtualFunctionAdapter& operator=(const CVirtualFunctionAdapter&) = delete;

    // Passes the function on unless the machine is locked (only function 41 then).
    void onVirtualFunction() override;

    std::int32_t function() const { return m_function; }

private:
    std::int32_t m_function;
    CActionDelegator* m_mapping;
    VFM::CKeyCodeHandler* m_handler;
};

// Last in, first out; only the top mapping is active.
class CUIVFMActionDelegator::CActionDelegatorStack {
public:
    CActionDelegatorStack(std::int32_t function, VFM::CKeyCodeHandler* handler);
    ~CActionDelegatorStack();

    CActionDelegatorStack(const CActionDelegatorStack&) = delete;
    CActionDelegatorStack& operator=(const CActionDelegatorStack&) = delete;

    // The top goes inactive under a new, active plain mapping.
    void push(UICI::IUIAction* action);
    // Destroys the top and activates the one below; nothing when empty.
    void pop();
    // Null when empty.
    CActionDelegator* top() const { return m_items.empty() ? nullptr : m_items.back().get(); }
    std::size_t size() const { return m_items.size(); }

private:
    std::int32_t m_function;
    VFM::CKeyCodeHandler* m_handler;
    std::vector<std::unique_ptr<CActionDelegator>> m_items;
};

// Pushes a mapping of its function when run (a shown screen element takes the function over).
class CUIVFMActionDelegator::CActionPushAction : public UICI::IUIAction {
public:
    CActionPushAction(CUIVFMActionDelegator* delegator, std::int32_t function, UICI::IUIAction* action);
    ~CActionPushAction() override;

    void run(float context) override;

private:
    CUIVFMActionDelegator* m_delegator;
    std::int32_t m_function;
    UICI::IUIAction* m_action{nullptr};
};

// Pops the mapping of its function when run (the element is hidden again).
class CUIVFMActionDelegator::CActionPopAction : public UICI::IUIAction {
public:
    CActionPopAction(CUIVFMActionDelegator* delegator, std::int32_t function);

    void run(float context) override;

private:
    CUIVFMActionDelegator* m_delegator;
    std::int32_t m_function;
};

}  // namespace UICUtil
