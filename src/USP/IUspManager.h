// The composition root's view: every part of one processor.
#pragma once

namespace USP {

class CElementDefaultFactory;
class CElementFactory;
class CElementTreeEditor;
class CElementTreePacker;
class CMachineDefaultFactory;
class COperandFactory;
class IErrorManager;
class IProcessor;
class IUspCommandSupplier;
class IUspProcessor;
class IUspStitchManager;

// Getters never fail and never hand over ownership.
class IUspManager {
public:
    virtual ~IUspManager() = default;
    // A new packer; the caller owns it.
    virtual CElementTreePacker* createElementTreePacker() = 0;
    virtual CElementDefaultFactory* getElementDefaultFactory() = 0;
    virtual CElementFactory* getElementFactory() = 0;
    virtual CElementTreeEditor* getElementTreeEditor() = 0;
    virtual CElementTreePacker* getElementTreePacker() = 0;
    virtual IErrorManager* getErrorManager() = 0;
    virtual CMachineDefaultFactory* getMachineDefaultFactory() = 0;
    virtual COperandFactory* getOperandFactory() = 0;
    virtual IProcessor* getProcessor() = 0;
    virtual IUspCommandSupplier* getUspCommandSupplier() = 0;
    virtual IUspProcessor* getUspProcessor() = 0;
    virtual IUspStitchManager* getUspStitchManager() = 0;
};

}  // namespace USP
