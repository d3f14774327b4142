// One state observer on one key-code handler: passes enter and exit on strictly alternately, starting with enter.
#pragma once

#include "VFM/IStateObserver.h"

#include <cstdint>
#include <vector>

namespace VFM {

class CStateObserverEntry : public IStateObserver {
public:
    explicit CStateObserverEntry(IStateObserver& observer) : m_observer(observer) {}

    // Told only when not entered yet.
    void onStateEnter(std::int32_t functionNumber) override;
    // Told only when entered.
    void onStateExit(std::int32_t functionNumber) override;

    bool isEntered() const { return m_entered; }
    // The numbers triggers were made for.
    std::vector<std::int32_t>& getEnterFunctions() { return m_enterFunctions; }
    std::vector<std::int32_t>& getExitFunctions() { return m_exitFunctions; }

private:
    IStateObserver& m_observer;
    bool m_entered{false};
    std::vector<std::int32_t> m_enterFunctions;
    std::vector<std::int32_t> m_exitFunctions;
};

}  // namespace VFM
