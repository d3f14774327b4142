/*
 * Wires one processor's parts together in the initialiser list, where each part gets references to
 * parts built before it, and hands out further tree packers on request.
 */
#include "USP/CUsp2003Manager.h"

#include "USP/CMsgUSPCombination.h"
#include "USP/CUniversalSewingProcessorCB.h"
#include "USPModel/CCombination.h"
#include "USPModel/ElementParamIds.h"
#include "PARI/CVariant.h"
#include "oxf/OMThread.h"

namespace USP {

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
    // The processor is built without the callback holder and gets it only here, after the editor,
    // stitch manager and command supplier have been given the processor.
    myProcessor.setUserCallbackHolder(&userCallbackHolder);
}

CUsp2003Manager::~CUsp2003Manager() = default;

CElementTreePacker* CUsp2003Manager::createElementTreePacker()
{
    // A new packer for each call, sharing this manager's factories and error manager; the caller
    // has to delete it.
    return new CElementTreePacker(myElementFactory, myOperandFactory, myErrorManager);
}

}  // namespace USP
