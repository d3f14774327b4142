// The parts of one processor that its composition root builds, as far as they are built: the rest stand in with the arguments they will be made with and neutral answers.
#pragma once

#include "USP/CControlLinkObservers.h"
#include "USP/CEditCommandFactory.h"
#include "USP/CElementTreeEditor.h"
#include "USP/CProcessor.h"
#include "USP/CUsp2003Processor.h"
#include "USP/IUspProcessor.h"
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
