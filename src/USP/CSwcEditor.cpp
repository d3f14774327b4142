/*
 * Gives each editor a helper holding the root's tree editor, processor and element factory, and
 * answers every operation with false, leaving the reference arguments as they came. Derived
 * editors override the operations they support.
 */
#include "USP/CSwcEditor.h"

#include "USP/CElementTreeEditor.h"
#include "USP/CProcessor.h"
#include "USP/IUspManager.h"
#include "USPModel/CElementFactory.h"

#include "TCSI/Assert.h"

namespace USP {

namespace {

constexpr const char* kCSwcEditorSource = "CSwcEditor";

}  // namespace

CSwcEditor::CSwcEditor(CSwcCombinationSupplier* supplier, IStitchManager* stitchManager, IUspManager& root)
    : myCombinationSupplier(supplier), myHelper(std::make_unique<CSwcEditorHelper>()), myStitchManager(stitchManager)
{
    // The results of both checks are ignored, so construction goes on with a null pointer;
    // `isUsable` tells the caller afterwards.
    VXK_CHECK(supplier != nullptr, kCSwcEditorSource, 32);
    VXK_CHECK(stitchManager != nullptr, kCSwcEditorSource, 34);
    // The root's processor is its core.
    myHelper->setUspObjects(root.getElementTreeEditor(), static_cast<CProcessor*>(root.getProcessor()),
                            root.getElementFactory());
    // Comes after `setUspObjects`, which gives the helper the objects it works with.
    myHelper->readMachineRange();
}

CSwcEditor::~CSwcEditor() = default;

bool CSwcEditor::execute(std::int32_t /*patternIndex*/, bool /*force*/)
{
    return false;
}

bool CSwcEditor::changeParameter(PARI::CParameterRef& /*parameter*/, bool& /*combinationChanged*/,
                                 std::int32_t& /*firstPattern*/, std::int32_t& /*secondPattern*/)
{
    return false;
}

bool CSwcEditor::editPatterns(std::int32_t /*first*/, std::int32_t /*second*/)
{
    return false;
}

bool CSwcEditor::editCombination(const CElementRef& /*combination*/)
{
    return false;
}

bool CSwcEditor::elongateByInteger()
{
    return false;
}

}  // namespace USP
