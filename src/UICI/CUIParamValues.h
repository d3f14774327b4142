// The rules the parameter adapters share: reading a parameter's value and limits as numbers, and writing values as text.
#pragma once

#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CParameter.h"

#include <cstdint>
#include <string>

namespace UICI {

// A parameter "has a value" when it exists and its effective value (TEMP
// falling through to USER and DEFAULT) is present and not null; "numeric"
// means bool, long or float there.
class CUIParamValues {
public:
    // What counts as equal for the pressed and selected rules.
    static constexpr float kNear = 0.0001f;

    CUIParamValues() = delete;

    static const PARI::CVariant* effective(const PARI::CParameterRef& parameter);
    static bool hasValue(const PARI::CParameterRef& parameter);
    static bool hasNumericValue(const PARI::CParameterRef& parameter);
    // The effective value as float when numeric, else 0.
    static float value(const PARI::CParameterRef& parameter);
    // The DEFAULT layer alone as float when numeric, else 0.
    static float defaultValue(const PARI::CParameterRef& parameter);
    static bool isDefaultSet(const PARI::CParameterRef& parameter);
    static bool hasMaximum(const PARI::CParameterRef& parameter);
    static bool hasMinimum(const PARI::CParameterRef& parameter);
    // The general limit rules: the limit as float when numeric (1 or 0 when
    // it is not); without one the last (first) element of a list of
    // doubles, else 1 (0).
    static float generalMaximum(const PARI::CParameterRef& parameter);
    static float generalMinimum(const PARI::CParameterRef& parameter);
    static bool isNear(float a, float b) { return a - b < kNear && b - a < kNear; }
    // Whether the current parameter of `id` has a bool value that is `wanted`.
    static bool currentBoolIs(std::int32_t id, bool wanted);
    // Effective value, DEFAULT layer, maximum and minimum all equal.
    static bool isUnchanged(const PARI::CParameter& before, const PARI::CParameter& after);

    // A change request of `id` typed by the id's value type in the key table:
    // bool: above 0; long: truncated toward zero; any other: the float.
    static void sendTyped(PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender& sender, std::int32_t id,
                          float value);
    // Rounds half away from zero.
    static std::int32_t roundHalfAway(double value);
    // `value` truncated toward zero, limited to the 32-bit range; not a number gives 0.
    static std::int32_t truncate(double value);
    // The text of a text value, without a final "N" for the presser-foot names.
    static std::string textValue(std::int32_t id, const std::string& text);
    // printf into a text (at most `limit` characters).
    static std::string print(std::size_t limit, const char* format, ...) __attribute__((format(printf, 2, 3)));
};

}  // namespace UICI
