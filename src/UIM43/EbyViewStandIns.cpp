/*
 * Turns knob turns, entered stitch numbers and setting edits into calls on the embroidery
 * controller and the combined design. Stitch settings take two stages: models store edits in the
 * shared CStitchSettingBuffers, and an apply action later commits them to the design or reverts
 * them. The position and size models skip that stage and write straight through. Both kinds read
 * the selected design, or the combined one when none is selected, and pass design changes on to
 * their own observers. Reference counts keep the design and the buffers alive, and observers are
 * removed before the count is given back.
 */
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

// The share of the selected design, or of the whole without a selection.
UICEby::CDesignTransformationShare* selectedShare(UICEby::CUICEbyCombinedDesign* design)
{
    if (design == nullptr) {
        return nullptr;
    }
    return design->getSelectedDesignIndex() >= 0 ? design->getTransformationShare(design->getSelectedDesign())
                                                 : design->getCombinedDesignShare();
}

}  // namespace

UICI::IUIAction* controlEvent(UICEby::CUICEbyControl* control, CActionControlEvent::Gen gen)
{
    // Null is handed on instead of an action, because CActionControlEvent::run calls through the
    // controller without testing it.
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
    // Tested first, since converting NaN, an infinity or a float too big for int32 is undefined;
    // such a turn gives 0, not a capped step.
    if (!std::isfinite(turn) || std::fabs(turn) >= kLargestTurn) {
        return 0;
    }
    if (turn > 0.0f && turn <= kSingleStepTurn) {
        return 1;
    }
    if (turn < 0.0f && turn >= -kSingleStepTurn) {
        return -1;
    }
    // Zero and turns beyond 10 arrive here: 10 gives 1 above, 10.9 gives 10 and -12.7 gives -12.
    return static_cast<std::int32_t>(std::trunc(turn));
}

void CActionGoToUserStitch::run(float /*context*/)
{
    if (m_control == nullptr) {
        return;
    }
    EBYI::CMsgEBYRunningIsAllowed::CMsgEBYRunningIsAllowedSender running;
    // Every path below must reach the matching message at the end, which allows running again, so
    // no early return may come between the two.
    running.sendMsgEBYRunningIsAllowed(false);
    // The index counts from 0 and the box from 1: index 41 shows as 42, and entering 50 skips by
    // 8.
    const std::int32_t current = m_control->getCurrentStitchIndex() + 1;
    const PARI::CParameterRef number(new PARI::CParameter(kNumberParameter, new PARI::CVariant(current)));
    // Without the message-box window nobody can answer.
    if (UICUtil::IUIWinMsgBox::factory() != nullptr &&
        UICUtil::IUIWinMsgBox::show(UICUtil::IUIWinMsgBox::kTypeNumberEntry, "#", number, nullptr, nullptr) ==
            UICUtil::IUIWinMsgBox::kConfirmed) {
        const PARI::CVariant* const entered = number->getValue();
        if (entered != nullptr && entered->isNumeric()) {
            // Subtracted in 64 bits so that a far-off entry cannot wrap, then clamped to what the
            // skip call takes.
            const std::int64_t difference = static_cast<std::int64_t>(entered->getLong()) - current;
            if (difference != 0) {
                m_control->genSkipStitches(static_cast<std::int32_t>(
                    std::clamp<std::int64_t>(difference, INT32_MIN, static_cast<std::int64_t>(INT32_MAX))));
            }
        }
    }
    running.sendMsgEBYRunningIsAllowed(true);
}

CStitchSettingBuffers::SRange CStitchSettingBuffers::rangeOf(std::int32_t kind)
{
    switch (kind) {
    case kLength:
        return SRange{0.5f, 12.7f, 8.0f};
    case kDensity:
        return SRange{25.0f, 300.0f, 100.0f};
    default:
        return SRange{0.0f, 1.0f, 0.0f};
    }
}

CStitchSettingBuffers::CStitchSettingBuffers(UICEby::CUICEbyCombinedDesign* design) : m_design(design)
{
    if (m_design != nullptr) {
        m_design->retain();
        m_design->addDesignObserver(this);
    }
    load();
}

CStitchSettingBuffers::~CStitchSettingBuffers()
{
    if (m_design != nullptr) {
        m_design->removeDesignObserver(this);
        m_design->release();
    }
}

std::size_t CStitchSettingBuffers::index(std::int32_t kind)
{
    // Kinds 21 to 23 become slots 0 to 2; a kind outside that range lands on the nearest end, so
    // the index stays within the array.
    return static_cast<std::size_t>(std::clamp(kind, kSplit, kDensity) - kSplit);
}

