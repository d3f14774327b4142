/*
 * Presents single figures of the selected design, such as position, angle or a scale, as editable
 * values with limits and a text. A live model writes straight to the combined design. The others
 * park their figure in a pending table shared by kind until `apply` either carries it out or
 * replaces it with the design's own figure. Design changes come back through `onDesignChanged`,
 * which refreshes the table, the text and the observers. The model list, the table and the
 * applying flag are static and unlocked, so all models belong on one thread.
 */
#include "UICEby/CModelDesignTransformation.h"

#include "UICEby/CDesignTransformationShare.h"
#include "UICEby/CUICEbyCombinedDesign.h"

#include "OSSI/Assert.h"
#include "UIF/IUIFTextProvider.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace UICEby {

namespace {

using EKind = CDesignTransformationShare::EKind;

constexpr float kPercent = 100.0F;
constexpr float kSelectedFrom = 0.001F;

bool isKind(std::int32_t kind)
{
    return kind >= 0 && kind < CModelDesignTransformation::kKindCount;
}

// A value that is no number or lies beyond the 32-bit range truncates to 0 or its end.
int truncated(float value)
{
    if (!std::isfinite(value)) {
        return 0;
    }
    // The clamp is done in double because float cannot hold 2147483647; it would round up to
    // 2147483648, which no longer fits an int. So 3e9 gives 2147483647, while infinity has already
    // left as 0.
    return static_cast<int>(std::clamp(static_cast<double>(value), -2147483648.0, 2147483647.0));
}

}  // namespace

std::vector<CModelDesignTransformation*> CModelDesignTransformation::s_models;
// One slot per kind, not per model: models of the same kind share it, even across combined
// designs. Figures are kept in the design's units, so for `kPercentKind` a factor and not a
// percentage.
std::array<float, CModelDesignTransformation::kKindCount> CModelDesignTransformation::s_pending{};
// While set, `onDesignChanged` does nothing, which protects pending figures that `apply` has not
// reached yet.
bool CModelDesignTransformation::s_applying = false;

void CModelDesignTransformation::CActionApply::run(float /*context*/)
{
    apply(m_flag);
}

CModelDesignTransformation::CModelDesignTransformation(CUICEbyCombinedDesign* combined, std::int32_t kind, bool live)
    : m_live(live), m_kind(kind), m_combined(combined)
{
    VXK_CHECK(combined != nullptr, kSource, kAssertNoDesign);
    s_models.push_back(this);
    // Overwrites the slot of this kind, so a figure still pending there from another model is
    // replaced by the design's.
    takeDesignValue();
    if (m_combined != nullptr) {
        m_combined->retain();
        m_combined->addDesignObserver(this);
    }
    updateText();
}

CModelDesignTransformation::~CModelDesignTransformation()
{
    UIF::replaceHeld(m_textProvider, static_cast<UIF::CUIFSimpleTextProvider*>(nullptr));
    if (m_combined != nullptr) {
        // Observing ends before the reference is given back, since that release may be the last
        // one.
        m_combined->removeDesignObserver(this);
        m_combined->release();
    }
    s_models.erase(std::remove(s_models.begin(), s_models.end(), this), s_models.end());
}

CModelDesignTransformation::CActionApply* CModelDesignTransformation::createActionApply(std::int32_t flag)
{
    return new CActionApply(flag);
}

void CModelDesignTransformation::apply(std::int32_t flag)
{
    // Only the low byte decides: 1 applies, while 0 and 0x100 both discard the pending figures.
    const bool applying = (flag & 0xFF) != 0;
    // Each transformation can report a design change. With X at 500 and a rotation of 30 both
    // pending, the report for X would otherwise reset the rotation slot to the design's old angle
    // before its turn came.
    s_applying = true;
    // A model may go while the designs change (a widget let go of it): walk a copy, asking the list each time.
    const std::vector<CModelDesignTransformation*> models = s_models;
    for (CModelDesignTransformation* model : models) {
        if (std::find(s_models.begin(), s_models.end(), model) == s_models.end() || model->m_combined == nullptr) {
            continue;
        }
        if (!applying) {
            model->takeDesignValue();
            continue;
        }
        if (!model->m_live && model->m_modified && isKind(model->m_kind)) {
            const float pending = s_pending[static_cast<std::size_t>(model->m_kind)];
            // An exact comparison is enough, because an untouched slot holds the very float that
            // `designValue` returned; an equal figure causes no transformation.
            if (pending != designValue(*model->m_combined, model->m_kind)) {
                model->m_combined->transformDesign(model->m_kind, pending, 0.0F, true);
            }
        }
        model->m_modified = false;
    }
    s_applying = false;
    // Second pass with the flag cleared: every model still listed reads back what the design
    // really took, which may differ from the request, and only then tells its observers. The list
    // is copied anew because the first pass may have changed it.
    const std::vector<CModelDesignTransformation*> shown = s_models;
    for (CModelDesignTransformation* model : shown) {
        if (std::find(s_models.begin(), s_models.end(), model) == s_models.end()) {
            continue;
        }
        model->takeDesignValue();
        model->updateText();
        model->notifyObservers();
    }
}

