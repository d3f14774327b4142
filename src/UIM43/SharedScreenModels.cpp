/*
 * Tears down ten model singletons used by the screens, in one fixed sequence.
 */
#include "UIM43/SharedScreenModels.h"

#include "UICSew/CUICSewModelRecommendedPresserFootAlert.h"
#include "UICSew/CUICSewSmallModels.h"
#include "UICUtil/CUIModelFoot.h"
#include "UICUtil/CUIModelIsPunchToolActive.h"
#include "UICUtil/CUIModelMaindriveRunning.h"
#include "UIM43/CUIModelLowerBobbinFillLevel.h"
#include "UIM43/CUISewModelAttributesChangedModernStyle.h"
#include "UIM43/CUISewModelPatternNotAtBegin.h"

namespace UIM43 {

// Works on the classes' static destroyInstance functions, so it needs no object and reports no
// result. The list is written out by hand: a further shared model is released here only once it
// has its own line.
void releaseSharedScreenModels()
{
    UICUtil::CUIModelFoot::destroyInstance();
    UICUtil::CUIModelMaindriveRunning::destroyInstance();
    UICUtil::CUIModelIsPunchToolActive::destroyInstance();
    CUIModelLowerBobbinFillLevel::destroyInstance();
    CUISewModelAttributesChangedModernStyle::destroyInstance();
    CUISewModelPatternNotAtBegin::destroyInstance();
    UICSew::CUICSewModelHasPatternNumber::destroyInstance();
    UICSew::CUICSewModelIsDarningStitch::destroyInstance();
    UICSew::CUICSewModelStitchPlateAlerted::destroyInstance();
    UICSew::CUICSewModelRecommendedPresserFootAlert::destroyInstance();
}

}  // namespace UIM43
