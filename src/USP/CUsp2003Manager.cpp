#include "USP/CUsp2003Manager.h"

#include "USP/CMsgUSPCombination.h"
#include "USP/CUniversalSewingProcessorCB.h"
#include "USPModel/CCombination.h"
#include "USPModel/ElementParamIds.h"
#include "PARI/CVariant.h"
#include "oxf/OMThread.h"

namespace USP {

class CUsp2003StitchManager::CCombinationReceiver : public CMsgUSPCombination::CMsgUSPCombinationReceiver {
public:
    explicit CCombinationReceiver(CUsp2003StitchManager& owner) : myOwner(owner) {}
    void onMsgUSPCombination(const CMsgUSPCombination& message) override { myOwner.onMsgUSPCombination(message); }

private:
    CUsp2003StitchManager& myOwner;
};

CUsp2003StitchManager::CUsp2003StitchManager(CUniversalSewingProcessorCB& userCallbackHolder, IUspManager& manager)
    : myUserCallbackHolder(userCallbackHolder), myManager(manager)
{
    const OMThread* thread = OMThread::getCurrentThread();
    if (thread != nullptr && thread != OMThread::getMainThread()) {
        myCombinationReceiver = std::make_unique<CCombinationReceiver>(*this);
    }
}

CUsp2003StitchManager::~CUsp2003StitchManager()
{
    // The processor may be destroyed on another thread than the one the
    // messages are delivered on.
    if (myCombinationReceiver != nullptr) {
        myCombinationReceiver->stopDelivery();
    }
}

void CUsp2003StitchManager::onMsgUSPCombination(const CMsgUSPCombination& message)
{
    const CCombination* combination = message.getCombination();
    USPI::IUniversalSewingProcessorUserCB* userCallback = myUserCallbackHolder.getItsIUniversalSewingProcessorUserCB();
    if (combination == nullptr || userCallback == nullptr) {
        return;
    }
    userCallback->publishParameter(PARI::CParameterRef(
        new PARI::CParameter(static_cast<std::uint16_t>(Param::SEW_COMBINATION_ID),
                             new PARI::CVariant(static_cast<std::int32_t>(combination->getObjectId())))));
}

CUsp2003Manager::CUsp2003Manager(CUniversalSewingProcessorCB& userCallbackHolder)
    : myErrorManager(myErrorTable),
      myOperandFactory(&myMachineDefaultFactory),
      myElementErrors(myErrorManager),
      myElementFactory(myElementErrors, myOperandFactory),
      myEditCommandFactory(*this),
      myProcessor(myErrorManager, myMachineDefaultFactory),
      myElementTreeEditor(myErrorManager, myElementFactory, myOperandFactory, myEditCommandFactory, myProcessor),
      myUspProcessor(myProcessor),
      myElementTreePacker(myElementFactory, myOperandFactory, myErrorManager),
      myStitchManager(userCallbackHolder, *this),
      myCommandSupplier(userCallbackHolder, myStitchManager, myProcessor, myElementTreePacker, myElementTreeEditor)
{
    myProcessor.setUserCallbackHolder(&userCallbackHolder);
}

CUsp2003Manager::~CUsp2003Manager() = default;

CElementTreePacker* CUsp2003Manager::createElementTreePacker()
{
    return new CElementTreePacker(myElementFactory, myOperandFactory, myErrorManager);
}

}  // namespace USP
