// The composition root of one processor: builds, wires and owns every part of it.
#pragma once

#include "USP/CDefaultErrorTable.h"
#include "USP/CElementErrorForwarder.h"
#include "USP/CElementTreePacker.h"
#include "USP/CErrorManager.h"
#include "USP/IUspManager.h"
#include "USP/ProcessorParts.h"

namespace USP {

class CUniversalSewingProcessorCB;

// The members are made in declaration order, each from those before it, and
// destroyed in the reverse order.
class CUsp2003Manager : public IUspManager {
public:
    // The holder is only passed on to the parts that call the user.
    explicit CUsp2003Manager(CUniversalSewingProcessorCB& userCallbackHolder);
    ~CUsp2003Manager() override;
    CUsp2003Manager(const CUsp2003Manager&) = delete;
    CUsp2003Manager& operator=(const CUsp2003Manager&) = delete;

    CElementTreePacker* createElementTreePacker() override;
    CElementDefaultFactory* getElementDefaultFactory() override { return &myElementDefaultFactory; }
    CElementFactory* getElementFactory() override { return &myElementFactory; }
    CElementTreeEditor* getElementTreeEditor() override { return &myElementTreeEditor; }
    CElementTreePacker* getElementTreePacker() override { return &myElementTreePacker; }
    IErrorManager* getErrorManager() override { return &myErrorManager; }
    CMachineDefaultFactory* getMachineDefaultFactory() override { return &myMachineDefaultFactory; }
    COperandFactory* getOperandFactory() override { return &myOperandFactory; }
    IProcessor* getProcessor() override { return &myProcessor; }
    IUspCommandSupplier* getUspCommandSupplier() override { return &myCommandSupplier; }
    IUspProcessor* getUspProcessor() override { return &myUspProcessor; }
    IUspStitchManager* getUspStitchManager() override { return &myStitchManager; }
    CUsp2003StitchManager& getStitchManager() { return myStitchManager; }
    CUsp2003CommandSupplier& getCommandSupplier() { return myCommandSupplier; }

private:
    CDefaultErrorTable myErrorTable;
    CErrorManager myErrorManager;
    CMachineDefaultFactory myMachineDefaultFactory;
    COperandFactory myOperandFactory;
    CElementErrorForwarder myElementErrors;
    CElementFactory myElementFactory;
    CEditCommandFactory myEditCommandFactory;
    CProcessor myProcessor;
    CElementDefaultFactory myElementDefaultFactory;
    CElementTreeEditor myElementTreeEditor;
    CUsp2003Processor myUspProcessor;
    CElementTreePacker myElementTreePacker;
    CUsp2003StitchManager myStitchManager;
    CUsp2003CommandSupplier myCommandSupplier;
};

}  // namespace USP
