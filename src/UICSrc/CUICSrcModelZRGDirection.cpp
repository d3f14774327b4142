#include "UICSrc/CUICSrcModelZRGDirection.h"

#include "OSSI/Assert.h"

#include "kit/L32Screen.h"
#include "kit/PegThing.h"
#include "kit/PegTypes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace UICSrc {

namespace {

constexpr const char* kCUICSrcModelZRGDirectionSource = "CUICSrcModelZRGDirection";
constexpr std::int32_t kLineNoParameters = 107;
constexpr std::int32_t kTrigScale = 1024;
constexpr std::int32_t kRimInset = 4;
constexpr std::int32_t kDotRadius = 3;
constexpr std::int32_t kFullTurn = 360;

// The sine of whole degrees, scaled by 1024 and rounded, as a lookup table would hold it.
std::int32_t scaledSine(std::int32_t degrees)
{
    const std::int32_t turned = ((degrees % kFullTurn) + kFullTurn) % kFullTurn;
    const double radians = static_cast<double>(turned) * std::numbers::pi / 180.0;
    return static_cast<std::int32_t>(std::lround(std::sin(radians) * kTrigScale));
}

std::int32_t scaledCosine(std::int32_t degrees)
{
    return scaledSine(degrees + 90);
}

void fillDot(L32Screen& screen, std::int32_t x, std::int32_t y, PegColor color)
{
    PegBrush brush;
    brush.lineColor = color;
    brush.fillColor = color;
    brush.flags = PegBrush::kFill;
    brush.width = 1;
    screen.ellipse(PegRect(x - kDotRadius, y - kDotRadius, x + kDotRadius, y + kDotRadius), brush);
}

}  // namespace

void CUICSrcModelZRGDirection::handEnd(std::int32_t cx, std::int32_t cy, std::int32_t radius, float degrees,
                                       std::int32_t& x, std::int32_t& y)
{
    const auto angle = static_cast<std::int32_t>(degrees);
    x = cx + scaledCosine(angle) * radius / kTrigScale;
    y = cy - scaledSine(angle) * radius / kTrigScale;
}

void CUICSrcModelZRGDirection::CAngleDrawer::drawWithoutBitmap(PegThing* widget)
{
    L32Screen* const screen = PegThing::screen();
    if (m_model == nullptr || widget == nullptr || screen == nullptr) {
        return;
    }
    const PegRect client = widget->getClientRect();
    const std::int32_t cx = (client.left + client.right) / 2;
    const std::int32_t cy = (client.top + client.bottom) / 2;
    const std::int32_t width = client.right - client.left + 1;
    const std::int32_t height = client.bottom - client.top + 1;
    const std::int32_t radius = std::min(width, height) / 2 - kRimInset;
    std::int32_t x = 0;
    std::int32_t y = 0;
    handEnd(cx, cy, radius, m_model->value(), x, y);
    screen->line(cx, cy, x, y, pegRgb(0, 0, 191));
    fillDot(*screen, cx, cy, pegRgb(0, 191, 0));
    fillDot(*screen, x, y, pegRgb(191, 0, 0));
}

CUICSrcModelZRGDirection::CUICSrcModelZRGDirection(UICI::CUIParameters* parameters, std::int32_t selector)
    : m_parameters(parameters), m_selector(selector)
{
    VXK_CHECK(parameters != nullptr, kCUICSrcModelZRGDirectionSource, kLineNoParameters);
}

CUICSrcModelZRGDirection::~CUICSrcModelZRGDirection()
{
    dropAll();
}

bool CUICSrcModelZRGDirection::isReady()
{
    m_reference.take(*this);
    if (m_adapter == nullptr && m_parameters != nullptr) {
        m_adapter = m_parameters->adapter(parameterId());
        if (m_adapter != nullptr) {
            m_adapter->retain();
            m_adapter->addObserver(this);
        }
    }
    if (m_drawer == nullptr) {
        m_drawer = new CAngleDrawer(this);
        m_drawer->retain();
    }
    return true;
}

void CUICSrcModelZRGDirection::terminate()
{
    dropAll();
    // May delete the object: the last step.
    m_reference.give(*this);
}

void CUICSrcModelZRGDirection::dropAll()
{
    if (UICI::CUIParamAdapter* const adapter = std::exchange(m_adapter, nullptr)) {
        adapter->removeObserver(this);
        adapter->release();
    }
    if (CAngleDrawer* const drawer = std::exchange(m_drawer, nullptr)) {
        drawer->forgetModel();
        drawer->release();
    }
}

}  // namespace UICSrc
