#include "EMMCmd/CCmdEMMStitchingStatus.h"

#include "EMMCmd/CDesignParameters.h"
#include "EMMCmd/ScriptCmdSupport.h"

#include <cstdint>

namespace EMMCmd {

void CCmdEMMStitchingStatus::doExecute()
{
    EBYI::IEbyDesign* design = findLoadedDesign();
    if (design == nullptr) {
        notifyFailed();
        return;
    }
    const std::int32_t stitchIndex = CDesignParameters::longOr(CDesignParameters::kStitchIndexId, 0);
    sendMsgEBYStitchingStatus(static_cast<std::uint32_t>(stitchIndex),
                              static_cast<std::uint32_t>(design->getCurrentLayerIndex()),
                              design->getRemainingLayerTime(), design->getRemainingDesignTime());
    notifySuccessful();
}

}  // namespace EMMCmd