void CStitchSettingBuffers::store(std::int32_t kind, float value)
{
    if (!std::isfinite(value)) {
        return;
    }
    float rounded = value;
    if (kind == kLength) {
        rounded = std::round(value * 10.0f) / 10.0f;
    } else {
        rounded = std::round(value);
    }
    const SRange range = rangeOf(kind);
    // Clamped after rounding: a length of 0.44 first becomes 0.4 and ends at the minimum 0.5.
    rounded = std::clamp(rounded, range.minimum, range.maximum);
    SBuffer& buffer = m_buffers[index(kind)];
    // Set even when the value stays the same; commit compares with the design before it writes.
    buffer.changed = true;
    if (buffer.value != rounded) {
        buffer.value = rounded;
        notifyModels();
    }
}

bool CStitchSettingBuffers::isAllowed(std::int32_t kind)
{
    return m_design != nullptr && m_design->isTransformationAllowed(kind);
}

float CStitchSettingBuffers::designValue(std::int32_t kind)
{
    const SRange range = rangeOf(kind);
    if (m_design == nullptr) {
        return range.neutral;
    }
    UICEby::CDesignTransformationShare* const share =
        m_design->getSelectedDesignIndex() >= 0 ? m_design->getTransformationShare(m_design->getSelectedDesign())
                                                : m_design->getCombinedDesignShare();
    if (share == nullptr) {
        return range.neutral;
    }
    const UEPI::CRecalculationSettings& settings = share->getStitchSettings();
    switch (kind) {
    case kSplit:
        return settings.split != 0 ? 1.0f : 0.0f;
    case kLength:
        return settings.splitLength;
    default:
        // A factor of 1.25 shows as 125. The rounding also matters to commit: a factor of 1.004
        // reads as 100, so a buffer of 100 counts as equal and the factor stays.
        return std::round(settings.densityFactor * kPercent);
    }
}

void CStitchSettingBuffers::load()
{
    for (std::int32_t kind = kSplit; kind <= kDensity; ++kind) {
        m_buffers[index(kind)] = SBuffer{designValue(kind), false};
    }
    // Index and design are both kept, so that onDesignChanged notices either one changing; the
    // pointer is only compared.
    m_loadedIndex = m_design != nullptr ? m_design->getSelectedDesignIndex() : kNoSelection;
    m_loadedDesign = m_design != nullptr ? m_design->getSelectedDesign() : nullptr;
}

void CStitchSettingBuffers::commit()
{
    for (std::int32_t kind = kSplit; kind <= kDensity; ++kind) {
        SBuffer& buffer = m_buffers[index(kind)];
        if (!buffer.changed) {
            continue;
        }
        // Cleared before the write and also when nothing needs writing, so a second commit without
        // new edits leaves the design alone.
        buffer.changed = false;
        if (m_design != nullptr && std::fabs(buffer.value - designValue(kind)) > kSameWithin) {
            const float written = kind == kDensity ? buffer.value / kPercent : buffer.value;
            // Should this call back into onDesignChanged, the edits still waiting in the loop
            // survive as long as the selection stays the same.
            m_design->transformDesign(kind, written, 0.0f, false);
        }
    }
    notifyModels();
}

void CStitchSettingBuffers::revert()
{
    load();
    notifyModels();
}

void CStitchSettingBuffers::addModel(UIF::CUIFPresentationModel* model)
{
    if (std::find(m_models.begin(), m_models.end(), model) == m_models.end()) {
        m_models.push_back(model);
    }
}

void CStitchSettingBuffers::removeModel(UIF::CUIFPresentationModel* model)
{
    m_models.erase(std::remove(m_models.begin(), m_models.end(), model), m_models.end());
}

void CStitchSettingBuffers::onDesignChanged(bool /*full*/, std::int32_t /*reason*/)
{
    // Only another design throws the edits away; every change may change
    // what the design allows.
    if (m_design != nullptr &&
        (m_design->getSelectedDesignIndex() != m_loadedIndex || m_design->getSelectedDesign() != m_loadedDesign)) {
        load();
    }
    notifyModels();
}

void CStitchSettingBuffers::notifyModels()
{
    // A copy: an observer may let a model go.
    const std::vector<UIF::CUIFPresentationModel*> models = m_models;
    for (UIF::CUIFPresentationModel* model : models) {
        // The live list decides: a model destroyed by an earlier notice has removed itself there,
        // so its pointer in the copy is compared but not used. A model added meanwhile waits for
        // the next notice.
        if (std::find(m_models.begin(), m_models.end(), model) != m_models.end()) {
            model->notifyObservers();
        }
    }
}

