/*
 * Walks the design's queue from index 0 and succeeds at the first item of another kind than
 * kStitch; reaching the null after the last item means failure.
 */
#include "EMMCmd/CCmdEMMCheckCut.h"

#include "EMMCmd/ScriptCmdSupport.h"

namespace EMMCmd {

void CCmdEMMCheckCut::doExecute()
{
    EBYI::IEbyDesign* design = findDesign();
    if (design != nullptr) {
        for (std::uint32_t i = 0; EBYI::IEbyDesign::IDriveSpeedItem* item = design->getBufferItem(i); ++i) {
            if (item->getKind() != CDriveSpeedItem::kStitch) {
                notifySuccessful();
                return;
            }
        }
    }
    notifyFailed();
}

}  // namespace EMMCmd
