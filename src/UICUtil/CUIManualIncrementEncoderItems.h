// The bindings a knob mapper keeps on its stack: a plain action (or nothing), a parameter, or a value model.
#pragma once

#include "UICUtil/CUIManualIncrementEncoder.h"

#include "UICI/IUIAction.h"
#include "UIF/CUIFModel.h"

#include <cstdint>
#include <optional>

namespace UICI {
class CUIParamAdapter;
}

namespace UIF {
class CUIFValueModel;
}

namespace UICUtil {

// A plain binding: the action (retained, or none: the knob is blocked) runs
// with the increment. The factor is the value units per knob revolution.
class CUIManualIncrementEncoder::CActionItem {
public:
    CActionItem(float factor, UICI::IUIAction* action);
    virtual ~CActionItem();

    CActionItem(const CActionItem&) = delete;
    CActionItem& operator=(const CActionItem&) = delete;

    virtual void increment(float value);

    float factor() const { return m_factor; }

protected:
    void setFactor(float factor) { m_factor = factor; }

private:
    float m_factor{1.0f};
    UICI::IUIAction* m_action{nullptr};
};

// A binding to a value model (a scroll position, a design value): the
// model is retained and observed, its limits give the factor and limit the
// written value; rounding to the step keeps the remainder for the next turn.
class CUIManualIncrementEncoder::CActionIncrementValue : public CActionItem, public UIF::CUIFModelCB {
public:
    CActionIncrementValue(UIF::CUIFValueModel* model, float degreesPerRange, float step);
    ~CActionIncrementValue() override;

    void increment(float value) override;
    void modelChanged() override;

    float remainder() const { return m_remainder; }

private:
    float m_sign{1.0f};
    float m_degreesPerRange{360.0f};
    float m_step{0.0f};
    float m_remainder{0.0f};
    UIF::CUIFValueModel* m_model{nullptr};
};

// A binding to a parameter through its adapter: reads the parameter store
// (or the value it wrote last), rounds to the step keeping the remainder,
// limits to the parameter's limits (the two orientation angles turn on
// endlessly: the adapter brings them back into 0 to 360) and writes through
// the adapter.
class CUIManualIncrementEncoder::CActionIncrementParam : public CActionItem, public UIF::CUIFModelCB {
public:
    static constexpr std::int32_t kPatternOrientationAngleId = 334;
    static constexpr std::int32_t kCombinationOrientationAngleId = 338;
    static constexpr float kEndlessLimit = 1000.0f;

    CActionIncrementParam(UICI::CUIParamAdapter* adapter, float degreesPerRange, float step);
    ~CActionIncrementParam() override;

    void increment(float value) override;
    // The parameter changed: the factor again, and the store is read again.
    void modelChanged() override;

    float remainder() const { return m_remainder; }
    // The value it wrote last, until the parameter changes.
    std::optional<float> cachedValue() const { return m_cached; }

private:
    float currentValue() const;
    void write(float value);

    float m_sign{1.0f};
    float m_degreesPerRange{360.0f};
    float m_step{0.0f};
    float m_remainder{0.0f};
    std::optional<float> m_cached;
    UICI::CUIParamAdapter* m_adapter{nullptr};
};

// `x` rounded half away from zero to a multiple of `step` (`x` itself for step 0).
float roundToKnobStep(float x, float step);
// The value units of one knob revolution: the range swept in
// `degreesPerRange`, else 32 steps (32 units without a step).
float knobUnitsPerRevolution(float lower, float upper, float degreesPerRange, float step);

}  // namespace UICUtil
