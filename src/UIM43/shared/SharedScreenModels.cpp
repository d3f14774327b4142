/*
 * Drops the process-wide models of three namespaces in one call, by asking each class in turn to
 * destroy its instance; no state is kept here.
 */
#include "UIM43/shared/SharedScreenModels.h"

#include "UICSew/CUICSewModelRecommendedPresserFootAlert.h"
#include "UICSew/CUICSewSmallModels.h"
#include "UICUtil/CUIModelFoot.h"
#include "UICUtil/CUIModelIsPunchToolActive.h"
#include "UICUtil/CUIModelMaindriveRunning.h"
#include "UIM43/shared/CUIModelLowerBobbinFillLevel.h"
#include "UIM43/shared/CUISewModelAttributesChangedModernStyle.h"
#include "UIM43/shared/CUISewModelPatternNotAtBegin.h"

namespace UIM43 {

void releaseSharedScreenModels()
{
    // A further process-wide model that the screens share needs its own line here, or its instance
    // stays behind when the window thread ends. One that holds another model of this list belongs
    // above it, as with the last two.
    UICUtil::CUIModelFoot::destroyInstance();
    UICUtil::CUIModelMaindriveRunning::destroyInstance();
    UICUtil::CUIModelIsPunchToolActive::destroyInstance();
    CUIModelLowerBobbinFillLevel::destroyInstance();
    CUISewModelAttributesChangedModernStyle::destroyInstance();
    CUISewModelPatternNotAtBegin::destroyInstance();
    UICSew::CUICSewModelHasPatternNumber::destroyInstance();
    UICSew::CUICSewModelIsDarningStitch::destroyInstance();
    UICSew::CUICSewModelStitchPlateAlerted::destroyInstance();
    // Before the alert: the changed-settings model holds it and lets it go.
    UICSew::CUICSewModelAttributesChanged::destroyInstance();
    UICSew::CUICSewModelRecommendedPresserFootAlert::destroyInstance();
}

}  // namespace UIM43
