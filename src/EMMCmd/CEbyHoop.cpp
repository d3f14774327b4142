/*
 * Answers questions about the embroidery hoop in use and reports hoop state through messages.
 * Geometry getters and the effective-hoop test first resolve the hoop through getHoopInUse, which
 * weighs the attached hoop against the last virtual-hoop selection. The hoop manager supplies
 * hoops by id or name, and its absence is handled like an unknown hoop. The attached hoop and the
 * position are read with load() from members that this code never writes. Attach and detach
 * conditions are sent as a complementary pair, started by the constructor and switched by
 * updateHoopConditions.
 */
#include "EMMCmd/CEbyHoop.h"

#include "EBYI/CMsgEBYSelectedVirtualHoop.h"
#include "HGD/CHoop.h"
#include "HGD/CHoopMgr.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <limits>

namespace EMMCmd {

namespace {

// The hardware id a selection names while no hoop is attached.
constexpr std::uint32_t kNoAttachedHardwareId = 0xFFFFFFFFU;

// Outlines are kept in 16 bits: a point beyond them lies in no hoop.
bool fitsOutline(std::int32_t x, std::int32_t y)
{
    // The range check must come before the casts in the callers: 40000 narrowed to 16 bits would
    // become -25536 and could land inside an outline.
    constexpr std::int32_t kMin = std::numeric_limits<std::int16_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int16_t>::max();
    return x >= kMin && x <= kMax && y >= kMin && y <= kMax;
}

bool isInside(const HGD::CHoop* hoop, std::int32_t x, std::int32_t y)
{
    return hoop != nullptr && fitsOutline(x, y) &&
           hoop->isInside(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
}

}  // namespace

CEbyHoop::CEbyHoop(HGD::CHoopMgr* hoopMgr) : m_hoopMgr(hoopMgr)
{
    // updateHoopConditions announces an attach only while the detach condition is fulfilled, so
    // this starting pair is what lets the first attach go out.
    sendMsgCCVConditionItemStateChanged(kDetachEmbroideryHoop, true, false);
    sendMsgCCVConditionItemStateChanged(kAttachEmbroideryHoop, false, false);
}

CEbyHoop::~CEbyHoop() = default;

// Resolved afresh on each call, so two getters called in a row may answer for different hoops if
// the selection changes in between. The result can be null.
HGD::CHoop* CEbyHoop::getHoopInUse() const
{
    HGD::CHoop* attached = m_attachedHoop.load();
    const MSGI::CMsgRef last = EBYI::CMsgEBYSelectedVirtualHoop::getLastMessage();
    const auto* selection = dynamic_cast<const EBYI::CMsgEBYSelectedVirtualHoop*>(last.get());
    if (selection == nullptr) {
        return attached;
    }
    // A selection counts only if it was made for the hardware now attached. With no hoop attached
    // it must carry kNoAttachedHardwareId; a selection left from another hoop is ignored in favour
    // of the attached one.
    const std::uint32_t attachedId = attached != nullptr ? attached->getHardwareId() : kNoAttachedHardwareId;
    if (selection->getHardwareId() != attachedId) {
        return attached;
    }
    // A matching selection whose object id the manager does not know gives null, not the attached
    // hoop.
    return m_hoopMgr != nullptr ? m_hoopMgr->getHoop(selection->getObjectId()) : nullptr;
}

void CEbyHoop::clearHoopStatus()
{
    sendMsgEBYHoopStatus(0, 1, 0, 0);
}

// 0 also stands for no hoop, so the value alone does not tell a missing hoop from a coordinate of
// 0.
std::int32_t CEbyHoop::getBobbinChangeX()
{
    const HGD::CHoop* hoop = getHoopInUse();
    return hoop != nullptr ? hoop->getBobbinChangePoint().getX() : 0;
}

std::int32_t CEbyHoop::getBobbinChangeY()
{
    const HGD::CHoop* hoop = getHoopInUse();
    return hoop != nullptr ? hoop->getBobbinChangePoint().getY() : 0;
}

std::uint16_t CEbyHoop::getHoopObjectId()
{
    const HGD::CHoop* hoop = getHoopInUse();
    return hoop != nullptr ? hoop->getObjectId() : 0;
}

bool CEbyHoop::isPositionInHoop(std::uint16_t hoopId, std::int32_t x, std::int32_t y)
{
    return m_hoopMgr != nullptr && isInside(m_hoopMgr->getHoop(hoopId), x, y);
}

bool CEbyHoop::isPositionInEffectiveHoop(std::int32_t x, std::int32_t y)
{
    return isInside(getHoopInUse(), x, y);
}

bool CEbyHoop::isPositionInPlainHoop(std::int32_t x, std::int32_t y)
{
    const HGD::CHoop* hoop = getHoopInUse();
    if (hoop == nullptr || m_hoopMgr == nullptr) {
        return false;
    }
    // Tests the outline of the hoop registered under the name of the one in use, which may be a
    // different object with a different outline.
    return isInside(m_hoopMgr->getHoopByName(hoop->getHoopName(), ""), x, y);
}

// Reads the attached hoop directly, so a virtual selection has no influence. No hoop gives 0 here,
// unlike the id used for matching selections.
std::int32_t CEbyHoop::getHardwareId()
{
    const HGD::CHoop* attached = m_attachedHoop.load();
    return attached != nullptr ? static_cast<std::int32_t>(attached->getHardwareId()) : 0;
}

std::int32_t CEbyHoop::getHoopCentreX()
{
    const HGD::CHoop* hoop = getHoopInUse();
    return hoop != nullptr ? hoop->getHoopCentre().getX() : 0;
}

std::int32_t CEbyHoop::getHoopCentreY()
{
    const HGD::CHoop* hoop = getHoopInUse();
    return hoop != nullptr ? hoop->getHoopCentre().getY() : 0;
}

std::int32_t CEbyHoop::getStartPointX()
{
    const HGD::CHoop* hoop = getHoopInUse();
    return hoop != nullptr ? hoop->getStartPoint().getX() : 0;
}

std::int32_t CEbyHoop::getStartPointY()
{
    const HGD::CHoop* hoop = getHoopInUse();
    // The vertical offset is part of the Y start point only; X has no counterpart.
    return hoop != nullptr ? hoop->getStartPoint().getY() + hoop->getVerticalOffset() : 0;
}

std::int32_t CEbyHoop::getSizeY()
{
    const HGD::CHoop* hoop = getHoopInUse();
    return hoop != nullptr ? hoop->getSize().getY() : 0;
}

bool CEbyHoop::isHoopDefined()
{
    const HGD::CHoop* hoop = getHoopInUse();
    // A hoop object named "Undef" counts as no hoop, though the other getters still return its
    // values.
    return hoop != nullptr && !hoop->isNamed("Undef");
}

std::int32_t CEbyHoop::getSizeX()
{
    const HGD::CHoop* hoop = getHoopInUse();
    return hoop != nullptr ? hoop->getSize().getX() : 0;
}

std::uint16_t CEbyHoop::getGrandorPart(std::int32_t x, std::int32_t y)
{
    if (m_hoopMgr == nullptr || !fitsOutline(x, y)) {
        return 0;
    }
    const HGD::CHoop* grandor = m_hoopMgr->getHoopByName("Grandor", "");
    // Yields the id of the part that contains the point, or 0 when the point is out of range or no
    // "Grandor" hoop exists.
    return grandor != nullptr ? grandor->getHoopIdAt(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)) : 0;
}

std::int32_t CEbyHoop::getRelocationOffset(std::uint16_t targetHoopId, std::uint16_t currentHoopId)
{
    if (m_hoopMgr == nullptr) {
        return 0;
    }
    const HGD::CHoop* target = m_hoopMgr->getHoop(targetHoopId);
    const HGD::CHoop* current = m_hoopMgr->getHoop(currentHoopId);
    if (target == nullptr || current == nullptr) {
        return 0;
    }
    // "GrandorLower", "GrandorMiddle" and "GrandorUpper" lie one distance
    // apart in this order.
    const std::int32_t d = m_repositionDistance;
    // The offset is target place minus current place, times the distance. With d = 100, going from
    // upper to lower gives -200, from middle to lower -100 and from lower to middle 100.
    if (target->isNamed("GrandorLower")) {
        return current->isNamed("GrandorUpper") ? -2 * d : -d;
    }
    if (target->isNamed("GrandorUpper")) {
        return current->isNamed("GrandorLower") ? 2 * d : d;
    }
    if (target->isNamed("GrandorMiddle")) {
        return current->isNamed("GrandorUpper") ? -d : d;
    }
    return 0;
}

void CEbyHoop::sendHoopStatus(std::int32_t movingStatus)
{
    sendMsgEBYHoopStatus(getHoopObjectId(), movingStatus, m_positionX.load(), m_positionY.load());
}

std::string CEbyHoop::getPresserFootName() const
{
    const PARI::CParameterRef parameter = PARI::getParameter(kPresserFootNameId);
    // An unset parameter, a missing value and a value that is not a string all end as an empty
    // name.
    if (!PARI::isParameterValueSet(parameter)) {
        return {};
    }
    const PARI::CVariant* value = parameter->getValue();
    return value != nullptr && value->isString() ? value->getString() : std::string();
}

void CEbyHoop::updateHoopConditions(std::uint16_t hoopId)
{
    // Both states are read before anything is sent, so the messages below cannot affect which
    // branch runs.
    const bool attachFulfilled = CCVI::CMsgCCVConditionItemStateChanged::isItemFulfilled(kAttachEmbroideryHoop);
    const bool detachFulfilled = CCVI::CMsgCCVConditionItemStateChanged::isItemFulfilled(kDetachEmbroideryHoop);
    // Ids 0 and 1 both mean detached here. Messages go out only on a change: a second call with id
    // 5 finds detach no longer fulfilled and sends nothing.
    if (hoopId <= 1) {
        if (attachFulfilled) {
            sendMsgCCVConditionItemStateChanged(kDetachEmbroideryHoop, true, false);
            sendMsgCCVConditionItemStateChanged(kAttachEmbroideryHoop, false, false);
        }
    } else if (detachFulfilled) {
        sendMsgCCVConditionItemStateChanged(kDetachEmbroideryHoop, false, false);
        sendMsgCCVConditionItemStateChanged(kAttachEmbroideryHoop, true, false);
    }
}

}  // namespace EMMCmd
