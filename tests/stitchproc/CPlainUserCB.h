// A processor user callback that answers as a machine without sideways fabric feed or needle-bar clutch, for the processor's registration tests.
#pragma once

#include "USPI/IUniversalSewingProcessorUserCB.h"

#include <cstdint>

namespace testsupport {

// A combination may always be initialised; every other query answers false
// or null and every notification is taken without effect.
class CPlainUserCB : public USPI::IUniversalSewingProcessorUserCB {
public:
    void notifyReserved(std::int32_t /*a*/, std::int32_t /*b*/, std::int32_t /*c*/, std::int32_t /*d*/) override {}
    bool notifyOperationsRegistry(PARI::IParameterSet& /*parameters*/) override { return false; }
    bool resetSewingWorker() override { return false; }
    void clearCombination() override {}
    void combinationActivated() override {}
    void forceNotification() override {}
    SWCI::CSewCombinationStitches* getStitchSnapshot(bool /*forExport*/) override { return nullptr; }
    bool getDragAndDropRegularSize(std::int32_t& /*micrometres*/) override { return false; }
    bool getElongationProcessDelayTime(std::int32_t& /*milliseconds*/) override { return false; }
    bool isElementTreeProcessorEnabled() override { return false; }
    bool hasFabricFeedX() override { return false; }
    bool hasNeedleBarClutch() override { return false; }
    bool initCombination() override { return true; }
    std::int32_t relayDistributorRequest1() override { return 0; }
    std::int32_t relayDistributorRequest2() override { return 0; }
    std::int32_t relayDistributorRequest3() override { return 0; }
    void prepareForNewCombination() override {}
    void startEditing() override {}
    void quitEditing() override {}
    bool parameterChanged(PARI::IParameterSet& /*parameters*/) override { return false; }
    void activationSucceeded() override {}
    void selectElement(std::int32_t /*index*/) override {}
    void selectPattern(std::int32_t /*patternIndex*/, bool /*inserted*/) override {}
    void activationFailed() override {}
    void restartCombination() override {}
    void restartPattern() override {}
    void requestParameterChange(std::int32_t /*paramId*/, double /*value*/) override {}
    void publishParameter(const PARI::CParameterRef& /*parameter*/) override {}
    void updateStitchSnapshot(std::int32_t /*index*/, double /*scale*/) override {}
    void notifyCombinationStarter() override {}
    void requestMaxDifferenceRecalculation(std::int32_t /*flags*/) override {}
};

}  // namespace testsupport
