/*
 * Gives two answers: the result tells whether the effective hoop contains the position, and the
 * variable carries the hoop position that would reach it. forwardToChildren has to fetch the
 * generation's object before doExecute, which asks it only when the effective hoop does not
 * contain the position.
 */
#include "EMMCmd/CCmdEMMEbyStartPositionIsInHoopArea.h"

#include "EBYI/IEbyHoop.h"
#include "EMMCmd/IEbyStartPositionIsInHoopArea.h"
#include "EMMCmd/IModuleCmdCreator.h"
#include "EMMCmd/ScriptCmdSupport.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace EMMCmd {

// Defined here and not in the header, because unique_ptr needs the full type of
// IEbyStartPositionIsInHoopArea to delete it.
CCmdEMMEbyStartPositionIsInHoopArea::CCmdEMMEbyStartPositionIsInHoopArea() = default;

CCmdEMMEbyStartPositionIsInHoopArea::~CCmdEMMEbyStartPositionIsInHoopArea() = default;

void CCmdEMMEbyStartPositionIsInHoopArea::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("HoopType", m_hoopType));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("PositionX", m_positionX));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("PositionY", m_positionY));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("StitchIndex", m_stitchIndex));
}

void CCmdEMMEbyStartPositionIsInHoopArea::forwardToChildren()
{
    // An object already held is kept, so a repeated call creates no second one.
    if (m_area == nullptr) {
        if (IModuleCmdCreator* creator = IModuleCmdCreator::findInstance()) {
            m_area.reset(creator->createStartPositionIsInHoopArea());
        }
    }
}

void CCmdEMMEbyStartPositionIsInHoopArea::onCancel()
{
    m_area.reset();
}

void CCmdEMMEbyStartPositionIsInHoopArea::doExecute()
{
    if (m_area == nullptr) {
        notifyFailed();
        return;
    }
    EBYI::IEbyHoop* hoop = EBYI::IEbyHoop::getInstance();
    const bool inside = hoop != nullptr && hoop->isPositionInEffectiveHoop(m_positionX, m_positionY);
    // Stays 0 also when isInArea refuses an outside position, so 0 alone does not mean success.
    std::uint16_t hoopType = 0;
    if (!inside && m_area->isInArea(m_positionX, m_positionY)) {
        hoopType = m_area->getHoopPosition(m_positionX, m_positionY, static_cast<std::uint32_t>(m_stitchIndex));
    }
    // Written on both outcomes and before the result is reported, so the variable is already set
    // when the result goes out.
    writeVariable(*this, m_hoopType, hoopType);
    if (inside) {
        notifySuccessful();
    } else {
        notifyFailed();
    }
}

}  // namespace EMMCmd
