// The parts of one processor that its composition root builds, as far as they are built: the rest stand in with the arguments they will be made with and neutral answers.
#pragma once

#include "USP/CControlLinkObservers.h"
#include "USPModel/CElementDefaultFactory.h"
#include "USPModel/CElementFactory.h"
#include "USPModel/CMachineDefaultFactory.h"
#include "USPModel/COperandFactory.h"
#include "USPI/IUspDualLayeredCommand.h"

#include "PARI/CParamIdKeySet.h"
#include "PARI/CParameter.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace USP {

class CMsgUSPCombination;
class CUniversalSewingProcessorCB;
class IErrorManager;
class IUspManager;

// The processor front's operations the facade passes on.
class IUspProcessor {
public:
    virtual PARI::CParameterRef getParameter(std::int32_t paramId) = 0;
    virtual PARI::CParameterRef getControlInputParameterAt(std::int32_t paramId, std::int32_t pattern,
                                                           std::int32_t segment, std::int32_t action) = 0;
    virtual PARI::CParameterRef getStateOutputPropertyParameter(std::int32_t paramId) = 0;
    virtual PARI::CParameterRef getStateOutputParameterAt(std::int32_t paramId, std::int32_t pattern,
                                                          std::int32_t segment, std::int32_t action) = 0;
    virtual bool findSectionStart(std::int32_t& index) = 0;
    virtual bool findSectionEnd(std::int32_t& index) = 0;
    virtual void getLastPatternIndex(std::int32_t& index) = 0;
    virtual bool setControlLinkRange(const PARI::CParameterRef& parameter, bool notifyObservers, bool notifyElements,
                                     bool forced) = 0;
    virtual bool setControlLinkRangeAt(const PARI::CParameterRef& parameter, std::int32_t pattern, std::int32_t segment,
                                       std::int32_t action, bool notifyObservers, bool notifyElements, bool forced) = 0;
    virtual bool setControlLinkValue(const PARI::CParameterRef& parameter, bool notifyObservers, bool notifyElements,
                                     bool forced, std::int32_t layer) = 0;
    virtual bool setControlLinkValueAt(const PARI::CParameterRef& parameter, std::int32_t pattern, std::int32_t segment,
                                       std::int32_t action, bool notifyObservers, bool notifyElements, bool forced,
                                       std::int32_t layer) = 0;
    virtual void prepareLinks(bool privateProcessor) = 0;
    virtual CControlLinkObservers& getControlLinkObservers() = 0;

public:
    virtual ~IUspProcessor() = default;
};

// The stitch manager's view for the facade.
class IUspStitchManager {
public:
    virtual bool isCombinationEmpty() = 0;

public:
    virtual ~IUspStitchManager() = default;
};

// The command supply.
class IUspCommandSupplier {
public:
    // The next command after `lastCommand`; null when the supply has none.
    virtual USPI::RcUspDualLayeredCommandPtr getNextUspDualLayeredCommand(
        const USPI::RcUspDualLayeredCommandPtr& lastCommand) = 0;

public:
    virtual ~IUspCommandSupplier() = default;
};

// The processor core.
class IProcessor {
public:
    virtual ~IProcessor() = default;
};

class CEditCommandFactory {
public:
    explicit CEditCommandFactory(IUspManager& manager) : myManager(manager) {}

private:
    IUspManager& myManager;
};

// The machine-level control links and their observers. Until the processor
// holds a combination every lookup goes to the machine maps alone.
class CProcessor : public IProcessor {
public:
    using LinkMap = std::map<std::int32_t, COperandRef>;

    CProcessor(IErrorManager& errorManager, CMachineDefaultFactory& machineDefaults)
        : myErrorManager(errorManager), myMachineDefaultFactory(machineDefaults)
    {
    }
    void setUserCallbackHolder(CUniversalSewingProcessorCB* holder) { myUserCallbackHolder = holder; }
    CUniversalSewingProcessorCB* getUserCallbackHolder() const { return myUserCallbackHolder; }

    // Leaves every old link scope, rebuilds both maps from the machine
    // defaults (adding the sewable range and the snapshot mode where the
    // defaults lack them) and enters every new scope. Afterwards the
    // processor is neither initialised nor processed.
    void prepareLinks(bool observeTemporaryBreaks);
    bool isLinksPrepared() const { return myLinksPrepared; }
    bool isInitialized() const { return myIsInitialized; }
    bool isProcessed() const { return myIsProcessed; }
    bool isTemporaryBreakObserved() const { return myTemporaryBreaksObserved; }

