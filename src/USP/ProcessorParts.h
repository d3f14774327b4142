// The parts of one processor that its composition root builds, as far as they are built: the rest stand in with the arguments they will be made with and neutral answers.
#pragma once

#include "USP/CControlLinkObservers.h"
#include "USP/CProcessor.h"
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

class CEditCommandFactory {
public:
    explicit CEditCommandFactory(IUspManager& manager) : myManager(manager) {}

private:
    IUspManager& myManager;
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

// The lookups and the control links are the processor core's; no section
// search yet.
class CUsp2003Processor : public IUspProcessor {
public:
    explicit CUsp2003Processor(CProcessor& processor) : myProcessor(processor) {}

    PARI::CParameterRef getParameter(std::int32_t paramId) override { return myProcessor.getParameter(paramId); }
    PARI::CParameterRef getControlInputParameterAt(std::int32_t paramId, std::int32_t pattern, std::int32_t segment,
                                                   std::int32_t action) override
    {
        return myProcessor.getControlInputParameterAt(paramId, pattern, segment, action);
    }
    PARI::CParameterRef getStateOutputPropertyParameter(std::int32_t paramId) override
    {
        return myProcessor.getStateOutputPropertyParameter(paramId);
    }
    PARI::CParameterRef getStateOutputParameterAt(std::int32_t paramId, std::int32_t pattern, std::int32_t segment,
                                                  std::int32_t action) override
    {
        return myProcessor.getStateOutputParameterAt(paramId, pattern, segment, action);
    }
    bool findSectionStart(std::int32_t& /*index*/) override { return false; }
    bool findSectionEnd(std::int32_t& /*index*/) override { return false; }
    void getLastPatternIndex(std::int32_t& index) override { index = myProcessor.getLastPatternIndex(); }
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