float CModelDesignTransformation::pendingValue(std::int32_t kind)
{
    return isKind(kind) ? s_pending[static_cast<std::size_t>(kind)] : 0.0F;
}

float CModelDesignTransformation::designValue(CUICEbyCombinedDesign& combined, std::int32_t kind)
{
    // The figure is that of the share for the current selection, so the same model shows another
    // figure once the selection changes. Without a share it reads 0.
    const CDesignTransformationShare* const share = combined.getTransformationShare(combined.getSelectedDesign());
    if (share == nullptr) {
        return 0.0F;
    }
    // The To and By kinds of a pair both report the current absolute figure, not the last step.
    switch (kind) {
    case EKind::kMoveXTo:
    case EKind::kMoveXBy:
        return static_cast<float>(share->getPosition().x);
    case EKind::kMoveYTo:
    case EKind::kMoveYBy:
        return static_cast<float>(share->getPosition().y);
    case EKind::kRotateTo:
    case EKind::kRotateBy:
        return share->getRotationAngle();
    case EKind::kScaleTo:
    case EKind::kScaleBy:
        return share->getUniformScale();
    case EKind::kScaleXTo:
    case EKind::kScaleXBy:
        return share->getHorizontalScale();
    case EKind::kScaleYTo:
    case EKind::kScaleYBy:
        return share->getVerticalScale();
    case EKind::kMirrorX:
        return share->isMirroredHorizontally() ? 1.0F : 0.0F;
    case EKind::kMirrorY:
        return share->isMirroredVertically() ? 1.0F : 0.0F;
    case EKind::kStitchSplit:
        return share->getStitchSettings().split != 0 ? 1.0F : 0.0F;
    case EKind::kStitchLength:
        return share->getStitchSettings().splitLength;
    case EKind::kStitchDensity:
        return share->getStitchSettings().densityFactor;
    case EKind::kLetteringBy:
    case EKind::kLetteringTo:
        return static_cast<float>(share->getLetteringValue());
    case EKind::kLetteringCountBy:
    case EKind::kLetteringCountTo:
        return static_cast<float>(share->getLetteringCount());
    default:
        return 0.0F;
    }
}

// The neutral figure of a kind in the units shown to the user: density is 100 here, while the
// share keeps it as a factor of 1.0.
float CModelDesignTransformation::referenceValueOf(std::int32_t kind)
{
    switch (kind) {
    case EKind::kScaleTo:
    case EKind::kScaleBy:
    case EKind::kScaleXTo:
    case EKind::kScaleXBy:
    case EKind::kScaleYTo:
    case EKind::kScaleYBy:
    case EKind::kStitchDensity:
        return 100.0F;
    case EKind::kStitchLength:
        return 8.0F;
    default:
        return 0.0F;
    }
}

namespace {

// The lower and upper limit of a kind's value; 0 and 0 for a kind without.
struct SLimits {
    float lower;
    float upper;
};

// Limits are in shown units and apply before any percent conversion. Equal limits mean that the
// kind is not limited.
SLimits limitsOf(std::int32_t kind)
{
    switch (kind) {
    case EKind::kMoveXTo:
    case EKind::kMoveXBy:
    case EKind::kMoveYTo:
    case EKind::kMoveYBy:
        return {-100000.0F, 100000.0F};
    case EKind::kRotateTo:
    case EKind::kRotateBy:
        return {-360.0F, 360.0F};
    case EKind::kScaleTo:
    case EKind::kScaleBy:
    case EKind::kScaleXTo:
    case EKind::kScaleXBy:
    case EKind::kScaleYTo:
    case EKind::kScaleYBy:
        return {0.1F, 1000.0F};
    case EKind::kMirrorX:
    case EKind::kMirrorY:
    case EKind::kStitchSplit:
        return {0.0F, 1.0F};
    case EKind::kStitchLength:
        return {0.5F, 12.7F};
    case EKind::kStitchDensity:
        return {25.0F, 300.0F};
    case EKind::kLetteringBy:
    case EKind::kLetteringTo:
        return {-100.0F, 100.0F};
    case EKind::kLetteringCountBy:
    case EKind::kLetteringCountTo:
        return {0.0F, 500.0F};
    default:
        return {0.0F, 0.0F};
    }
}

}  // namespace