    // Each answers false for a null parameter, a missing link or another
    // value type; a missing limit or value is also traced as an Error.
    bool setControlLinkRange(const PARI::CParameterRef& parameter, bool informObservers, bool notifyLink, bool force);
    // The address is not used: the link is the one the lookup finds.
    bool setControlLinkRangeAt(const PARI::CParameterRef& parameter, std::int32_t pattern, std::int32_t segment,
                               std::int32_t action, bool informObservers, bool notifyLink, bool force);
    // Layer 0 writes DEFAULT, any other TEMP.
    bool setControlLinkValue(const PARI::CParameterRef& parameter, bool informObservers, bool notifyLink, bool force,
                             std::int32_t layer);
    // Only the addressed element's own link counts; without a combination
    // there is no element.
    bool setControlLinkValueAt(const PARI::CParameterRef& parameter, std::int32_t pattern, std::int32_t segment,
                               std::int32_t action, bool informObservers, bool notifyLink, bool force,
                               std::int32_t layer);
    bool setStateOutputRange(const PARI::CParameterRef& parameter, bool informObservers, bool notifyLink);
    bool setStateOutputValue(const PARI::CParameterRef& parameter, bool informObservers, bool notifyLink);
    // Sets the limits of the X, FFX and Y machine ranges, in that order.
    void setMachineRanges(const double* xMin, const double* xMax, const double* ffxMin, const double* ffxMax,
                          const double* yMin, const double* yMax);
    // X defaults to -10000 to 10000; FFX and Y are written only when their
    // parameter has a value.
    void getMachineRanges(double& xMin, double& xMax, double& ffxMin, double& ffxMax, double& yMin, double& yMax);

    PARI::CParameterRef getControlInputParameter(std::int32_t key) const;
    PARI::CParameterRef getStateOutputParameter(std::int32_t key) const;
    void acquireLinkedInputKeys(PARI::CParamIdKeySet& keys) const;
    void acquireLinkedOutputKeys(PARI::CParamIdKeySet& keys) const;

    void addControlInputObserver(USPI::IUniversalSewingProcessorParameterObserver* observer);
    void addStateOutputObserver(USPI::IUniversalSewingProcessorParameterObserver* observer);
    void removeControlInputObserver(USPI::IUniversalSewingProcessorParameterObserver* observer);
    void removeStateOutputObserver(USPI::IUniversalSewingProcessorParameterObserver* observer);
    CControlLinkObservers& getControlLinkObservers() { return myLinkObservers; }

    // The switch is shared by every processor of the program: when set, no
    // processed combination is published.
    static void setGlobalSwitch(bool flag);
    static bool isGlobalSwitchSet();

    void requestSkipToPatternEnd() { mySkipToPatternEndRequested = true; }
    bool isSkipToPatternEndRequested() const { return mySkipToPatternEndRequested; }

private:
    COperandRef findControlInputLink(std::int32_t paramId) const;
    COperandRef findStateOutputLink(std::int32_t paramId) const;
    bool writeLinkValue(const char* operation, const PARI::CParameterRef& parameter, const COperandRef& link,
                        bool force, std::int32_t layer, bool& written);
    void notifyAll(CControlLinkObservers::EList list, CControlLinkObservers::EEvent event, const LinkMap& links);
    void informObservers(CControlLinkObservers::EList list, CControlLinkObservers::EEvent event, std::int32_t paramId);

    IErrorManager& myErrorManager;
    CMachineDefaultFactory& myMachineDefaultFactory;
    CUniversalSewingProcessorCB* myUserCallbackHolder{nullptr};
    bool myTemporaryBreaksObserved{false};
    bool myNotifyLinkObservers{true};
    bool myIsInitialized{false};
    bool mySkipToPatternEndRequested{false};
    LinkMap myControlInputLinks;
    LinkMap myStateOutputLinks;
    bool myIsProcessed{false};
    bool myLinksPrepared{false};
    CControlLinkObservers myLinkObservers;
};

class CElementTreeEditor {
public:
    CElementTreeEditor(IErrorManager& errorManager, CElementFactory& elementFactory, COperandFactory& operandFactory,
                       CEditCommandFactory& editCommandFactory, CProcessor& processor)
        : myErrorManager(errorManager),
          myElementFactory(elementFactory),
          myOperandFactory(operandFactory),
          myEditCommandFactory(editCommandFactory),
          myProcessor(processor)
    {
    }

private:
    IErrorManager& myErrorManager;
    CElementFactory& myElementFactory;
    COperandFactory& myOperandFactory;
    CEditCommandFactory& myEditCommandFactory;
    CProcessor& myProcessor;
};

// Without a combination every lookup answers null and every search false;
// the control links are the machine links of the processor.
class CUsp2003Processor : public IUspProcessor {
public:
    explicit CUsp2003Processor(CProcessor& processor) : myProcessor(processor) {}