CModelStitchSetting::CModelStitchSetting(CStitchSettingBuffers* buffers, std::int32_t kind)
    : m_buffers(buffers), m_kind(kind), m_range(CStitchSettingBuffers::rangeOf(kind))
{
    // The buffers are used unchecked from here on, so null is not accepted.
    m_buffers->retain();
    m_buffers->addModel(this);
}

CModelStitchSetting::~CModelStitchSetting()
{
    if (m_text != nullptr) {
        m_text->release();
    }
    // Unregistered before the release, which may destroy the buffers if this was the last hold.
    m_buffers->removeModel(this);
    m_buffers->release();
}

bool CModelStitchSetting::isSelected()
{
    return std::fabs(value() - m_range.neutral) > kSameWithin;
}

UIF::IUIFTextProvider* CModelStitchSetting::textProvider()
{
    if (m_text == nullptr) {
        m_text = new CText;
        m_text->retain();
    }
    // The one provider is refilled on each call, so a pointer handed out earlier shows the newest
    // text too.
    m_text->set(text());
    return m_text;
}

std::string CModelStitchSetting::text()
{
    char shown[32] = {};
    const float v = value();
    if (m_kind == CStitchSettingBuffers::kLength) {
        std::snprintf(shown, sizeof shown, "%.1f mm", static_cast<double>(v));
    } else if (m_kind == CStitchSettingBuffers::kDensity) {
        std::snprintf(shown, sizeof shown, "%d %%", static_cast<int>(std::lround(v)));
    } else {
        std::snprintf(shown, sizeof shown, "%d", static_cast<int>(std::lround(v)));
    }
    return shown;
}

CActionApplyStitchSettings::CActionApplyStitchSettings(CStitchSettingBuffers* buffers, bool commit)
    : m_buffers(buffers), m_commit(commit)
{
    m_buffers->retain();
}

CActionApplyStitchSettings::~CActionApplyStitchSettings()
{
    m_buffers->release();
}

void CActionApplyStitchSettings::run(float /*context*/)
{
    if (m_commit) {
        m_buffers->commit();
    } else {
        m_buffers->revert();
    }
}

// The kind fixes limits and neutral value for good: kSize has 100 as its neutral value, any other
// kind the wide position range around 0. No value is cached, so `value` reads the design each
// time.
CModelImmediateTransformation::CModelImmediateTransformation(UICEby::CUICEbyCombinedDesign* design, std::int32_t kind)
    : m_design(design),
      m_kind(kind),
      m_minimum(kind == kSize ? 0.1f : -100000.0f),
      m_maximum(kind == kSize ? 1000.0f : 100000.0f),
      m_neutral(kind == kSize ? 100.0f : 0.0f)
{
    if (m_design != nullptr) {
        m_design->retain();
        m_design->addDesignObserver(this);
    }
}

CModelImmediateTransformation::~CModelImmediateTransformation()
{
    if (m_text != nullptr) {
        m_text->release();
    }
    if (m_design != nullptr) {
        m_design->removeDesignObserver(this);
        m_design->release();
    }
}

float CModelImmediateTransformation::value()
{
    const UICEby::CDesignTransformationShare* const share = selectedShare(m_design);
    if (share == nullptr) {
        // Without a design or a share a position shows 0 and a size 100.
        return m_neutral;
    }
    switch (m_kind) {
    case kPositionX:
        return static_cast<float>(share->getPosition().x);
    case kPositionY:
        return static_cast<float>(share->getPosition().y);
    default:
        return share->getUniformScale();
    }
}

void CModelImmediateTransformation::setValue(float value)
{
    if (m_design != nullptr && std::isfinite(value)) {
        // Clamped before the write: a size of 0 is sent as 0.1. No notice is sent from here;
        // observers are told by onDesignChanged.
        m_design->transformDesign(m_kind, std::clamp(value, m_minimum, m_maximum), 0.0f, true);
    }
}

bool CModelImmediateTransformation::isSelected()
{
    return std::fabs(value() - m_neutral) > kSameWithin;
}

bool CModelImmediateTransformation::isEnabled()
{
    return m_design != nullptr && m_design->isTransformationAllowed(m_kind);
}

UIF::IUIFTextProvider* CModelImmediateTransformation::textProvider()
{
    if (m_text == nullptr) {
        m_text = new CText;
        m_text->retain();
    }
    // Rounded for display only: a size of 99.6 reads 100 yet still counts as selected, since
    // isSelected tests the raw value.
    m_text->set(std::to_string(static_cast<long>(std::lround(value()))));
    return m_text;
}

void CModelImmediateTransformation::onDesignChanged(bool /*full*/, std::int32_t /*reason*/)
{
    notifyObservers();
}

}  // namespace UIM43::EbyStandIn
