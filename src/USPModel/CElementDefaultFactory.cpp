/*
 * Holds the default property values of the four element levels and hands out clones of them. Each
 * row of the constant tables gives an id, a value and limits; fill() turns the rows into
 * parameters through makeVariant() and then declares the limits of the whole set. The constructor
 * loads all four levels this way, while setDefaultProperties() puts the caller's sets in their
 * place and declares their limits too. Each getter searches one level and returns a clone or an
 * empty reference. Descriptions come from a separate table that neither path changes.
 */
#include "USPModel/CElementDefaultFactory.h"

#include "PARI/COutsideParameterValue.h"
#include "PARI/CVariant.h"
#include "TCSI/Assert.h"

#include <climits>
#include <cstdint>
#include <variant>

namespace USP {

namespace {

// Names this source in the assertion report of getDescription().
constexpr const char* kCElementDefaultFactorySource = "CElementDefaultFactory";

// A text default or limit; `kNone` stands for no limit.
struct SText {
    // Points to a literal and owns nothing. Null and empty are different here: makeVariant() gives
    // no CVariant for a null pointer but builds one for kEmptyText.
    const char* text;
};
// Row 634 is the one that uses it, for both limits; the other text rows put kEmptyText there.
constexpr SText kNone{nullptr};
constexpr SText kTextDefault{"(...)"};
constexpr SText kEmptyText{""};
// Adjacent literals join into one string, so each piece but the last ends with a space to keep the
// words apart. The result is the default value of id 634.
constexpr SText kReleaseInfo{
    "Dieser Parameter ist auf dem Level Combination und kann als InformationsTraeger benutzt werden. "
    "Immer wieder kommen Tester und fragen nach dem richtigen Verhalten beim Ausnaehen von diesem Muster. "
    "Hier koennte der MusterEntwickler einen Satz eintragen, der das Wichtigste erklaert oder mindestens "
    "einen Hinweis gibt, wo eine Beschreibung zu finden ist."};

using DefaultValue = std::variant<bool, std::int32_t, float, SText>;

// One built-in default: the value and its limits, all of one type.
struct SElementDefault {
    // Sixteen bits wide, while the getters take a 32-bit id. A constant above 65535 in a row would
    // be a narrowing conversion inside the braces and would not compile.
    std::uint16_t id;
    // The literal chooses the alternative: 0.5F gives float, false gives bool, and std::int32_t{0}
    // states the integer type outright. Value, min and max have to be written with the same type,
    // since nothing here compares them; in row 22 all three are integers, 0 with the limits 0 and
    // 10.
    DefaultValue value;
    DefaultValue min;
    // Where min equals max, the limits leave a single value: row 127 has true for value, min and
    // max, so false lies outside its range. Row 1 has its default at the upper end, INT_MAX, with
    // 100 as the lower limit.
    DefaultValue max;
};

// The combination level, in the order they are stored.
const SElementDefault kCombinationDefaults[] = {
    {634, kReleaseInfo, kNone, kNone},                                     // SEW_COMBINATION_RELEASE_INFO
    {556, std::int32_t{0}, std::int32_t{0}, std::int32_t{1000}},           // SEW_SELECTED_PATTERN_INDEX
    {581, 0.0F, -0.5F, 0.5F},                                              // SEW_COMBINATION_THREAD_TENSION_OFFSET
    {22, std::int32_t{0}, std::int32_t{0}, std::int32_t{10}},              // SEW_COMBINATION_REPEAT_COUNT
    {1, std::int32_t{INT_MAX}, std::int32_t{100}, std::int32_t{INT_MAX}},  // SEW_MAX_SPEED
    {12, 0.0F, -0.5F, 0.5F},                                               // SEW_BALANCE_X
    {13, 0.0F, -0.5F, 0.5F},                                               // SEW_BALANCE_Y
    {408, 0.0F, -0.5F, 0.5F},                                              // SEW_BALANCE_UPPER_Y
    {33, false, false, true},                                              // SEW_COMBINATION_MIRROR_HORIZONTAL
    {36, false, false, true},                                              // SEW_COMBINATION_MIRROR_VERTICAL
    {82, std::int32_t{0}, std::int32_t{0}, std::int32_t{7}},               // SEW_LENGTH_CONTROL_MODE
    {43, std::int32_t{99}, std::int32_t{0}, std::int32_t{99999}},          // SEW_COMBINATION_NUMBER
    {338, 0.0F, 0.0F, 360.0F},                                             // SEW_COMBINATION_ORIENTATION_ANGLE
    {733, 0.0F, -0.5F, 0.5F},                                              // SEW_COMBINATION_DISTORTION_X
    {734, 0.0F, -0.5F, 0.5F},                                              // SEW_COMBINATION_DISTORTION_Y
    {810, std::int32_t{0}, std::int32_t{0}, std::int32_t{3}},              // SEW_COMBINATION_TRIPLE_STITCH
    {562, std::int32_t{0}, std::int32_t{0}, std::int32_t{1000}},           // SEW_PATTERN_SIBLING_INDEX
    {519, 0.5F, 0.0F, 1.0F},                                               // SEW_DEDICATED_PRESSER_FOOT_PRESSURE
};

// The pattern level, in the order they are stored.
const SElementDefault kPatternDefaults[] = {
    {775, 1.0F, 1.0F, 10.0F},                                              // SEW_PATTERN_RESIZE_X
    {776, 1.0F, 1.0F, 10.0F},                                              // SEW_PATTERN_RESIZE_Y
    {867, 0.0F, -10.0F, 10.0F},                                            // SEW_PATTERN_SECURING_RANGE_X
    {868, 0.0F, -10.0F, 10.0F},                                            // SEW_PATTERN_SECURING_RANGE_Y
    {562, std::int32_t{0}, std::int32_t{0}, std::int32_t{1000}},           // SEW_PATTERN_SIBLING_INDEX
    {732, std::int32_t{0}, std::int32_t{0}, std::int32_t{3}},              // SEW_PATTERN_TRIPLE_STITCH
    {517, 1.0F, 0.01F, 100.0F},                                            // SEW_PATTERN_ZOOM_X
    {518, 1.0F, 0.01F, 100.0F},                                            // SEW_PATTERN_ZOOM_Y
    {113, 2.2F, -100.0F, 100.0F},                                          // SEW_BASELINE_POSITION
    {8, 0.0F, -1.0F, 1.0F},                                                // SEW_PATTERN_OFFSET_X
    {6, 1.0F, 0.0F, 100.0F},                                               // SEW_PATTERN_SCALE_X
    {7, 1.0F, 0.0F, 100.0F},                                               // SEW_PATTERN_SCALE_Y
    {288, 9.0F, 0.0F, 1000.0F},                                            // SEW_PATTERN_EXTREMA_X
    {289, 3.0F, 0.0F, 1000.0F},                                            // SEW_PATTERN_EXTREMA_Y
    {23, std::int32_t{0}, std::int32_t{0}, std::int32_t{10}},              // SEW_PATTERN_REPEAT_COUNT
    {98, std::int32_t{1}, std::int32_t{0}, std::int32_t{3}},               // SEW_BREAK_AT_END
    {1, std::int32_t{INT_MAX}, std::int32_t{100}, std::int32_t{INT_MAX}},  // SEW_MAX_SPEED
    {617, 0.0F, -0.5F, 0.5F},                                              // SEW_DISTORTION_X
    {618, 0.0F, -0.5F, 0.5F},                                              // SEW_DISTORTION_Y
    {12, 0.0F, -0.5F, 0.5F},                                               // SEW_BALANCE_X
    {13, 0.0F, -0.5F, 0.5F},                                               // SEW_BALANCE_Y
    {408, 0.0F, -0.5F, 0.5F},                                              // SEW_BALANCE_UPPER_Y
    {722, 0.5F, 0.1F, 0.9F},                                               // SEW_OVERLOCK_THREAD_TENSION_PURPLE
    {723, 0.5F, 0.1F, 0.9F},                                               // SEW_OVERLOCK_THREAD_TENSION_YELLOW
    {724, 0.5F, 0.1F, 0.9F},                                               // SEW_OVERLOCK_THREAD_TENSION_GREEN
    {725, 0.5F, 0.1F, 0.9F},                                               // SEW_OVERLOCK_THREAD_TENSION_BLUE
    {726, 0.5F, 0.1F, 0.9F},                                               // SEW_OVERLOCK_THREAD_TENSION_RED
    {739, std::int32_t{1}, std::int32_t{0}, std::int32_t{10}},             // SEW_OVERLOCK_THREADER_PATH_PURPLE
    {735, std::int32_t{1}, std::int32_t{0}, std::int32_t{10}},             // SEW_OVERLOCK_THREADER_PATH_YELLOW
    {736, std::int32_t{1}, std::int32_t{0}, std::int32_t{10}},             // SEW_OVERLOCK_THREADER_PATH_GREEN
    {737, std::int32_t{1}, std::int32_t{0}, std::int32_t{10}},             // SEW_OVERLOCK_THREADER_PATH_BLUE
    {738, std::int32_t{1}, std::int32_t{0}, std::int32_t{10}},             // SEW_OVERLOCK_THREADER_PATH_RED
    {605, std::int32_t{0}, std::int32_t{0}, std::int32_t{1}},              // SEW_OVERLOCK_KNIFE_ACTIVATED
    {606, 7.0F, 5.0F, 9.0F},                                               // SEW_OVERLOCK_CUTTING_WIDTH
    {748, true, false, true},                                              // SEW_OVERLOCK_STITCH_TONGUE
    {611, std::int32_t{0}, std::int32_t{0}, std::int32_t{1}},              // SEW_OVERLOCK_UPPER_LOOPER_CONVERTER
    {612, std::int32_t{0}, std::int32_t{0}, std::int32_t{1}},              // SEW_OVERLOCK_COVER_KNIFE_OR_CS
    {613, std::int32_t{0}, std::int32_t{0}, std::int32_t{1}},              // SEW_OVERLOCK_UPPER_LOOPER
    {747, true, false, true},                                              // SEW_OVERLOCK_TOP_COVER_LOOPER
    {635, std::int32_t{0}, std::int32_t{-2}, std::int32_t{2}},             // SEW_OVERLOCK_MTC_VALUE
    {866, std::int32_t{80}, std::int32_t{60}, std::int32_t{130}},          // VXK_NEEDLE_TYPE_OL_SIZE_CURRENT
    {864, kTextDefault, kEmptyText, kEmptyText},                           // VXK_NEEDLE_TYPE_OL_CURRENT
    {858, std::int32_t{80}, std::int32_t{60}, std::int32_t{130}},          // VXK_NEEDLE_TYPE_CS_SIZE_CURRENT
    {856, kTextDefault, kEmptyText, kEmptyText},                           // VXK_NEEDLE_TYPE_CS_CURRENT
    {14, 0.5F, 0.0F, 1.0F},                                                // SEW_THREAD_TENSION
    {391, std::int32_t{0}, std::int32_t{0}, std::int32_t{99}},             // SEW_THREAD_TENSION_STRATEGY
    {402, std::int32_t{0}, std::int32_t{0}, std::int32_t{99}},     // SEW_THREAD_TENSION_STRATEGY_DIRECTIONAL_SEWING
    {397, std::int32_t{0}, std::int32_t{0}, std::int32_t{99}},     // SEW_PATTERN_TIE_UP_STRATEGY
    {197, 1.0F, 0.0F, 100.0F},                                     // SEW_SCALE_X_RESTRICTION
    {198, 1.0F, 0.0F, 100.0F},                                     // SEW_SCALE_Y_RESTRICTION
    {34, false, false, true},                                      // SEW_PATTERN_MIRROR_HORIZONTAL
    {37, false, false, true},                                      // SEW_PATTERN_MIRROR_VERTICAL
    {116, false, false, true},                                     // SEW_PATTERN_IS_ALLOWED_IN_COMBINATION_MODE
    {112, false, false, true},                                     // SEW_PATTERN_ALPHABET_WITH_SHIFTED_BASELINE
    {56, false, false, true},                                      // SEW_INSERT_SECURING_STITCHES
    {292, false, false, true},                                     // ZRG_INSERT_SECURING_STITCHES
    {830, 1.0F, 0.1F, 10.0F},                                      // SEW_ELONGATION_X
    {831, 1.0F, 0.1F, 10.0F},                                      // SEW_ELONGATION_Y
    {832, 0.3F, 0.1F, 5.0F},                                       // SEW_ELONGATION_SATIN_DENSITY
    {520, 1.0F, 0.1F, 20.0F},                                      // SEW_ELONGATION_SIZE_FACTOR
    {521, 0.3F, 0.05F, 3.0F},                                      // SEW_STITCH_DENSITY
    {57, false, false, true},                                      // SEW_FINALIZE_PATTERN
    {395, 10.0F, 4.0F, 100.0F},                                    // SEW_PATTERN_DARNING_LENGTH
    {167, 10.0F, 4.0F, 100.0F},                                    // SEW_PATTERN_CUTTING_SPACE_LENGTH
    {128, 0.37F, 0.0F, 10.0F},                                     // SEW_PATTERN_CUTTING_SPACE_WIDTH
    {125, false, false, true},                                     // SEW_PATTERN_CUTTING_SPACE_SYMETRY_IS_RIGHT
    {114, true, false, true},                                      // SEW_PATTERN_SHOW_PENETRATION_POINT
    {217, kTextDefault, kEmptyText, kEmptyText},                   // VXK_PRESSER_FOOT_RECOMMENDATION
    {218, kTextDefault, kEmptyText, kEmptyText},                   // VXK_PRESSER_FOOT_ALTERNATIVES
    {219, kTextDefault, kEmptyText, kEmptyText},                   // VXK_PRESSER_FOOT_ACCESSORIES
    {220, kTextDefault, kEmptyText, kEmptyText},                   // VXK_NEEDLE_RECOMMENDATION
    {221, kTextDefault, kEmptyText, kEmptyText},                   // VXK_NEEDLE_ALTERNATIVES
    {222, kTextDefault, kEmptyText, kEmptyText},                   // VXK_NEEDLE_ACCESSORIES
    {223, kTextDefault, kEmptyText, kEmptyText},                   // VXK_STITCH_PLATE_RECOMMENDATION
    {224, kTextDefault, kEmptyText, kEmptyText},                   // VXK_STITCH_PLATE_ALTERNATIVES
    {225, kTextDefault, kEmptyText, kEmptyText},                   // VXK_STITCH_PLATE_ACCESSORIES
    {555, std::int32_t{0}, std::int32_t{0}, std::int32_t{100}},    // SEW_SHOW_LENGTH_TYPE
    {59, std::int32_t{0}, std::int32_t{0}, std::int32_t{100}},     // SEW_PATTERN_TYPE
    {249, 4.0F, 0.0F, 100.0F},                                     // SEW_PATTERN_INITIAL_WIDTH
    {251, 10.0F, 0.0F, 100.0F},                                    // SEW_SNAPSHOT_SEGMENT_LENGTH
    {28, false, false, true},                                      // SEW_PERMANENT_REVERSE_Y_NOT_ALLOWED
    {29, false, false, true},                                      // SEW_TEMPORARY_REVERSE_Y_NOT_ALLOWED
    {122, false, false, true},                                     // SEW_LMS_IS_ACTIVE
    {123, false, false, true},                                     // SEW_STITCH_COUNTER_IS_ACTIVE
    {314, false, false, true},                                     // SEW_MM_COUNTER_IS_ACTIVE
    {61, false, false, true},                                      // SEW_MANUAL_IS_ACTIVE
    {301, false, false, true},                                     // SEW_TAPERING_IS_ACTIVE
    {302, -1.0F, -1.0F, 1.0F},                                     // SEW_PATTERN_TAPERING_CENTER_LINE_POSITION
    {303, 45.0F, 0.0F, 90.0F},                                     // SEW_PATTERN_TAPERING_ANGLE
    {304, 40.0F, 1.0F, 10000.0F},                                  // SEW_PATTERN_TAPERING_LENGTH
    {120, true, true, true},                                       // SEW_PATTERN_HAS_SIDEWAY_MOTION
    {329, false, false, true},                                     // SEW_PATTERN_NEEDS_FEED_DOG_INACTIVE
    {334, 0.0F, 0.0F, 360.0F},                                     // SEW_PATTERN_ORIENTATION_ANGLE
    {496, false, false, true},                                     // SEW_PATTERN_TEMPORARY_BREAK_AT_END_NOT_ALLOWED
    {213, std::int32_t{0}, std::int32_t{0}, std::int32_t{99999}},  // SEW_SKIP_STITCHES_COUNT
    {316, 0.5F, 0.0F, 1.0F},                                       // SEW_PRESSER_FOOT_PRESSURE
    {519, 0.5F, 0.0F, 1.0F},                                       // SEW_DEDICATED_PRESSER_FOOT_PRESSURE
};

// The segment level, in the order they are stored.
const SElementDefault kSegmentDefaults[] = {
    {537, true, false, true},                                              // SEW_HIDDEN_SEGMENT
    {11, 0.0F, -1.0F, 1.0F},                                               // SEW_SEGMENT_OFFSET_X
    {9, 1.0F, 0.0F, 100.0F},                                               // SEW_SEGMENT_SCALE_X
    {10, 1.0F, 0.0F, 100.0F},                                              // SEW_SEGMENT_SCALE_Y
    {24, std::int32_t{0}, std::int32_t{0}, std::int32_t{10}},              // SEW_SEGMENT_REPEAT_COUNT
    {20, false, false, true},                                              // SEW_SEGMENT_CHANGE
    {63, std::int32_t{5}, std::int32_t{0}, std::int32_t{10000}},           // SEW_STITCH_COUNTER_AMOUNT
    {323, 40.0F, 0.0F, 100000.0F},                                         // SEW_MM_COUNTER_AMOUNT
    {98, std::int32_t{1}, std::int32_t{0}, std::int32_t{3}},               // SEW_BREAK_AT_END
    {1, std::int32_t{INT_MAX}, std::int32_t{100}, std::int32_t{INT_MAX}},  // SEW_MAX_SPEED
    {617, 0.0F, -0.5F, 0.5F},                                              // SEW_DISTORTION_X
    {618, 0.0F, -0.5F, 0.5F},                                              // SEW_DISTORTION_Y
    {12, 0.0F, -0.5F, 0.5F},                                               // SEW_BALANCE_X
    {13, 0.0F, -0.5F, 0.5F},                                               // SEW_BALANCE_Y
    {408, 0.0F, -0.5F, 0.5F},                                              // SEW_BALANCE_UPPER_Y
    {14, 0.5F, 0.0F, 1.0F},                                                // SEW_THREAD_TENSION
    {391, std::int32_t{0}, std::int32_t{0}, std::int32_t{99}},             // SEW_THREAD_TENSION_STRATEGY
    {402, std::int32_t{0}, std::int32_t{0}, std::int32_t{99}},  // SEW_THREAD_TENSION_STRATEGY_DIRECTIONAL_SEWING
    {197, 1.0F, 0.0F, 100.0F},                                  // SEW_SCALE_X_RESTRICTION
    {198, 1.0F, 0.0F, 100.0F},                                  // SEW_SCALE_Y_RESTRICTION
    {35, false, false, true},                                   // SEW_SEGMENT_MIRROR_HORIZONTAL
    {38, false, false, true},                                   // SEW_SEGMENT_MIRROR_VERTICAL
    {182, std::int32_t{2}, std::int32_t{1}, std::int32_t{2}},   // SEW_ELONGATION_STYLE
    {118, 0.0F, -1e+07F, 1e+07F},                               // SEW_LMS_CURRENT_LENGTH
    {187, 0.2F, 0.2F, 2.0F},                                    // SEW_DYNAMIC_FEED_RANGE
    {207, true, true, true},                                    // SEW_SEGMENT_SUPPRESS_LOCAL_SCALE_Y
    {310, -1.0F, -1.0F, 1.0F},                                  // SEW_SEGMENT_TAPERING_CENTER_LINE_POSITION
    {309, 45.0F, 0.0F, 90.0F},                                  // SEW_SEGMENT_TAPERING_ANGLE
    {305, 9.0F, -10000.0F, 10000.0F},                           // SEW_SEGMENT_LENGTH
    {312, 1.0F, 0.0F, 2.0F},                                    // SEW_UPPER_FEED_Y_FACTOR
    {315, 0.0F, -6.0F, 6.0F},                                   // SEW_UPPER_FEED_Y_OFFSET
    {293, true, true, true},                                    // SEW_SEGMENT_HAS_SELECTIVE_BALANCE_X
    {129, true, true, true},                                    // SEW_SEGMENT_HAS_SELECTIVE_BALANCE_Y
    {809, true, true, true},                                    // SEW_SUPPRESS_TRIPLE_STITCH
    {316, 0.5F, 0.0F, 1.0F},                                    // SEW_PRESSER_FOOT_PRESSURE
};

// The action level, in the order they are stored.
const SElementDefault kActionDefaults[] = {
    {98, std::int32_t{1}, std::int32_t{0}, std::int32_t{3}},    // SEW_BREAK_AT_END
    {14, 0.5F, 0.0F, 1.0F},                                     // SEW_THREAD_TENSION
    {391, std::int32_t{0}, std::int32_t{0}, std::int32_t{99}},  // SEW_THREAD_TENSION_STRATEGY
    {402, std::int32_t{0}, std::int32_t{0}, std::int32_t{99}},  // SEW_THREAD_TENSION_STRATEGY_DIRECTIONAL_SEWING
    {30, false, false, true},                                   // SEW_ACTION_ALLOW_ADJUST_Y
    {188, true, true, true},                                    // SEW_ACTION_HAS_TO_BE_X_BALANCED
    {130, true, true, true},                                    // SEW_ACTION_HAS_TO_BE_Y_BALANCED
    {127, true, true, true},                                    // SEW_ACTION_SKIP
    {835, true, true, true},                                    // SEW_ACTION_CONSIDER_SKIP_STITCHES_COUNT
    {851, true, true, true},                                    // SEW_ACTION_SKIP_FOR_STEP_STITCH_CHARACTERISTIC
    {706, true, true, true},                                    // SEW_ACTION_FORCE_STITCH_IN_STITCH
    {809, true, true, true},                                    // SEW_SUPPRESS_TRIPLE_STITCH
};

// Each call allocates a new CVariant, so value, min and max are separate objects even when they
// are equal, like the two zeros of row 22. The result goes straight into the CParameter that
// fill() creates. A null result stands for an absent limit.
PARI::CVariant* makeVariant(const DefaultValue& value)
{
    // One overload for each alternative of DefaultValue. std::visit() calls the one for the type
    // held, so the CVariant is constructed from exactly that type and false does not turn into the
    // integer 0. A new alternative needs an overload of its own; otherwise it either fails to
    // compile or is converted to one of these types.
    struct {
        PARI::CVariant* operator()(bool v) const { return new PARI::CVariant(v); }
        PARI::CVariant* operator()(std::int32_t v) const { return new PARI::CVariant(v); }
        PARI::CVariant* operator()(float v) const { return new PARI::CVariant(v); }
        // Row 634 takes the null branch twice, for min and max, and the other branch once, for its
        // value.
        PARI::CVariant* operator()(SText v) const { return v.text == nullptr ? nullptr : new PARI::CVariant(v.text); }
    } make;
    return std::visit(make, value);
}

// The sewing side takes property values from hosts: beyond the limits of
// the defaults they are refused at the door rather than clamped later.
void declareLimitsOf(const PARI::IParameterSet& set)
{
    // The id of the pair is unused, since declareLimits() takes the parameter itself. It is given
    // no level either, so a property with rows on several levels is declared once for each: 98
    // comes up for pattern, segment and action, with 0 to 3 every time. Rows that share an id have
    // equal limits in the built-in tables; a change to one of them should be made in the others as
    // well.
    for (const auto& [id, parameter] : set.getParameters()) {
        // Skips an empty reference, which the dereference below could not take.
        if (parameter) {
            PARI::COutsideParameterValue::declareLimits(*parameter);
        }
    }
}

// N is deduced from the table, so a new row needs no count to be adjusted. The array is taken by
// reference; a plain pointer would not match and would not compile.
template <std::size_t N> void fill(PARI::CReadParamSet& set, const SElementDefault (&entries)[N])
{
    // Rows are added in table order, so moving a row changes the order in which its parameter
    // reaches the set.
    for (const SElementDefault& entry : entries) {
        // The arguments are id, value, min and max in that order. Row 22 becomes a parameter with
        // value 0, min 0 and max 10; row 634 gets its text and two null limits. Swapping min and
        // max would compile, as both are CVariant pointers.
        set.addParameter(PARI::CParameterRef(
            new PARI::CParameter(entry.id, makeVariant(entry.value), makeVariant(entry.min), makeVariant(entry.max))));
    }
    // Walks the entire set and not just the rows added above. Both come to the same, because
    // buildDefaultProperties() empties the set before it is filled. The call has to follow the
    // loop: before it, the set would have nothing to declare.
    declareLimitsOf(set);
}

// The common lookup of the four getters. The caller receives a clone and not the stored parameter,
// so the object it holds is not the one the next lookup starts from.
PARI::CParameterRef cloneOfElementDefaultFactory(const PARI::CReadParamSet& set, std::int32_t paramId)
{
    // The pointer refers to a parameter that the set holds, so it is cloned below and not wrapped
    // in a reference itself. A missing id gives null here and an empty reference as the result,
    // which callers have to test before they use it.
    const PARI::CParameter* found = set.find(paramId);
    return found == nullptr ? PARI::CParameterRef() : PARI::CParameterRef(found->clone());
}

}  // namespace

CElementDefaultFactory::CElementDefaultFactory() : m_descriptions(std::make_unique<CDefaultPropertyDescriptionTable>())
{
    // Makes a new factory usable at once: all four levels hold their built-in defaults until
    // setDefaultProperties() replaces them. The description table is already in place by then, as
    // the initializer list runs before the body.
    buildDefaultProperties();
}

CElementDefaultFactory::~CElementDefaultFactory() = default;

const std::string& CElementDefaultFactory::getDescription(std::int32_t paramId) const
{
    // The constructor fills this pointer, so null means a broken object and is reported as a
    // failed assertion. If execution goes on after the report, the caller still gets a valid
    // string, because the default text is a static that does not depend on the table.
    if (!m_descriptions) {
        assertionFailed(kCElementDefaultFactorySource, __LINE__);
        return CDefaultPropertyDescriptionTable::getDefaultText();
    }
    // Having a default does not imply having a description. Id 556 has a row on the combination
    // level but no entry in the description table, so the result is the default text; id 98 has
    // both.
    return m_descriptions->getDescription(paramId);
}

PARI::CParameterRef CElementDefaultFactory::getDefaultActionProperty(std::int32_t paramId) const
{
    // Other levels are not searched. Id 1 has rows for combination, pattern and segment but none
    // for actions, so with the built-in tables this returns an empty reference for it.
    return cloneOfElementDefaultFactory(m_actionDefaults, paramId);
}

PARI::CParameterRef CElementDefaultFactory::getDefaultCombinationProperty(std::int32_t paramId) const
{
    // With the built-in tables, id 98 gives an empty reference here although the three other
    // levels have it, while id 22 gives 0 with the limits 0 and 10.
    return cloneOfElementDefaultFactory(m_combinationDefaults, paramId);
}

PARI::CParameterRef CElementDefaultFactory::getDefaultPatternProperty(std::int32_t paramId) const
{
    // With the built-in tables, id 6 gives 1.0 with the limits 0.0 and 100.0.
    return cloneOfElementDefaultFactory(m_patternDefaults, paramId);
}

PARI::CParameterRef CElementDefaultFactory::getDefaultSegmentProperty(std::int32_t paramId) const
{
    // With the built-in tables, id 182 gives 2 with the limits 1 and 2; it has no row on another
    // level.
    return cloneOfElementDefaultFactory(m_segmentDefaults, paramId);
}

// Replaces all four levels in one call. The segment set comes before the pattern set, unlike the
// order in buildDefaultProperties(). All four parameters have the same type, so arguments in the
// wrong order compile and put defaults on the wrong level.
void CElementDefaultFactory::setDefaultProperties(const PARI::IParameterSet& combination,
                                                  const PARI::IParameterSet& segment,
                                                  const PARI::IParameterSet& pattern, const PARI::IParameterSet& action)
{
    // Drops the old defaults of all levels first. A level whose argument is an empty set is left
    // without defaults, and its getter then returns an empty reference for each id.
    clear();
    m_combinationDefaults = combination;
    m_segmentDefaults = segment;
    m_patternDefaults = pattern;
    m_actionDefaults = action;
    // Iterates over pointers because an initializer list cannot hold references, and the sets are
    // not copied for the loop. The limits are read from the arguments themselves, so the loop does
    // not depend on how the members took them over. clear() touches just the member sets and makes
    // no call about limits declared earlier.
    for (const PARI::IParameterSet* set : {&combination, &segment, &pattern, &action}) {
        declareLimitsOf(*set);
    }
}

void CElementDefaultFactory::buildDefaultProperties()
{
    // Lets the function start from empty sets, so a repeated call gives the same defaults again
    // instead of adding the rows to those already present.
    clear();
    // Each table has to go with the set of its own level. fill() accepts any pairing, so a mix-up
    // would compile and show up just as missing or foreign properties in the getters.
    fill(m_combinationDefaults, kCombinationDefaults);
    fill(m_patternDefaults, kPatternDefaults);
    fill(m_segmentDefaults, kSegmentDefaults);
    fill(m_actionDefaults, kActionDefaults);
}

// Empties the four levels but leaves the descriptions alone, so getDescription() keeps working
// while there are no defaults. Both callers refill the sets right afterwards. A further level
// would need a line here too, or its old defaults would survive a call to setDefaultProperties().
void CElementDefaultFactory::clear()
{
    m_actionDefaults.clear();
    m_combinationDefaults.clear();
    m_patternDefaults.clear();
    m_segmentDefaults.clear();
}

}  // namespace USP
