// The callback through which the processor calls its user (the sewing controller), on the user's thread inside the facade call.
#pragma once

#include "PARI/CParameter.h"

#include <cstdint>

namespace PARI {
class IParameterSet;
}

namespace SWCI {
class CSewCombinationStitches;
}

namespace USPI {

// The processor calls these only while a callback is registered. Queries
// answer what the machine has; a user without the feature answers false.
class IUniversalSewingProcessorUserCB {
public:
    virtual ~IUniversalSewingProcessorUserCB() = default;
    virtual void notifyReserved(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) = 0;
    // Parameters of the loaded combination became observable.
    virtual bool notifyOperationsRegistry(PARI::IParameterSet& parameters) = 0;
    virtual bool resetSewingWorker() = 0;
    virtual void clearCombination() = 0;
    virtual void combinationActivated() = 0;
    virtual void forceNotification() = 0;
    // The stitches of the loaded combination, a new picture the caller holds
    // by reference (`CSewCombinationStitchesRef`), or null.
    virtual SWCI::CSewCombinationStitches* getStitchSnapshot(bool forExport) = 0;
    virtual bool getDragAndDropRegularSize(std::int32_t& micrometres) = 0;
    virtual bool getElongationProcessDelayTime(std::int32_t& milliseconds) = 0;
    virtual bool isElementTreeProcessorEnabled() = 0;
    virtual bool hasFabricFeedX() = 0;
    virtual bool hasNeedleBarClutch() = 0;
    virtual bool initCombination() = 0;
    virtual std::int32_t relayDistributorRequest1() = 0;
    virtual std::int32_t relayDistributorRequest2() = 0;
    virtual std::int32_t relayDistributorRequest3() = 0;
    virtual void prepareForNewCombination() = 0;
    virtual void startEditing() = 0;
    virtual void quitEditing() = 0;
    // Parameters of the loaded combination stopped being observable.
    virtual bool parameterChanged(PARI::IParameterSet& parameters) = 0;
    virtual void activationSucceeded() = 0;
    virtual void selectElement(std::int32_t index) = 0;
    virtual void selectPattern(std::int32_t patternIndex, bool inserted) = 0;
    virtual void activationFailed() = 0;
    virtual void restartCombination() = 0;
    virtual void restartPattern() = 0;
    virtual void requestParameterChange(std::int32_t paramId, double value) = 0;
    virtual void publishParameter(const PARI::CParameterRef& parameter) = 0;
    virtual void updateStitchSnapshot(std::int32_t index, double scale) = 0;
    virtual void notifyCombinationStarter() = 0;
    virtual void requestMaxDifferenceRecalculation(std::int32_t flags) = 0;
};

}  // namespace USPI
