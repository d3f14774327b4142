// The processor's user callback of the sewing controller: each call of the processor reaches one operation of the controller's facade.
#pragma once

#include "USPI/IUniversalSewingProcessorUserCB.h"

#include <cstdint>

namespace SWC {

class ISewingController;

// Keeps one controller for its whole life and adds no locking, so a callback runs on whatever
// thread the processor calls from.
class CSewingControllerCB : public USPI::IUniversalSewingProcessorUserCB {
public:
    // A null controller is an assertion.
    explicit CSewingControllerCB(ISewingController* controller);

    // Takes the four arguments and does nothing.
    void notifyReserved(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) override;
    bool notifyOperationsRegistry(PARI::IParameterSet& parameters) override;
    bool resetSewingWorker() override;
    // Disables the start at the controller; combinationActivated enables it again.
    void clearCombination() override;
    void combinationActivated() override;
    void forceNotification() override;
    SWCI::CSewCombinationStitches* getStitchSnapshot(bool forExport) override;
    // The size comes back through the reference, which is handed on as it is; the bool is the
    // controller's own answer.
    bool getDragAndDropRegularSize(std::int32_t& micrometres) override;
    bool getElongationProcessDelayTime(std::int32_t& milliseconds) override;
    bool isElementTreeProcessorEnabled() override;
    bool hasFabricFeedX() override;
    bool hasNeedleBarClutch() override;
    bool initCombination() override;
    std::int32_t relayDistributorRequest1() override;
    std::int32_t relayDistributorRequest2() override;
    std::int32_t relayDistributorRequest3() override;
    void prepareForNewCombination() override;
    void startEditing() override;
    void quitEditing() override;
    bool parameterChanged(PARI::IParameterSet& parameters) override;
    void activationSucceeded() override;
    void selectElement(std::int32_t index) override;
    void selectPattern(std::int32_t patternIndex, bool inserted) override;
    void activationFailed() override;
    void restartCombination() override;
    void restartPattern() override;
    // Wraps id and value in a new parameter for each call and returns nothing, so the caller
    // learns no outcome here.
    void requestParameterChange(std::int32_t paramId, double value) override;
    void publishParameter(const PARI::CParameterRef& parameter) override;
    void updateStitchSnapshot(std::int32_t index, double scale) override;
    void notifyCombinationStarter() override;
    void requestMaxDifferenceRecalculation(std::int32_t flags) override;
    // Virtual without the override mark, so the compiler doesn't check this pair against the base
    // interface.
    virtual void disableNotification();
    virtual void enableNotification();

private:
    // Not owned: set once by the constructor and never deleted here, so the controller has to
    // outlive this object.
    ISewingController* m_controller;
};

}  // namespace SWC