float CModelDesignTransformation::upperLimitOf(std::int32_t kind)
{
    return limitsOf(kind).upper;
}

float CModelDesignTransformation::lowerLimitOf(std::int32_t kind)
{
    return limitsOf(kind).lower;
}

UIF::IUIFTextProvider* CModelDesignTransformation::textProvider()
{
    // Created on first request and then kept, so later calls return the same provider.
    if (m_textProvider == nullptr) {
        UIF::replaceHeld(m_textProvider, new UIF::CUIFSimpleTextProvider(m_text.data(), false));
    }
    return m_textProvider;
}

bool CModelDesignTransformation::hasDesign() const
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

float CModelDesignTransformation::value()
{
    float figure = 0.0F;
    if (m_live) {
        figure = m_combined != nullptr ? designValue(*m_combined, m_kind) : 0.0F;
    } else {
        figure = pendingValue(m_kind);
    }
    if (m_kind == kPercentKind) {
        // Adding one half before truncating rounds to the nearest whole percent: a factor of 1.256
        // becomes 126.1 and shows as 126.
        return static_cast<float>(truncated(figure * kPercent + 0.5F));
    }
    return figure;
}

void CModelDesignTransformation::setValue(float value)
{
    if (m_combined == nullptr || !std::isfinite(value)) {
        return;
    }
    const float upper = upperLimitOf(m_kind);
    const float lower = lowerLimitOf(m_kind);
    // Kinds without limits report 0 and 0; clamping to those would turn every entry into 0.
    if (upper > lower) {
        value = std::clamp(value, lower, upper);
    }
    if (m_kind == kPercentKind) {
        // Comes after the clamp, since the limits are percentages: an entry of 50 within them is
        // passed on as 0.5, and `value` turns it back into 50.
        value /= kPercent;
    }
    if (m_live) {
        // Nothing is stored or redrawn here; the text follows when the combined design reports the
        // change to `onDesignChanged`.
        m_combined->transformDesign(m_kind, value, 0.0F, true);
        return;
    }
    // Marks only the model that was edited, so `apply` transforms through this one and not through
    // others that merely show the same slot.
    m_modified = true;
    if (!isKind(m_kind)) {
        return;
    }
    s_pending[static_cast<std::size_t>(m_kind)] = value;
    // All models of the kind are refreshed, since they share the slot; live ones go on showing the
    // design's figure. The copy keeps the walk valid if an observer adds or removes models.
    const std::vector<CModelDesignTransformation*> models = s_models;
    for (CModelDesignTransformation* model : models) {
        if (model->m_kind == m_kind && std::find(s_models.begin(), s_models.end(), model) != s_models.end()) {
            model->updateText();
            model->notifyObservers();
        }
    }
}

void CModelDesignTransformation::onDesignChanged(bool /*full*/, std::int32_t /*reason*/)
{
    if (s_applying) {
        return;
    }
    // A design change from outside `apply` discards the pending figure of this kind in favour of
    // the design's.
    takeDesignValue();
    updateText();
    notifyObservers();
}

void CModelDesignTransformation::takeDesignValue()
{
    if (m_combined != nullptr && isKind(m_kind)) {
        s_pending[static_cast<std::size_t>(m_kind)] = designValue(*m_combined, m_kind);
    }
}

void CModelDesignTransformation::updateText()
{
    // The text is built from `value`, so a live model shows the design and any other the pending
    // slot; a length of 8 reads "8.0 mm". Other figures lose their fraction towards zero, so -2.7
    // reads "-2".
    const float shown = value();
    if (m_kind == kLengthKind) {
        std::snprintf(m_text.data(), m_text.size(), "%.1f mm", static_cast<double>(shown));
    } else if (m_kind == kPercentKind) {
        std::snprintf(m_text.data(), m_text.size(), "%d %%", truncated(shown));
    } else {
        std::snprintf(m_text.data(), m_text.size(), "%d", truncated(shown));
    }
}

CModelDesignTransformation* CUICEbyCombinedDesign::createModelDesignTransformation(std::int32_t kind, bool live)
{
    // The model retains this combined design in its constructor, so the design outlives it.
    return new CModelDesignTransformation(this, kind, live);
}

}  // namespace UICEby
