// Operations the sewing controller's parts share: processor queries, parameter arithmetic, axis ranges and text lists.
#pragma once

#include "PARI/CParameter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace PARI {
class CVariant;
}

namespace USPI {
class IUniversalSewingProcessor;
}

namespace SWC {

class CSwcLogicalAxis;

// The lowest and highest position of an axis in millimetres and in steps;
// zeros where the axis knows none.
struct SSwcAxisExtent {
    float minMm{0.0F};
    float maxMm{0.0F};
    std::int32_t minSteps{0};
    std::int32_t maxSteps{0};
};

// Everything runs on the sewing controller's thread. The only state is the
// processor pointer, set by whoever takes the shared processor, and the two
// feed values the sewing motion hands over. Operations that need the
// processor assume it is set unless they say otherwise.
class CSWCHelper {
public:
    CSWCHelper() = delete;

    // The pattern type whose patterns take no part in ranges over all patterns.
    static constexpr std::int32_t kIgnoredPatternType = 44;
    // The length-measurement foot when the parameter store names none.
    static constexpr const char* kDefaultLmsFootName = "LMS1";

    static USPI::IUniversalSewingProcessor* getProcessor();
    static void setProcessor(USPI::IUniversalSewingProcessor* processor);

    // The processor's current position; each index -1 when not given.
    static std::int32_t getCurrentPatternIndex();
    static std::int32_t getCurrentSegmentIndex();
    static std::int32_t getCurrentActionIndex();
    static void getCurrentPosition(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action);
    static void getCurrentPosition(std::int32_t* pattern, std::int32_t* segment, std::int32_t* action);
    static void getCurrentPositionText(std::string& text);
    static bool rewind(std::int32_t pattern, std::int32_t segment, std::int32_t action, std::int32_t flag);
    // Patterns of the combination, segments of the current pattern, actions of the current segment.
    static void getElementCounts(std::int32_t& patterns, std::int32_t& segments, std::int32_t& actions);
    static PARI::CParameterRef getElementParameter(std::int32_t pattern, std::int32_t segment, std::int32_t action,
                                                   std::int32_t paramId);
    static bool isValueAllowed(std::int32_t value);
    static bool isValueInRange(std::uint32_t value);
    static void getPositionDetail(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action);
    static bool patternHasCounters();
    static bool hasCurrentAction();

    // A value, a minimum and a maximum, none of them null.
    static bool hasValueAndLimits(const PARI::CParameterRef& parameter);
    // A new parameter of `paramId` holding `value`.
    static PARI::CParameterRef makeBoolParameter(std::int32_t paramId, bool value);
    // The combination's limits of `paramId`; false without a processor or a value.
    static bool getParameterRange(double& min, double& max, std::int32_t paramId);
    static bool getMachineRangeX(double& min, double& max);
    static bool isScalingRestrictionIgnored();
    // 0.5 unless the combination gives a dedicated pressure with a USER layer
    // or a pressure; `parameter` receives the one that decided.
    static double getPresserFootPressure(PARI::CParameterRef& parameter);
    static bool isPresserFootNotFamily();
    static bool isLmsFootAvailable();
    static bool isScaleXZeroAtFirstPattern();

    // `result` is a copy of `p` holding q's value plus p's (with `onlyTemp`
    // p's TEMP value, 0 without one), limited to p's maximum and then its
    // minimum. Different ids assert and give a null result.
    static void addParameterValues(PARI::CParameterRef& result, const PARI::CParameterRef& p,
                                   const PARI::CParameterRef& q, bool onlyTemp);
    // Rounds the run-time limits and the set layers to whole steps, halves
    // away from zero; a step that is not positive asserts.
    static void snapToResolution(PARI::CParameterRef& parameter, double step);
    static void snapToDivisions(PARI::CParameterRef& parameter, std::int32_t divisions);
    // The largest value of the parameter's id over the patterns that count.
    static void maxOverPatterns(PARI::CParameterRef& parameter);
    // The scale range over the patterns that count; a pattern of fixed scale decides it.
    static void combineScaleRange(PARI::CParameterRef& parameter);
    // The numbers of a list value (doubles or longs) in their order; empty
    // without a value or for a value that is no list.
    static std::vector<double> getNumberList(const PARI::CParameterRef& parameter);
    // The millimetres per step between the lowest and the highest position
    // of an axis; `fallback` when the two step numbers are equal.
    // Replace a limit as the parameter's users see it: the static one, and
    // the run-time one too when the parameter has run-time limits.
    static void setMinLimit(PARI::CParameter& parameter, float value);
    static void setMaxLimit(PARI::CParameter& parameter, float value);
    static SSwcAxisExtent getAxisExtent(CSwcLogicalAxis* axis);
    static double getMillimetresPerStep(const SSwcAxisExtent& extent, double fallback);

    static void setMachineRangeFFX(float min, float max);
    static void setMachineRangeX(float min, float max);
    static void setMachineRangeY(float min, float max);
    static void setMaxStepX(float min, float max);
    static void setMaxStepY(float min, float max);
    static void setMinStepX(float min, float max);
    static void setMinStepY(float min, float max);
    // Millimetres per step of an axis, written as value and limits of `paramId`.
    static void setResolutionOfAxis(double minMillis, double maxMillis, std::int32_t minSteps, std::int32_t maxSteps,
                                    std::int32_t paramId);

    static std::int32_t roundToInt(double value);
    // To the nearest multiple of a positive step, halves away from zero.
    static double roundToStep(double value, double step);
    static double hypotenuse(double a, double b);
    static void mapLinear(float a, float b, float c, float d, float& value);
    // A missing bound leaves the value; a bound that is no number counts as
    // 0 for a lower and 1 for an upper bound.
    static void mapLinearVariants(const PARI::CVariant* fromMin, const PARI::CVariant* fromMax,
                                  const PARI::CVariant* toMin, const PARI::CVariant* toMax, float& value);

    // Appends the text from `position` up to `separator` to `token`; answers
    // the separator's position or the text's end. A position beyond the end
    // throws `std::out_of_range`.
    static std::size_t nextToken(std::size_t position, char separator, const std::string& text, std::string& token);
    static void keepTokensContaining(const std::string& text, const std::string& list, std::string& result);
    // False, with the list's last token as result, when every token contains the text.
    static bool dropTokensContaining(const std::string& text, const std::string& list, std::string& result);
    static void intersectTokenLists(const std::string& list1, const std::string& list2, std::string& result);
    static void intersectWithParameterList(std::string& result, const PARI::CParameterRef& parameter,
                                           const std::string& list);
    static void intersectWithParameterListOrDefault(std::string& result, const PARI::CParameterRef& parameter,
                                                    const std::string& list, const std::string& fallback,
                                                    const std::string& replacement, bool replace);

    // Deletes every element and empties the vector; null is ignored.
    template <typename T> static void deleteAll(std::vector<T*>* objects)
    {
        if (objects == nullptr) {
            return;
        }
        for (T* object : *objects) {
            delete object;
        }
        objects->clear();
    }

    // The values the sewing motion hands to the length measurement.
    static double getCommandFeed();
    static void setCommandFeed(double value);
    static double getFabricFeedY();
    static void setFabricFeedY(double value);
};

}  // namespace SWC
