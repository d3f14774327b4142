/*
 * Connects value models, a draw hook and touch actions to one design drawer by forwarding their
 * calls to it. CDrawerLink holds the drawer pointer they share; the models keep no state of their
 * own and ask the drawer afresh on each read. Once detach() has cleared that pointer, the readers
 * return 0 or false and the other calls do nothing.
 */
#include "UICEby/CUICEbyDrawerModels.h"

#include "UICEby/CUICEbyDrawer.h"

#include "OSSI/Assert.h"
#include "UIF/CUIFWidget.h"

#include <cmath>
#include <utility>

namespace UICEby {

namespace {

constexpr std::int32_t kAssertNoDrawer = 1;

}  // namespace

CDrawerLink::CDrawerLink(CUICEbyDrawer* drawer, const char* source, bool retained)
    : m_drawer(drawer), m_retained(retained && drawer != nullptr)
{
    VXK_CHECK(drawer != nullptr, source, kAssertNoDrawer);
    if (m_retained) {
        m_drawer->retain();
    }
}

CDrawerLink::~CDrawerLink()
{
    detach();
}

void CDrawerLink::detach()
{
    // The pointer is cleared before release(), because that release may end the drawer. A second
    // detach(), such as the destructor's, then finds null and cannot give the reference back
    // twice.
    CUICEbyDrawer* const drawer = std::exchange(m_drawer, nullptr);
    if (drawer != nullptr && std::exchange(m_retained, false)) {
        drawer->release();
    }
}

float CModelGrid::value()
{
    return drawer() != nullptr ? static_cast<float>(drawer()->getGridMode()) : 0.0f;
}

bool CModelGrid::isSelected()
{
    return drawer() != nullptr && drawer()->getGridMode() != CUICEbyDrawer::kGridOff;
}

void CModelGrid::setValue(float value)
{
    // NaN and infinity are dropped because they have no integer value. A fraction is cut toward
    // zero, so 1.9 requests mode 1.
    if (drawer() != nullptr && std::isfinite(value)) {
        drawer()->setGridMode(static_cast<std::int32_t>(std::trunc(value)));
    }
}

float CModelPan::value()
{
    return isSelected() ? 1.0f : 0.0f;
}

bool CModelPan::isSelected()
{
    return drawer() != nullptr && drawer()->isPanning();
}

bool CModelPan::isVisible()
{
    return drawer() != nullptr && drawer()->getDrawMode() == CUICEbyDrawer::kModePanned;
}

void CModelPan::setValue(float value)
{
    if (drawer() != nullptr) {
        // Zero, negative values and NaN switch panning off, since the comparison is false for
        // them.
        drawer()->setPanMode(value > 0.0f);
    }
}

float CModelZoom::value()
{
    return isSelected() ? 1.0f : 0.0f;
}

bool CModelZoom::isSelected()
{
    return drawer() != nullptr && drawer()->getDrawMode() == CUICEbyDrawer::kModePanned;
}

void CModelZoom::setValue(float value)
{
    if (drawer() != nullptr) {
        drawer()->setDrawMode(value == 0.0f ? CUICEbyDrawer::kModeHoop : CUICEbyDrawer::kModePanned);
    }
}

void CDrawer::drawWithoutBitmap(PegThing* widget)
{
    if (drawer() != nullptr) {
        drawer()->draw(widget);
    }
}

void CActionSelectBorderRefEndPoint::run(UIF::CUIFWidget* widget, std::uint16_t x, std::uint16_t y)
{
    if (drawer() != nullptr) {
        // The cast gives the coordinate a sign: 65535 reaches the drawer as -1.
        drawer()->setReferencePoint1At(widget, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
    }
}

void CActionSelectBorderRefStartPoint::run(UIF::CUIFWidget* widget, std::uint16_t x, std::uint16_t y)
{
    if (drawer() != nullptr) {
        drawer()->setReferencePoint2At(widget, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
    }
}

void CActionSelectStitch::run(UIF::CUIFWidget* widget, std::uint16_t x, std::uint16_t y)
{
    if (drawer() != nullptr) {
        drawer()->selectStitchAt(widget, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
    }
}

void CActionMoveDesign::execute(UIF::CUIFWidget* widget, const UIF::SUIFPointerRecord& record)
{
    if (drawer() != nullptr && record.pressed != 0) {
        drawer()->moveBy(widget, record.moveX, record.moveY);
    }
}

void CActionSelectHoopPosInMiddleOfDesign::execute(UIF::CUIFWidget* /*widget*/, const UIF::SUIFPointerRecord& record)
{
    if (drawer() != nullptr && record.pressed != 0) {
        drawer()->setHoopPositionMode(false);
    }
}

}  // namespace UICEby
