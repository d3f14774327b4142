// The machine controller's part as mode master: the system manager reports through it.
#pragma once

#include "SYMI/IChangeRunModeCB.h"

#include <cstdint>

namespace MAC {

class CModeController;
class CStartupModeInvestigator;

// Constructing it makes it the mode controller's mode-master callback;
// destroying it clears that link. Both reports only post events.
class CChangeRunModeCB : public SYMI::IChangeRunModeCB {
public:
    // Asserts on a null controller.
    explicit CChangeRunModeCB(CModeController* controller);
    ~CChangeRunModeCB() override;

    CChangeRunModeCB(const CChangeRunModeCB&) = delete;
    CChangeRunModeCB& operator=(const CChangeRunModeCB&) = delete;

    // The mode controller never asks for a change while one is in progress.
    void onChangeRunModeRefused() override;
    // Initialisation is done: the start-up mode investigation begins.
    void onSystemReady() override;
    // Every subsystem entered the requested run mode.
    void onRunModeSet(std::int32_t runMode, std::int32_t subMode) override;

    // Null once the investigation is over.
    void setInvestigator(CStartupModeInvestigator* investigator) { m_investigator = investigator; }

private:
    CModeController* m_controller{nullptr};
    CStartupModeInvestigator* m_investigator{nullptr};
};

}  // namespace MAC
