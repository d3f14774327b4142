#include "UIM43/EbyViewStandIns.h"

#include "UICEby/CDesignTransformationShare.h"
#include "UICEby/CUICEbyCombinedDesign.h"
#include "UICEby/CUICEbyControl.h"
#include "UICUtil/IUIWinMsgBox.h"

#include "EBYI/CMsgEBYRunningIsAllowed.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace UIM43::EbyStandIn {

namespace {

UIF::CUIFDefaultValueModel* heldModel(float minimum, float maximum, float value)
{
    auto* model = new UIF::CUIFDefaultValueModel;
    model->retain();
    model->setMinimum(minimum);
    model->setMaximum(maximum);
    model->setValue(value);
    return model;
}

constexpr std::int32_t kFirstDirectionOn = 5;
constexpr std::int32_t kSecondDirectionOn = 7;

}  // namespace

CEndlessSettings::CEndlessSettings()
    : m_count(heldModel(1.0f, kMostCopies, 1.0f)),
      m_distance(heldModel(-kDistanceLimit, kDistanceLimit, 0.0f)),
      m_scale(heldModel(0.0f, 1.0f, 0.0f)),
      m_preview(new UIF::CUIFDefaultPresentationModel)
{
    m_count->setDefaultValue(1.0f);
    m_preview->retain();
    for (std::int32_t n = 1; n <= kDirections; ++n) {
        const bool on = n == kFirstDirectionOn || n == kSecondDirectionOn;
        m_directions[static_cast<std::size_t>(n - 1)] = heldModel(0.0f, 1.0f, on ? 1.0f : 0.0f);
    }
    for (UIF::CUIFDefaultValueModel*& point : m_points) {
        point = heldModel(0.0f, 1.0f, 0.0f);
    }
}

CEndlessSettings::~CEndlessSettings()
{
    for (UIF::CUIFDefaultValueModel* model : m_directions) {
        model->release();
    }
    for (UIF::CUIFDefaultValueModel* model : m_points) {
        model->release();
    }
    m_count->release();
    m_distance->release();
    m_scale->release();
    m_preview->release();
}

UIF::CUIFValueModel* CEndlessSettings::direction(std::int32_t n) const
{
    return m_directions[static_cast<std::size_t>(std::clamp(n, 1, kDirections) - 1)];
}

UIF::CUIFValueModel* CEndlessSettings::linkPoint(std::int32_t n) const
{
    return m_points[static_cast<std::size_t>(std::clamp(n, 0, kLinkPoints - 1))];
}

void CEndlessSettings::init()
{
    m_distance->setValue(0.0f);
    m_scale->setValue(0.0f);
    m_count->setMaximum(kMostCopies);
    m_count->setDefaultValue(1.0f);
    m_count->setValue(m_count->defaultValue());
}

void CEndlessSettings::chooseLinkPoint(std::int32_t n)
{
    for (std::int32_t point = 0; point < kLinkPoints; ++point) {
        m_points[static_cast<std::size_t>(point)]->setValue(point == n ? 1.0f : 0.0f);
    }
}

CActionEndless::CActionEndless(CEndlessSettings* settings, EDo what, std::int32_t point)
    : m_settings(settings), m_what(what), m_point(point)
{
    m_settings->retain();
}

CActionEndless::~CActionEndless()
{
    m_settings->release();
}

void CActionEndless::run(float /*context*/)
{
    switch (m_what) {
    case EDo::kInit:
        m_settings->init();
        break;
    case EDo::kApply:
        m_settings->apply();
        break;
    case EDo::kChoose:
        m_settings->chooseLinkPoint(m_point);
        break;
    }
}

}  // namespace UIM43::EbyStandIn