    PARI::CParameterRef getParameter(std::int32_t /*paramId*/) override { return {}; }
    PARI::CParameterRef getControlInputParameterAt(std::int32_t /*paramId*/, std::int32_t /*pattern*/,
                                                   std::int32_t /*segment*/, std::int32_t /*action*/) override
    {
        return {};
    }
    PARI::CParameterRef getStateOutputPropertyParameter(std::int32_t /*paramId*/) override { return {}; }
    PARI::CParameterRef getStateOutputParameterAt(std::int32_t /*paramId*/, std::int32_t /*pattern*/,
                                                  std::int32_t /*segment*/, std::int32_t /*action*/) override
    {
        return {};
    }
    bool findSectionStart(std::int32_t& /*index*/) override { return false; }
    bool findSectionEnd(std::int32_t& /*index*/) override { return false; }
    void getLastPatternIndex(std::int32_t& index) override { index = -1; }
    // The control links are the processor's own.
    bool setControlLinkRange(const PARI::CParameterRef& parameter, bool notifyObservers, bool notifyElements,
                             bool forced) override
    {
        return myProcessor.setControlLinkRange(parameter, notifyObservers, notifyElements, forced);
    }
    bool setControlLinkRangeAt(const PARI::CParameterRef& parameter, std::int32_t pattern, std::int32_t segment,
                               std::int32_t action, bool notifyObservers, bool notifyElements, bool forced) override
    {
        return myProcessor.setControlLinkRangeAt(parameter, pattern, segment, action, notifyObservers, notifyElements,
                                                 forced);
    }
    bool setControlLinkValue(const PARI::CParameterRef& parameter, bool notifyObservers, bool notifyElements,
                             bool forced, std::int32_t layer) override
    {
        return myProcessor.setControlLinkValue(parameter, notifyObservers, notifyElements, forced, layer);
    }
    bool setControlLinkValueAt(const PARI::CParameterRef& parameter, std::int32_t pattern, std::int32_t segment,
                               std::int32_t action, bool notifyObservers, bool notifyElements, bool forced,
                               std::int32_t layer) override
    {
        return myProcessor.setControlLinkValueAt(parameter, pattern, segment, action, notifyObservers, notifyElements,
                                                 forced, layer);
    }
    void prepareLinks(bool privateProcessor) override { myProcessor.prepareLinks(privateProcessor); }
    CControlLinkObservers& getControlLinkObservers() override { return myProcessor.getControlLinkObservers(); }

private:
    CProcessor& myProcessor;
};

// Selects no combination yet. Of a combination another processor (or a
// host) publishes it only tells the user the combination's object id
// (`SEW_COMBINATION_ID`), as selecting it will.
class CUsp2003StitchManager : public IUspStitchManager {
public:
    // Listens to combination messages on the constructing thread; one made
    // on the main thread (or outside the framework) does not listen.
    CUsp2003StitchManager(CUniversalSewingProcessorCB& userCallbackHolder, IUspManager& manager);
    ~CUsp2003StitchManager() override;
    CUsp2003StitchManager(const CUsp2003StitchManager&) = delete;
    CUsp2003StitchManager& operator=(const CUsp2003StitchManager&) = delete;

    bool isCombinationEmpty() override { return true; }

    bool isListening() const { return myCombinationReceiver != nullptr; }
    // Without a combination or a user callback nothing happens.
    void onMsgUSPCombination(const CMsgUSPCombination& message);

private:
    class CCombinationReceiver;

    CUniversalSewingProcessorCB& myUserCallbackHolder;
    IUspManager& myManager;
    std::unique_ptr<CCombinationReceiver> myCombinationReceiver;
};

class CElementTreePacker;

class CUsp2003CommandSupplier : public IUspCommandSupplier {
public:
    CUsp2003CommandSupplier(CUniversalSewingProcessorCB& userCallbackHolder, CUsp2003StitchManager& stitchManager,
                            CProcessor& processor, CElementTreePacker& packer, CElementTreeEditor& editor)
        : myUserCallbackHolder(userCallbackHolder),
          myStitchManager(stitchManager),
          myProcessor(processor),
          myPacker(packer),
          myEditor(editor)
    {
    }
    // No combination to walk yet.
    USPI::RcUspDualLayeredCommandPtr getNextUspDualLayeredCommand(
        const USPI::RcUspDualLayeredCommandPtr& /*lastCommand*/) override
    {
        return {};
    }

private:
    CUniversalSewingProcessorCB& myUserCallbackHolder;
    CUsp2003StitchManager& myStitchManager;
    CProcessor& myProcessor;
    CElementTreePacker& myPacker;
    CElementTreeEditor& myEditor;
};

}  // namespace USP
