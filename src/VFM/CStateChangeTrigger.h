// The virtual-function callbacks of a state observer: one tells its entry "enter", the other "exit".
#pragma once

#include "VFM/IVirtualFunctionCB.h"

#include <cstdint>

namespace VFM {

class CStateObserverEntry;

class CStateChangeTrigger : public IVirtualFunctionCB {
public:
    CStateChangeTrigger(CStateObserverEntry& entry, std::int32_t functionNumber)
        : m_entry(entry), m_functionNumber(functionNumber)
    {
    }

    CStateObserverEntry& getEntry() const { return m_entry; }
    std::int32_t getFunctionNumber() const { return m_functionNumber; }

protected:
    CStateObserverEntry& m_entry;
    std::int32_t m_functionNumber{0};
};

// Tells the entry's `onStateEnter` with its function number.
class CStateEnterTrigger : public CStateChangeTrigger {
public:
    using CStateChangeTrigger::CStateChangeTrigger;
    void onVirtualFunction() override;
};

// Tells the entry's `onStateExit` with its function number.
class CStateExitTrigger : public CStateChangeTrigger {
public:
    using CStateChangeTrigger::CStateChangeTrigger;
    void onVirtualFunction() override;
};

}  // namespace VFM
