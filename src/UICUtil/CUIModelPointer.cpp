#include "UICUtil/CUIModelPointer.h"

#include "OSSI/Assert.h"
#include "PDU/SinCosLookup.h"
#include "UIF/CUIFVisualAspect.h"
#include "UIF/CUIFWidget.h"

#include "kit/L32Screen.h"
#include "kit/PegThing.h"

#include <algorithm>

namespace UICUtil {

namespace {

constexpr const char* kCUIModelPointerSource = "CUIModelPointer";
constexpr int kRightAngle = 90;
constexpr int kScale = 1024;
constexpr int kNeedleWidth = 2;
constexpr int kAxisHalf = 3;
constexpr int kRadiusInset = 4;

}  // namespace

CUIModelPointer::CAngleDrawer::CAngleDrawer(UIF::CUIFValueModel* source, float offset)
    : m_source(source), m_offset(offset)
{
    if (VXK_CHECK(source != nullptr, kCUIModelPointerSource, kAssertNoSource)) {
        m_source->retain();
    }
}

CUIModelPointer::CAngleDrawer::~CAngleDrawer()
{
    if (m_source != nullptr) {
        m_source->release();
    }
}

std::int32_t CUIModelPointer::CAngleDrawer::angle() const
{
    const float value = m_source != nullptr ? m_source->value() : 0.0f;
    return static_cast<std::int32_t>(m_offset - value + static_cast<float>(kRightAngle));
}

void CUIModelPointer::CAngleDrawer::drawWithoutBitmap(PegThing* widget)
{
    L32Screen* const screen = PegThing::screen();
    if (widget == nullptr || screen == nullptr || m_source == nullptr) {
        return;
    }
    std::int16_t sine = 0;
    std::int16_t cosine = 0;
    PDU::lookupSinCos(static_cast<std::int16_t>(angle()), &sine, &cosine);
    const PegRect area = widget->getRect();
    const int centreX = (area.left + area.right) / 2;
    const int centreY = (area.top + area.bottom) / 2;
    const int width = area.right - area.left + 1;
    const int height = area.bottom - area.top + 1;
    const int radius = std::min(width, height) / 2 - kRadiusInset;
    PegColor needle = kNeedleColor;
    PegColor axis = kAxisColor;
    if (auto* const shown = dynamic_cast<UIF::CUIFWidget*>(widget)) {
        UIF::CUIFVisualAspect* const look = shown->currentVisualAspect();
        if (look != nullptr && look->frameColor().isUsed()) {
            std::uint8_t red = 0;
            std::uint8_t green = 0;
            std::uint8_t blue = 0;
            look->frameColor().getRgb(red, green, blue);
            needle = pegRgb(red, green, blue);
            axis = needle;
        }
    }
    screen->line(centreX, centreY, centreX + cosine * radius / kScale, centreY - sine * radius / kScale, needle,
                 kNeedleWidth);
    PegBrush square;
    square.lineColor = axis;
    square.fillColor = axis;
    square.flags = PegBrush::kFill;
    square.width = 1;
    screen->rectangle(PegRect(centreX - kAxisHalf, centreY - kAxisHalf, centreX + kAxisHalf, centreY + kAxisHalf),
                      square);
}

CUIModelPointer::CUIModelPointer(UIF::CUIFValueModel* source, float offset) : m_offset(offset)
{
    if (!VXK_CHECK(source != nullptr, kCUIModelPointerSource, kAssertNoSource)) {
        return;
    }
    UIF::replaceHeld(m_source, source);
    m_source->addObserver(this);
}

CUIModelPointer::~CUIModelPointer()
{
    if (m_drawer != nullptr) {
        m_drawer->release();
    }
    if (m_source != nullptr) {
        m_source->removeObserver(this);
        UIF::replaceHeld(m_source, static_cast<UIF::CUIFValueModel*>(nullptr));
    }
}

float CUIModelPointer::value()
{
    return m_source != nullptr ? m_source->value() : 0.0f;
}

bool CUIModelPointer::isVisible()
{
    return m_source != nullptr && m_source->isVisible();
}

UIF::IUIFBitmapProvider* CUIModelPointer::bitmapProvider()
{
    if (m_drawer == nullptr && m_source != nullptr) {
        m_drawer = new CAngleDrawer(m_source, m_offset);
        m_drawer->retain();
    }
    return m_drawer;
}

}  // namespace UICUtil
