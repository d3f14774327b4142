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

// A knob turn up to this far either way moves one stitch.
constexpr float kSingleStepTurn = 10.0f;
// Beyond it a step does not fit the event.
constexpr float kLargestTurn = 1.0e9f;
constexpr float kPercent = 100.0f;
// How far a setting may lie from the design's before it counts as another.
constexpr float kSameWithin = 0.001f;
constexpr std::int32_t kNoSelection = -3;

}  // namespace

UICI::IUIAction* controlEvent(UICEby::CUICEbyControl* control, CActionControlEvent::Gen gen)
{
    return control != nullptr ? new CActionControlEvent(control, gen) : nullptr;
}

CActionSkipStep::CActionSkipStep(UICI::IUIAction* skip)
{
    UIF::replaceHeld(m_skip, skip);
}

CActionSkipStep::~CActionSkipStep()
{
    UIF::replaceHeld(m_skip, static_cast<UICI::IUIAction*>(nullptr));
}

void CActionSkipStep::run(float turn)
{
    if (m_skip != nullptr) {
        m_skip->run(static_cast<float>(stepOf(turn)));
    }
}

std::int32_t CActionSkipStep::stepOf(float turn)
{
    if (!std::isfinite(turn) || std::fabs(turn) >= kLargestTurn) {
        return 0;
    }
    if (turn > 0.0f && turn <= kSingleStepTurn) {
        return 1;
    }
    if (turn < 0.0f && turn >= -kSingleStepTurn) {
        return -1;
    }
    return static_cast<std::int32_t>(std::trunc(turn));
}

void CActionGoToUserStitch::run(float /*context*/)
{
    if (m_control == nullptr) {
        return;
    }
    EBYI::CMsgEBYRunningIsAllowed::CMsgEBYRunningIsAllowedSender running;
    running.sendMsgEBYRunningIsAllowed(false);
    const std::int32_t current = m_control->getCurrentStitchIndex() + 1;
    const PARI::CParameterRef number(new PARI::CParameter(kNumberParameter, new PARI::CVariant(current)));
    // Without the message-box window nobody can answer.
    if (UICUtil::IUIWinMsgBox::factory() != nullptr &&
        UICUtil::IUIWinMsgBox::show(UICUtil::IUIWinMsgBox::kTypeNumberEntry, "#", number, nullptr, nullptr) ==
            UICUtil::IUIWinMsgBox::kConfirmed) {
        const PARI::CVariant* const entered = number->getValue();
        if (entered != nullptr && entered->isNumeric()) {
            const std::int64_t difference = static_cast<std::int64_t>(entered->getLong()) - current;
            if (difference != 0) {
                m_control->genSkipStitches(static_cast<std::int32_t>(
                    std::clamp<std::int64_t>(difference, INT32_MIN, static_cast<std::int64_t>(INT32_MAX))));
            }
        }
    }
    running.sendMsgEBYRunningIsAllowed(true);
}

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
