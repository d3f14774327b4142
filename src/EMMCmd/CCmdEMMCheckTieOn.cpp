/*
 * Takes the start point of item 0 and follows the stitches after it, watching whether the path
 * leaves that point and comes back near it. A missing item, another kind or an overlong stitch
 * before the return ends the check as failed.
 */
#include "EMMCmd/CCmdEMMCheckTieOn.h"

#include "EMMCmd/ScriptCmdSupport.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace EMMCmd {

void CCmdEMMCheckTieOn::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Stitches", m_stitches));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Distance", m_distance));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("MaxStitchLength", m_maxStitchLength));
}

void CCmdEMMCheckTieOn::doExecute()
{
    if (isTieOn()) {
        notifySuccessful();
    } else {
        notifyFailed();
    }
}

bool CCmdEMMCheckTieOn::isTieOn() const
{
    EBYI::IEbyDesign* design = findDesign();
    const EBYI::IEbyDesign::IDriveSpeedItem* first = design != nullptr ? design->getBufferItem(0) : nullptr;
    if (first == nullptr) {
        return false;
    }
    const std::int32_t startX = startXOf(*first);
    const std::int32_t startY = startYOf(*first);
    std::int64_t previous = 0;
    // Item 0 only gives the start point; its kind and length are not tested. Stitches 4 looks at
    // items 1 to 3: with Distance 3, the distances 5, 7, 2 succeed at item 3. Stitches 0 or 1
    // fails without looking at any.
    for (std::uint32_t i = 1; i < m_stitches; ++i) {
        const EBYI::IEbyDesign::IDriveSpeedItem* item = design->getBufferItem(i);
        if (item == nullptr || item->getKind() != CDriveSpeedItem::kStitch ||
            static_cast<std::int64_t>(item->getStitchLength()) > m_maxStitchLength) {
            return false;
        }
        const std::int64_t d = pointDistance(startX, startY, item->getPositionX(), item->getPositionY());
        if (d < previous && d <= m_distance) {
            return true;
        }
        previous = d;
    }
    return false;
}

}  // namespace EMMCmd
