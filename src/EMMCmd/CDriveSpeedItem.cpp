#include "EMMCmd/CDriveSpeedItem.h"

#include <cmath>

namespace EMMCmd {

namespace {
// Process-wide and not locked: items are made on the embroidery thread only.
std::uint32_t g_nextId = 0;
}  // namespace

MMU_DEFINE_POOLED_CLASS(CDriveSpeedItem, "CDriveSpeedItem", 32);

CDriveSpeedItem::CDriveSpeedItem() : m_id(static_cast<std::int32_t>(g_nextId++))
{
}

void CDriveSpeedItem::setOffset(std::int32_t dx, std::int32_t dy)
{
    m_offsetX = dx;
    m_offsetY = dy;
    m_stitchLength = computeStitchLength(dx, dy);
}

std::int32_t CDriveSpeedItem::computeStitchLength(std::int32_t dx, std::int32_t dy)
{
    const double x = dx;
    const double y = dy;
    return static_cast<std::int32_t>(std::sqrt(x * x + y * y) + 0.5);
}

std::int32_t CDriveSpeedItem::peekNextId()
{
    return static_cast<std::int32_t>(g_nextId);
}

}  // namespace EMMCmd
