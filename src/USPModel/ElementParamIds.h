// The parameter ids of the properties that the element base links, checks and queries.
#pragma once

#include <cstdint>

namespace USP::Param {

// The ids of the parameter key table; the names are the table's key names.
inline constexpr std::int32_t SEW_MAX_SPEED = 1;
// The ids of this group rise but leave gaps that the groups below fill: between 1 and this 12 lie
// 3 to 8 in the second group, 9 and 10 in the third and 11 in the fourth. No number occurs twice
// in the header, so a new id has to be checked against every group, not only against its
// neighbours here.
inline constexpr std::int32_t SEW_BALANCE_X = 12;
inline constexpr std::int32_t SEW_BALANCE_Y = 13;
inline constexpr std::int32_t SEW_THREAD_TENSION = 14;
// Last of a run by level: combination 22, pattern 23, segment 24. The remainder of a level is its
// count plus 3, so this one pairs with SEW_SEGMENT_REPEAT_REMAINDER, 27, in the last group.
inline constexpr std::int32_t SEW_SEGMENT_REPEAT_COUNT = 24;
// The two prohibitions are neighbours, 28 and 29, while the properties they restrict by name,
// SEW_PERMANENT_REVERSE_Y and SEW_TEMPORARY_REVERSE_Y, are 226 and 262. No fixed distance leads
// from one pair to the other.
inline constexpr std::int32_t SEW_PERMANENT_REVERSE_Y_NOT_ALLOWED = 28;
inline constexpr std::int32_t SEW_TEMPORARY_REVERSE_Y_NOT_ALLOWED = 29;
inline constexpr std::int32_t SEW_ACTION_ALLOW_ADJUST_Y = 30;
inline constexpr std::int32_t SEW_MANUAL_IS_ACTIVE = 61;
inline constexpr std::int32_t SEW_MODE_IS_COMBINATION = 81;
inline constexpr std::int32_t SEW_LENGTH_CONTROL_MODE = 82;
inline constexpr std::int32_t SEW_BREAK_AT_END = 98;
inline constexpr std::int32_t SEW_LMS_IS_ACTIVE = 122;
inline constexpr std::int32_t SEW_STITCH_COUNTER_IS_ACTIVE = 123;
inline constexpr std::int32_t SEW_MAX_STEP_X = 163;
inline constexpr std::int32_t SEW_MAX_STEP_Y = 164;
inline constexpr std::int32_t SEW_ELONGATION_STYLE = 182;
inline constexpr std::int32_t SEW_ELONGATION_FACTOR = 183;
// The machine ranges are not adjacent: X is 196, Y is 294 and FFX is 339. Adding 1 to an X id to
// reach Y works for the step limits (163 and 164, 199 and 200), but here it would give 197, which
// is SEW_SCALE_X_RESTRICTION.
inline constexpr std::int32_t SEW_MACHINE_RANGE_X = 196;
inline constexpr std::int32_t SEW_MIN_STEP_X = 199;
inline constexpr std::int32_t SEW_MIN_STEP_Y = 200;
inline constexpr std::int32_t SEW_SCALE_MEASURE_Y = 227;
inline constexpr std::int32_t SEW_RANGE_SEWABLE = 229;
inline constexpr std::int32_t SEW_SNAPSHOT_MODE = 230;
inline constexpr std::int32_t SEW_PATTERN_INITIAL_WIDTH = 249;
inline constexpr std::int32_t SEW_SNAPSHOT_SEGMENT_LENGTH = 251;
inline constexpr std::int32_t SEW_MACHINE_RANGE_Y = 294;
inline constexpr std::int32_t SEW_TAPERING_IS_ACTIVE = 301;
inline constexpr std::int32_t SEW_MM_COUNTER_IS_ACTIVE = 314;
inline constexpr std::int32_t SEW_PRESSER_FOOT_PRESSURE = 316;
inline constexpr std::int32_t SEW_PATTERN_ORIENTATION_ANGLE = 334;
inline constexpr std::int32_t SEW_COMBINATION_ORIENTATION_ANGLE = 338;
inline constexpr std::int32_t SEW_MACHINE_RANGE_FFX = 339;
inline constexpr std::int32_t SEW_THREAD_TENSION_STRATEGY = 391;
inline constexpr std::int32_t SEW_THREAD_TENSION_STRATEGY_DIRECTIONAL_SEWING = 402;
inline constexpr std::int32_t SEW_BALANCE_UPPER_Y = 408;
inline constexpr std::int32_t SEW_DEDICATED_PRESSER_FOOT_PRESSURE = 519;
inline constexpr std::int32_t SEW_ELONGATION_SIZE_FACTOR = 520;
inline constexpr std::int32_t SEW_STITCH_DENSITY = 521;
// The constant keeps the spelling of the table's key name, so a search for the key finds it.
inline constexpr std::int32_t SEW_TT_STRATEGY_DEPENDING_ON_SL_SW_IS_ACTIV = 564;
// The five colours run purple, yellow, green, blue, red, and the SEW_OVERLOCK_THREAD_TENSION ids
// repeat that order 129 higher: purple is 593 and 722, red is 597 and 726. Inserting or reordering
// a colour in one set breaks this correspondence.
inline constexpr std::int32_t VXK_OVERLOCK_TENSION_PURPLE = 593;
inline constexpr std::int32_t VXK_OVERLOCK_TENSION_YELLOW = 594;
inline constexpr std::int32_t VXK_OVERLOCK_TENSION_GREEN = 595;
inline constexpr std::int32_t VXK_OVERLOCK_TENSION_BLUE = 596;
inline constexpr std::int32_t VXK_OVERLOCK_TENSION_RED = 597;
inline constexpr std::int32_t VXK_OVERLOCK_DIFFERENTIAL_FEED = 610;
inline constexpr std::int32_t SEW_THREAD_TENSION_BACKUP = 616;
// A second set of ids beside the VXK_OVERLOCK_TENSION ones, not aliases of them: a property stored
// under 722 is not found under 593.
inline constexpr std::int32_t SEW_OVERLOCK_THREAD_TENSION_PURPLE = 722;
inline constexpr std::int32_t SEW_OVERLOCK_THREAD_TENSION_YELLOW = 723;
inline constexpr std::int32_t SEW_OVERLOCK_THREAD_TENSION_GREEN = 724;
inline constexpr std::int32_t SEW_OVERLOCK_THREAD_TENSION_BLUE = 725;
inline constexpr std::int32_t SEW_OVERLOCK_THREAD_TENSION_RED = 726;
inline constexpr std::int32_t SEW_ELONGATION_X = 830;
inline constexpr std::int32_t SEW_ELONGATION_Y = 831;
inline constexpr std::int32_t SEW_ELONGATION_SATIN_DENSITY = 832;

// The properties of the combination and the pattern levels.
inline constexpr std::int32_t SEW_COMBINATION_SCALE_X = 3;
// Scale X, scale Y and offset X form a triple for each level, three apart: combination 3, 4, 5,
// pattern 6, 7, 8 and segment 9, 10, 11. The segment's scales stand in the third group and its
// offset in the fourth.
inline constexpr std::int32_t SEW_COMBINATION_SCALE_Y = 4;
inline constexpr std::int32_t SEW_COMBINATION_OFFSET_X = 5;
inline constexpr std::int32_t SEW_PATTERN_SCALE_X = 6;
inline constexpr std::int32_t SEW_PATTERN_SCALE_Y = 7;
inline constexpr std::int32_t SEW_PATTERN_OFFSET_X = 8;
inline constexpr std::int32_t SEW_COMBINATION_ID = 17;
inline constexpr std::int32_t SEW_SEGMENT_CHANGE = 20;
inline constexpr std::int32_t SEW_COMBINATION_REPEAT_COUNT = 22;
inline constexpr std::int32_t SEW_PATTERN_REPEAT_COUNT = 23;
inline constexpr std::int32_t SEW_COMBINATION_REPEAT_REMAINDER = 25;
inline constexpr std::int32_t SEW_PATTERN_REPEAT_REMAINDER = 26;
// Mirroring runs combination, pattern, segment: 33, 34, 35 horizontally and 36, 37, 38 vertically.
// The vertical id of a level is thus its horizontal one plus 3; both segment ids are declared
// further down.
inline constexpr std::int32_t SEW_COMBINATION_MIRROR_HORIZONTAL = 33;
inline constexpr std::int32_t SEW_PATTERN_MIRROR_HORIZONTAL = 34;
inline constexpr std::int32_t SEW_COMBINATION_MIRROR_VERTICAL = 36;
inline constexpr std::int32_t SEW_PATTERN_MIRROR_VERTICAL = 37;
inline constexpr std::int32_t SEW_COMBINATION_NUMBER = 43;
inline constexpr std::int32_t SEW_INSERT_SECURING_STITCHES = 56;
inline constexpr std::int32_t SEW_PATTERN_TYPE = 59;
inline constexpr std::int32_t SEW_STITCH_COUNTER_AMOUNT = 63;
inline constexpr std::int32_t SEW_PATTERN_ALPHABET_WITH_SHIFTED_BASELINE = 112;
inline constexpr std::int32_t SEW_BASELINE_POSITION = 113;
inline constexpr std::int32_t SEW_LMS_CURRENT_LENGTH = 118;
inline constexpr std::int32_t SEW_PATTERN_HAS_SIDEWAY_MOTION = 120;
inline constexpr std::int32_t SEW_PATTERN_CUTTING_SPACE_SYMETRY_IS_RIGHT = 125;
inline constexpr std::int32_t SEW_PATTERN_CUTTING_SPACE_WIDTH = 128;
inline constexpr std::int32_t SEW_PATTERN_CUTTING_SPACE_LENGTH = 167;
inline constexpr std::int32_t SEW_DESIGN_AUTHOR = 169;
inline constexpr std::int32_t SEW_SAP_COMBINATION_ID = 171;
inline constexpr std::int32_t SEW_SCALE_X_RESTRICTION = 197;
inline constexpr std::int32_t SEW_SCALE_Y_RESTRICTION = 198;
// These three names carry no level and are separate from the levelled ids. Their order differs
// too: the offset comes first (214, then scales 215 and 216), while in the levelled triples it
// comes last.
inline constexpr std::int32_t SEW_OFFSET_X = 214;
inline constexpr std::int32_t SEW_SCALE_X = 215;
inline constexpr std::int32_t SEW_SCALE_Y = 216;
// Nine consecutive ids in three blocks: presser foot from 217, needle from 220, stitch plate from
// 223. Each block runs recommendation, alternatives, accessories, so the needle accessories are
// 220 + 2 = 222.
inline constexpr std::int32_t VXK_PRESSER_FOOT_RECOMMENDATION = 217;
inline constexpr std::int32_t VXK_PRESSER_FOOT_ALTERNATIVES = 218;
inline constexpr std::int32_t VXK_PRESSER_FOOT_ACCESSORIES = 219;
inline constexpr std::int32_t VXK_NEEDLE_RECOMMENDATION = 220;
inline constexpr std::int32_t VXK_NEEDLE_ALTERNATIVES = 221;
inline constexpr std::int32_t VXK_NEEDLE_ACCESSORIES = 222;
inline constexpr std::int32_t VXK_STITCH_PLATE_RECOMMENDATION = 223;
inline constexpr std::int32_t VXK_STITCH_PLATE_ALTERNATIVES = 224;
inline constexpr std::int32_t VXK_STITCH_PLATE_ACCESSORIES = 225;
// 226 here and 262 for the temporary counterpart differ only in the order of their digits; use the
// names, since a swapped number would still be a valid id.
inline constexpr std::int32_t SEW_PERMANENT_REVERSE_Y = 226;
inline constexpr std::int32_t SEW_TEMPORARY_REVERSE_Y = 262;
inline constexpr std::int32_t SEW_PATTERN_EXTREMA_X = 288;
inline constexpr std::int32_t SEW_PATTERN_EXTREMA_Y = 289;
inline constexpr std::int32_t SEW_PATTERN_TAPERING_CENTER_LINE_POSITION = 302;
inline constexpr std::int32_t SEW_PATTERN_TAPERING_ANGLE = 303;
inline constexpr std::int32_t SEW_PATTERN_TAPERING_LENGTH = 304;
inline constexpr std::int32_t SEW_SEGMENT_LENGTH = 305;
inline constexpr std::int32_t SEW_MM_COUNTER_AMOUNT = 323;
inline constexpr std::int32_t SEW_CHANGE_PATTERN_OFFSET_X = 382;
inline constexpr std::int32_t SEW_CHANGE_PATTERN_OFFSET_Y = 383;
inline constexpr std::int32_t SEW_CHANGE_PATTERN_OFFSET_BALANCE_X = 404;
inline constexpr std::int32_t SEW_CHANGE_PATTERN_OFFSET_BALANCE_Y = 405;
// Overall sizes of two levels interleave: 552 is the combination's length, 553 the pattern's width
// and 554 the combination's width, while the pattern's length is far away at 327.
inline constexpr std::int32_t SEW_COMBINATION_OVERALL_LENGTH = 552;
inline constexpr std::int32_t SEW_COMBINATION_OVERALL_WIDTH = 554;
inline constexpr std::int32_t SEW_SELECTED_PATTERN_INDEX = 556;
inline constexpr std::int32_t SEW_PATTERN_SIBLING_INDEX = 562;
// Distinct from SEW_PATTERN_ZOOM_X, 517, which has a Y partner at 518; the id after this one, 564,
// belongs to a thread tension property.
inline constexpr std::int32_t SEW_ZOOM_X = 563;
inline constexpr std::int32_t SEW_COMBINATION_THREAD_TENSION_OFFSET = 581;
inline constexpr std::int32_t SEW_PATTERN_HAS_USER_SETTINGS = 585;
inline constexpr std::int32_t SEW_DISTORTION_X = 617;
inline constexpr std::int32_t SEW_DISTORTION_Y = 618;
inline constexpr std::int32_t SEW_COMBINATION_RELEASE_INFO = 634;
// The combination has its own distortion pair, 733 and 734, beside the pair without a level in its
// name, 617 and 618.
inline constexpr std::int32_t SEW_COMBINATION_DISTORTION_X = 733;
inline constexpr std::int32_t SEW_COMBINATION_DISTORTION_Y = 734;
inline constexpr std::int32_t SEW_PATTERN_RESIZE_X = 775;
inline constexpr std::int32_t SEW_PATTERN_RESIZE_Y = 776;
// The highest id in this header, so a table indexed directly by these ids needs at least 852
// entries.
inline constexpr std::int32_t SEW_ACTION_SKIP_FOR_STEP_STITCH_CHARACTERISTIC = 851;

// The properties the pattern's processing links, creates and follows.
inline constexpr std::int32_t SEW_SEGMENT_SCALE_X = 9;
inline constexpr std::int32_t SEW_SEGMENT_SCALE_Y = 10;
inline constexpr std::int32_t SEW_RECORDING_OF_PATTERN_IS_FINISHED = 21;
inline constexpr std::int32_t SEW_FINALIZE_PATTERN = 57;
// The temporary breaks are numbered segment 105, combination 106, pattern 107, unlike the
// combination, pattern, segment order of the scales, repeat counts and mirrors.
inline constexpr std::int32_t SEW_PATTERN_TEMPORARY_BREAK_AT_END = 107;
inline constexpr std::int32_t SEW_SEGMENT_TEMPORARY_BREAK_AT_END = 105;
inline constexpr std::int32_t SEW_COMBINATION_TEMPORARY_BREAK_AT_END = 106;
// The indices go from the outermost level inwards: combination 68, pattern 69, segment 70, action
// 71. `IElementDefaultFactory::setDefaultProperties` takes its sets with segment before pattern,
// so the two orders must not be matched up by position.
inline constexpr std::int32_t SEW_ELEMENT_COMBINATION_INDEX = 68;
inline constexpr std::int32_t SEW_ELEMENT_PATTERN_INDEX = 69;
inline constexpr std::int32_t SEW_MULTI_PATTERN_MOVE = 385;
inline constexpr std::int32_t SEW_ELEMENT_SEGMENT_INDEX = 70;
inline constexpr std::int32_t SEW_ELEMENT_ACTION_INDEX = 71;
inline constexpr std::int32_t SEW_PATTERN_ASCII_VALUE = 111;
inline constexpr std::int32_t SEW_PATTERN_SHOW_PENETRATION_POINT = 114;
inline constexpr std::int32_t SEW_PATTERN_IS_ALLOWED_IN_COMBINATION_MODE = 116;
inline constexpr std::int32_t SEW_NUMBER_OF_COUNTER_PROGAMMING_SEQUENCES = 119;
inline constexpr std::int32_t SEW_PATTERN_FAMILY = 202;
inline constexpr std::int32_t SEW_PATTERN_FAMILY_INDEX = 203;
inline constexpr std::int32_t SEW_SKIP_STITCHES_COUNT = 213;
inline constexpr std::int32_t ZRG_INSERT_SECURING_STITCHES = 292;
// The temporary amount has its own id next to the lasting one, 323; for the stitch counter the two
// lie apart, 63 and 109.
inline constexpr std::int32_t SEW_MM_COUNTER_AMOUNT_TEMP = 324;
inline constexpr std::int32_t SEW_PATTERN_OVERALL_LENGTH = 327;
inline constexpr std::int32_t SEW_PATTERN_NEEDS_FEED_DOG_INACTIVE = 329;
inline constexpr std::int32_t SEW_PATTERN_DARNING_LENGTH = 395;
inline constexpr std::int32_t SEW_PATTERN_TIE_UP_STRATEGY = 397;
inline constexpr std::int32_t SEW_FUNCTION_CHAIN_IS_ACTIVE = 499;
inline constexpr std::int32_t SEW_RESTRICTED_RANGE_X = 162;
inline constexpr std::int32_t SEW_PATTERN_ZOOM_X = 517;
inline constexpr std::int32_t SEW_PATTERN_ZOOM_Y = 518;
inline constexpr std::int32_t SEW_PATTERN_OVERALL_WIDTH = 553;
inline constexpr std::int32_t SEW_SHOW_LENGTH_TYPE = 555;
inline constexpr std::int32_t SEW_PATTERN_NUMBER = 582;
inline constexpr std::int32_t SEW_PATTERN_TRIPLE_STITCH = 732;
inline constexpr std::int32_t SEW_TRIPLE_STITCH_MODE = 823;

// The properties of the segment level and its run-time links.
inline constexpr std::int32_t SEW_SEGMENT_OFFSET_X = 11;
inline constexpr std::int32_t SEW_SEGMENT_MIRROR_HORIZONTAL = 35;
inline constexpr std::int32_t SEW_STITCH_COUNTER_AMOUNT_TEMP = 109;
inline constexpr std::int32_t SEW_LMS_CORRECTION = 137;
inline constexpr std::int32_t SEW_DYNAMIC_FEED_RANGE = 187;
inline constexpr std::int32_t SEW_SEGMENT_ACCUMULATED_LENGTH = 306;

// The properties of the action level.
inline constexpr std::int32_t SEW_ACTION_SKIP = 127;
// Y has the lower id here, 130 against 188 for X, so the usual X-then-Y numbering does not hold.
inline constexpr std::int32_t SEW_ACTION_HAS_TO_BE_Y_BALANCED = 130;
inline constexpr std::int32_t SEW_ACTION_HAS_TO_BE_X_BALANCED = 188;
inline constexpr std::int32_t SEW_SUPPRESS_TRIPLE_STITCH = 809;
inline constexpr std::int32_t SEW_ACTION_CONSIDER_SKIP_STITCHES_COUNT = 835;
inline constexpr std::int32_t SEW_SMART_LONGSTITCH_ENABLED = 836;

// The properties the command delivery and the processor front read.
inline constexpr std::int32_t VXK_FADE_DISTANCE_TO_STOP = 99;
inline constexpr std::int32_t SEW_PRESSER_FOOT_NAME_TRIPLE_STITCH = 815;

// The segment's own steps.
inline constexpr std::int32_t SEW_SEGMENT_REPEAT_REMAINDER = 27;
inline constexpr std::int32_t SEW_SEGMENT_MIRROR_VERTICAL = 38;
inline constexpr std::int32_t SEW_LMS_LENGTH_TEMP = 108;
// Also numbered with Y first: 129 here, 293 for X.
inline constexpr std::int32_t SEW_SEGMENT_HAS_SELECTIVE_BALANCE_Y = 129;
inline constexpr std::int32_t SEW_SEGMENT_SUPPRESS_LOCAL_SCALE_Y = 207;
inline constexpr std::int32_t SEW_SEGMENT_HAS_SELECTIVE_BALANCE_X = 293;
inline constexpr std::int32_t SEW_SEGMENT_TAPERING_ANGLE = 309;
inline constexpr std::int32_t SEW_SEGMENT_TAPERING_CENTER_LINE_POSITION = 310;

}  // namespace USP::Param
