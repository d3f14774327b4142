/*
 * Looks ahead to the first queued item that is not an ordinary stitch, then decides by that item's
 * kind or by the stitches leading up to it. doExecute only turns the answer of isTieOff into the
 * command's result.
 */
#include "EMMCmd/CCmdEMMCheckTieOff.h"

#include "EMMCmd/ScriptCmdSupport.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace EMMCmd {

void CCmdEMMCheckTieOff::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Stitches", m_stitches));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Distance", m_distance));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("MaxStitchLength", m_maxStitchLength));
}

void CCmdEMMCheckTieOff::doExecute()
{
    if (isTieOff()) {
        notifySuccessful();
    } else {
        notifyFailed();
    }
}

bool CCmdEMMCheckTieOff::isTieOff() const
{
    EBYI::IEbyDesign* design = findDesign();
    if (design == nullptr) {
        return false;
    }
    std::uint32_t n = 0;
    const EBYI::IEbyDesign::IDriveSpeedItem* stop = nullptr;
    for (;; ++n) {
        stop = design->getBufferItem(n);
        if (stop == nullptr) {
            return false;
        }
        const std::int32_t kind = stop->getKind();
        if (kind == CDriveSpeedItem::kManualCutStop || kind == CDriveSpeedItem::kLongStitch ||
            kind == CDriveSpeedItem::kOutsideHoop) {
            return true;
        }
        if (kind != CDriveSpeedItem::kStitch) {
            break;
        }
    }
    // Keeps n - m_stitches at 1 or more, so the unsigned index cannot wrap and the walk back never
    // reaches item 0.
    if (n <= m_stitches) {
        return false;
    }
    const std::int32_t endX = stop->getPositionX();
    const std::int32_t endY = stop->getPositionY();
    std::int64_t previous = 0;
    // Starts at the stop itself, where the distance is 0, so nothing counts as shrinking until the
    // path has moved away. With Stitches 3 and Distance 3, the distances 0, 4, 6, 2 succeed at 2
    // (below 6 and within 3), while 0, 2, 4, 6 run out and fail.
    for (std::uint32_t i = n;; --i) {
        const EBYI::IEbyDesign::IDriveSpeedItem* item = design->getBufferItem(i);
        if (item == nullptr || static_cast<std::int64_t>(item->getStitchLength()) > m_maxStitchLength) {
            return false;
        }
        const std::int64_t d = pointDistance(endX, endY, item->getPositionX(), item->getPositionY());
        if (d < previous && d <= m_distance) {
            return true;
        }
        previous = d;
        if (i == n - m_stitches) {
            return false;
        }
    }
}

}  // namespace EMMCmd
