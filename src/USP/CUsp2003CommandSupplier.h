// The command supply of one processor: pulls the next sew command from the current generator at each stitch and hands it out dual-layered; inserts securing and tie-up stitches on request.
#pragma once

#include "USP/IUspCommandSupplier.h"
#include "USP/RcCommandPtr.h"
#include "USP/SwcCommandGenerators.h"
#include "USPModel/ElementRefs.h"

#include <cstdint>
#include <memory>

namespace USPI {
class IUniversalSewingProcessorUserCB;
}

namespace USP {

class CElementTreePacker;
class CProcessor;
class CUniversalSewingProcessorCB;
class CUsp2003StitchManager;
class IElementTreeEditor;

// One per composition root, on the thread of the facade's caller. The
// current generator is never null after construction; every switch
// deactivates the generator being left. The generators' callbacks are relayed to the
// user callback while one is registered.
class CUsp2003CommandSupplier : public CSwcCoordDistributorCB, public IUspCommandSupplier {
public:
    // The packer and the editor are the manager's; the supplier uses neither.
    CUsp2003CommandSupplier(CUniversalSewingProcessorCB& userCallbackHolder, CUsp2003StitchManager& stitchManager,
                            CProcessor& processor, CElementTreePacker& packer, IElementTreeEditor& editor);
    ~CUsp2003CommandSupplier() override;
    CUsp2003CommandSupplier(const CUsp2003CommandSupplier&) = delete;
    CUsp2003CommandSupplier& operator=(const CUsp2003CommandSupplier&) = delete;

    // ---- CSwcCoordDistributorCB: relayed to the user callback; 0 without one ----
    std::int32_t onCommandListFinished() override;
    void onBackSteppingStarted() override;
    std::int32_t onRegularSewingStarted() override;
    void resetParameter(std::int32_t parameterId, double value) override;
    // Each parameter of the set, one at a time.
    void publishParameters(const PARI::IParameterSet& parameters) override;

    // ---- IUspCommandSupplier ----
    bool finishEditingAtCurrentPosition() override;
    bool finishTieUpStitches(double& first, double& second) override;
    void refreshCommandList() override;
    // Null for a null last command, without a generator, or when the
    // generator has no command; the last two commands handed out are kept.
    // The regular generator's history is prepared first when it is empty.
    USPI::RcUspDualLayeredCommandPtr getNextUspDualLayeredCommand(
        const USPI::RcUspDualLayeredCommandPtr& lastCommand) override;
    // The previous and the last command recomputed by the generator; where
    // it gave none, copies of the two handed out last.
    bool getUpdatedDualLayeredCommands(USPI::RcUspDualLayeredCommandPtr& previous,
                                       USPI::RcUspDualLayeredCommandPtr& last, std::int32_t position,
                                       const USPI::RcUspDualLayeredCommandPtr& lastCommand, std::int32_t a,
                                       std::int32_t b) override;
    void setBackStepping(std::int32_t paramId) override;
    // Values 1 to 4 choose a tie-up combination, none or 0 an empty list;
    // any other value does nothing.
    void selectTieUpStitches(const PARI::CParameterRef& parameter) override;
    bool isCommandListAtEnd() override;
    bool hasBackSteppingSteps() override;
    void restartCommandList(std::int32_t patternIndex, bool prepare) override;
    bool prepareCommandListAtCurrentPosition() override;
    // 578 on demand, 620 on foot control backwards, when the parameter has a
    // value; true when one of them ran.
    bool handleSecuringRequest(const USPI::RcUspDualLayeredCommandPtr& lastCommand,
                               const USPI::RcUspDualLayeredCommandPtr& startCommand,
                               const PARI::CParameterRef& parameter) override;
    void noOperation(std::int32_t /*a*/, std::int32_t /*b*/, std::int32_t /*c*/) override {}
    void insertSecuringStitchesOnTc(const USPI::RcUspDualLayeredCommandPtr& lastCommand) override;
    bool startTieUpStitches(std::int32_t ignored, const USPI::RcUspDualLayeredCommandPtr& lastCommand) override;
    void setBackSteppingHistorySize(std::int32_t size) override;
    bool setStartCommand(const USPI::RcUspDualLayeredCommandPtr& command) override;
    void addAccumulatedLength(float length, std::int32_t pattern, std::int32_t segment) override;
    bool restoreRememberedGenerator() override;
    void selectRegularGenerator(bool remember) override;
    void selectAddOnGenerator() override;
    bool selectTieUpGenerator(const USPI::RcUspDualLayeredCommandPtr& lastCommand) override;

    virtual void insertSecuringStitchesOnDemand(const USPI::RcUspDualLayeredCommandPtr& lastCommand,
                                                const USPI::RcUspDualLayeredCommandPtr& startCommand,
                                                const PARI::CParameterRef& parameter);
    virtual void insertSecuringStitchesOnFootControlBackwards(const USPI::RcUspDualLayeredCommandPtr& lastCommand,
                                                              const USPI::RcUspDualLayeredCommandPtr& startCommand,
                                                              const PARI::CParameterRef& parameter);

    // A sew command as a dual-layered one; null for null.
    static USPI::RcUspDualLayeredCommandPtr makeDualLayeredCommand(const RcCommandPtr& command);
    // A dual-layered command as a sew command within -4.5 to 4.5; `fetch`
    // keeps the move type, the break and the fade, otherwise it sews.
    static RcCommandPtr makeSewCommand(const USPI::RcUspDualLayeredCommandPtr& command, bool fetch);

    ISwcCommandGenerator* getCurrentGenerator() const { return myCurrentGenerator; }
    // A generator of the caller's made current (the one left is
    // deactivated); the caller keeps it alive while it is current.
    void useGenerator(ISwcCommandGenerator* generator) { makeCurrent(generator); }
    CSwcCommandSupplier& getRegularSupplier() { return *myRegularSupplier; }
    CSwcCommandSupplierAddOnStitches& getAddOnStitches() { return *myAddOnStitches; }
    CSwcCommandSupplierTieUpStitches& getTieUpStitches() { return *myTieUpStitches; }

private:
    enum class ESecuringRequest { eOnDemand, eOnFootControlBackwards, eOnTc };

    USPI::IUniversalSewingProcessorUserCB* getUserCallback() const;
    void publishInsertSecuringOnTc(bool value);
    void makeCurrent(ISwcCommandGenerator* generator);
    void insertSecuringStitches(ESecuringRequest request, const USPI::RcUspDualLayeredCommandPtr& lastCommand,
                                const USPI::RcUspDualLayeredCommandPtr& startCommand);
    // The combination compiled into `commands`; error 55 and an empty list
    // when it cannot be used for securing.
    bool compileToDualLayeredCommands(const CElementRef& combination, CCommandList& commands);

    USPI::RcUspDualLayeredCommandPtr myLastCommand;
    USPI::RcUspDualLayeredCommandPtr myPreviousCommand;
    ISwcCommandGenerator* myRememberedGenerator{nullptr};
    // The regular generator's last answer was no command.
    bool myAtListEnd{false};
    std::unique_ptr<CSwcCommandSupplier> myRegularSupplier;
    std::unique_ptr<CSwcCommandSupplierAddOnStitches> myAddOnStitches;
    std::unique_ptr<CSwcCommandSupplierTieUpStitches> myTieUpStitches;
    CUniversalSewingProcessorCB& myUserCallbackHolder;
    CUsp2003StitchManager& myStitchManager;
    CProcessor& myProcessor;
    ISwcCommandGenerator* myCurrentGenerator{nullptr};
};

}  // namespace USP
