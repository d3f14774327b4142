#include "UIM43/EbyScreenStandIns.h"

#include "UICEby/CDesignTransformationShare.h"
#include "UICEby/CUICEbyCombinedDesign.h"
#include "UIF/CUIFWidget.h"

#include <cmath>
#include <cstdio>

namespace UIM43::EbyStandIn {

namespace {

using EKind = UICEby::CDesignTransformationShare::EKind;

// The kind whose percentages the design keeps as a fraction.
constexpr std::int32_t kPercentKind = EKind::kStitchDensity;
constexpr float kPercent = 100.0f;
constexpr float kSelectedFrom = 0.001f;
// The kind that tells whether the selected design may be positioned.
constexpr std::int32_t kPositioningKind = EKind::kStretchX;

struct SRange {
    float minimum;
    float maximum;
    float neutral;
};

SRange rangeOf(std::int32_t kind)
{
    switch (kind) {
    case EKind::kMoveXTo:
    case EKind::kMoveXBy:
    case EKind::kMoveYTo:
    case EKind::kMoveYBy:
        return {-100000.0f, 100000.0f, 0.0f};
    case EKind::kRotateTo:
    case EKind::kRotateBy:
        return {-360.0f, 360.0f, 0.0f};
    case EKind::kScaleTo:
    case EKind::kScaleBy:
    case EKind::kScaleXTo:
    case EKind::kScaleXBy:
    case EKind::kScaleYTo:
    case EKind::kScaleYBy:
        return {0.1f, 1000.0f, 100.0f};
    case EKind::kMirrorX:
    case EKind::kMirrorY:
    case EKind::kStitchSplit:
        return {0.0f, 1.0f, 0.0f};
    case EKind::kStitchLength:
        return {0.5f, 12.7f, 8.0f};
    case EKind::kStitchDensity:
        return {25.0f, 300.0f, 100.0f};
    case EKind::kLetteringBy:
    case EKind::kLetteringTo:
        return {-100.0f, 100.0f, 0.0f};
    case EKind::kLetteringCountBy:
    case EKind::kLetteringCountTo:
        return {0.0f, 500.0f, 0.0f};
    default:
        return {0.0f, 0.0f, 0.0f};
    }
}

// The share's figure of `kind` (0 for the kinds it keeps none of).
float shareValue(const UICEby::CDesignTransformationShare& share, std::int32_t kind)
{
    switch (kind) {
    case EKind::kMoveXTo:
    case EKind::kMoveXBy:
        return static_cast<float>(share.getPosition().x);
    case EKind::kMoveYTo:
    case EKind::kMoveYBy:
        return static_cast<float>(share.getPosition().y);
    case EKind::kRotateTo:
    case EKind::kRotateBy:
        return share.getRotationAngle();
    case EKind::kScaleTo:
    case EKind::kScaleBy:
        return share.getUniformScale();
    case EKind::kScaleXTo:
    case EKind::kScaleXBy:
        return share.getHorizontalScale();
    case EKind::kScaleYTo:
    case EKind::kScaleYBy:
        return share.getVerticalScale();
    case EKind::kMirrorX:
        return share.isMirroredHorizontally() ? 1.0f : 0.0f;
    case EKind::kMirrorY:
        return share.isMirroredVertically() ? 1.0f : 0.0f;
    case EKind::kStitchSplit:
        return share.getStitchSettings().split != 0 ? 1.0f : 0.0f;
    case EKind::kStitchLength:
        return share.getStitchSettings().splitLength;
    case EKind::kStitchDensity:
        return share.getStitchSettings().densityFactor;
    case EKind::kLetteringBy:
    case EKind::kLetteringTo:
        return static_cast<float>(share.getLetteringValue());
    case EKind::kLetteringCountBy:
    case EKind::kLetteringCountTo:
        return static_cast<float>(share.getLetteringCount());
    default:
        return 0.0f;
    }
}

// The selected design's share (the combined design's own when none is selected); null without one.
UICEby::CDesignTransformationShare* selectedShare(UICEby::CUICEbyCombinedDesign& combined)
{
    return combined.getTransformationShare(combined.getSelectedDesign());
}

void hold(UICEby::CUICEbyCombinedDesign* combined, UICEby::IUIEbyDesignCB* observer)
{
    if (combined != nullptr) {
        combined->retain();
        combined->addDesignObserver(observer);
    }
}

void letGo(UICEby::CUICEbyCombinedDesign* combined, UICEby::IUIEbyDesignCB* observer)
{
    if (combined != nullptr) {
        combined->removeDesignObserver(observer);
        combined->release();
    }
}

}  // namespace

UIF::CUIFDefaultValueModel* plainModel(float minimum, float maximum)
{
    auto* model = new UIF::CUIFDefaultValueModel;
    model->setMinimum(minimum);
    model->setMaximum(maximum);
    return model;
}

CFixedRangeModel::CFixedRangeModel(float minimum, float maximum)
{
    CUIFDefaultValueModel::setMinimum(minimum);
    CUIFDefaultValueModel::setMaximum(maximum);
}

CModelDesignTransformation::CModelDesignTransformation(UICEby::CUICEbyCombinedDesign* combined, std::int32_t kind,
                                                       bool live)
    : m_combined(combined), m_kind(kind), m_live(live)
{
    hold(m_combined, this);
    updateText();
}

CModelDesignTransformation::~CModelDesignTransformation()
{
    letGo(m_combined, this);
    UIF::replaceHeld(m_textProvider, static_cast<UIF::CUIFSimpleTextProvider*>(nullptr));
}

float CModelDesignTransformation::defaultValue()
{
    return rangeOf(m_kind).neutral;
}

float CModelDesignTransformation::maximum()
{
    return rangeOf(m_kind).maximum;
}

float CModelDesignTransformation::minimum()
{
    return rangeOf(m_kind).minimum;
}

float CModelDesignTransformation::value()
{
    UICEby::CDesignTransformationShare* const share = m_combined != nullptr ? selectedShare(*m_combined) : nullptr;
    if (share == nullptr) {
        return 0.0f;
    }
    const float figure = shareValue(*share, m_kind);
    return m_kind == kPercentKind ? std::trunc(figure * kPercent + 0.5f) : figure;
}

void CModelDesignTransformation::setValue(float value)
{
    if (!m_live || m_combined == nullptr) {
        return;
    }
    m_combined->transformDesign(m_kind, m_kind == kPercentKind ? value / kPercent : value, 0.0f, true);
}

bool CModelDesignTransformation::hasDesign()
{
    return m_combined != nullptr && m_combined->getDesignCount() > 0;
}

bool CModelDesignTransformation::isEnabled()
{
    return hasDesign() && m_combined->isTransformationAllowed(m_kind);
}

bool CModelDesignTransformation::isSelected()
{
    return hasDesign() && std::fabs(value() - defaultValue()) >= kSelectedFrom;
}

UIF::IUIFTextProvider* CModelDesignTransformation::textProvider()
{
    if (m_textProvider == nullptr) {
        UIF::replaceHeld(m_textProvider, new UIF::CUIFSimpleTextProvider(m_text.data(), false));
    }
    return m_textProvider;
}

void CModelDesignTransformation::onDesignChanged(bool /*full*/, std::int32_t /*reason*/)
{
    updateText();
    notifyObservers();
}

void CModelDesignTransformation::updateText()
{
    std::snprintf(m_text.data(), m_text.size(), "%d", static_cast<int>(value()));
}

CModelDesignPositioningTransformation::CModelDesignPositioningTransformation(UICEby::CUICEbyCombinedDesign* combined)
    : m_combined(combined)
{
    hold(m_combined, this);
    m_changed = positioningChanged();
}

CModelDesignPositioningTransformation::~CModelDesignPositioningTransformation()
{
    letGo(m_combined, this);
}

bool CModelDesignPositioningTransformation::isEnabled()
{
    return m_combined != nullptr && m_combined->getDesignCount() > 0 &&
           m_combined->isTransformationAllowed(kPositioningKind);
}

void CModelDesignPositioningTransformation::onDesignChanged(bool /*full*/, std::int32_t /*reason*/)
{
    const bool changed = positioningChanged();
    if (changed != m_changed) {
        m_changed = changed;
        notifyObservers();
    }
}

bool CModelDesignPositioningTransformation::positioningChanged()
{
    UICEby::CDesignTransformationShare* const share = m_combined != nullptr ? selectedShare(*m_combined) : nullptr;
    return share != nullptr && share->hasPositioningChange();
}

CModelIncrementKnobActions::CModelIncrementKnobActions(UICEby::CUICEbyCombinedDesign* combined) : m_combined(combined)
{
    if (m_combined != nullptr) {
        m_combined->retain();
    }
}

CModelIncrementKnobActions::~CModelIncrementKnobActions()
{
    if (m_combined != nullptr) {
        m_combined->release();
    }
}

void CModelIncrementKnobActions::setValue(float value)
{
    // Values beyond a whole number of the 32-bit range are no function.
    if (!(std::fabs(value) < 2147483520.0f)) {
        return;
    }
    const auto chosen = static_cast<std::int32_t>(value);
    if (chosen != m_function) {
        if (chosen != kSwitchOffFour) {
            m_function = chosen;
        } else if (m_function == 4) {
            m_function = kNone;
        }
        notifyObservers();
        return;
    }
    if (m_combined == nullptr) {
        return;
    }
    if (m_function == kCentre) {
        m_combined->centreInHoop(false, m_combined->getSelectedDesign(), true);
    } else if (m_function == kQuarterTurn) {
        m_combined->transformDesign(EKind::kRotateQuarter, 0.0f, 0.0f, true);
    }
}

}  // namespace UIM43::EbyStandIn
