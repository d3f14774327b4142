// The parameter key table: lookups by id and name, defaults for unknown input,
// the table's shape, and the layered form of a parameter name.
#include "PARI/CParamInfo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace {

using PARI::CParamInfo;

struct SKnownRow {
    std::int32_t id;
    const char* name;
    std::uint32_t type;
    std::uint32_t attributes;
};

// Rows spread over the table: first and last by name, mixed-case names, every
// value type, plain and combined masks, the highest id.
const SKnownRow kKnownRows[] = {
    {1, "SEW_MAX_SPEED", PARI::kVarLong, 11},
    {44, "VXK_THUMBNAIL", PARI::kVarByteArray, 0},
    {95, "EBY_AUDIO_DESIGN_FINISHED_BEEP_TYPE", PARI::kVarLong, 7},
    {131, "EBY_THREAD_TENSION", PARI::kVarFloat, 20},
    {241, "VXK_AUDIO_VOLUME", PARI::kVarLong, 15},
    {430, "VXK_FLASH_INITIAL_FREE_SPACE", PARI::kVarLong, 33},
    {661, "SEW_THREAD_TENSION_PRESETS", PARI::kVarDoubleVector, 11},
    {664, "VXK_PROFILE_NAMES", PARI::kVarStringVector, 11},
    {665, "VXK_PROFILE_NAME", PARI::kVarString, 0},
    {696, "Rv_LOG_DATA", PARI::kVarLong, 0},
    {769, "VXK_TIME_AIRPUMP", PARI::kVarLong, 73},
    {777, "VXK_AVAILABLE_GUI_STYLES", PARI::kVarLongVector, 15},
    {801, "unused1", PARI::kVarLong, 0},
    {848, "EBY_HOOP_POSITION_X_OFFSETS", PARI::kVarByteArray, 64},
    {852, "EBY_TieWIPE_ACTIVATED", PARI::kVarBool, 7},
    {854, "unused3", PARI::kVarLong, 0},
    {868, "SEW_PATTERN_SECURING_RANGE_Y", PARI::kVarFloat, 8},
};

TEST(CParamInfo, knownRows_areFoundByIdAndByName)
{
    for (const SKnownRow& row : kKnownRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CParamInfo::getId(row.name), row.id);
        EXPECT_STREQ(CParamInfo::getName(row.id), row.name);
        EXPECT_EQ(CParamInfo::getType(row.id), row.type);
        EXPECT_EQ(CParamInfo::getAttributes(row.id), row.attributes);
        EXPECT_TRUE(CParamInfo::isValidId(row.id));
    }
}

TEST(CParamInfo, getId_matchesExactBytesOnly)
{
    const struct {
        std::string_view name;
        std::int16_t id;
    } cases[] = {
        {"VXK_AUDIO_VOLUME", 241},
        {"vxk_audio_volume", -1},
        {"Vxk_Audio_Volume", -1},
        {"VXK_AUDIO_VOLUME ", -1},
        {" VXK_AUDIO_VOLUME", -1},
        {"VXK_AUDIO_VOLUM", -1},
        {"VXK_AUDIO_VOLUMEX", -1},
        {std::string_view("VXK_AUDIO_VOLUME\0", 17), -1},
        {"RV_LOG_DATA", -1},
        {"UNUSED1", -1},
        {"UNDEF", -1},
        {"", -1},
        {"\xff\xfe", -1},
        {"A", -1},
        {"zzz", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        EXPECT_EQ(CParamInfo::getId(c.name), c.id);
        EXPECT_EQ(CParamInfo::getId(std::string(c.name)), c.id);
    }
    EXPECT_EQ(CParamInfo::getId(static_cast<const char*>(nullptr)), -1);
}

TEST(CParamInfo, idsNotInTable_giveDefaults)
{
    const std::int32_t ids[] = {0,
                                -1,
                                -241,
                                820,
                                825,
                                826,
                                829,
                                837,
                                869,
                                1000,
                                32767,
                                32768,
                                -32768,
                                -32769,
                                65535,
                                65536,
                                65536 + 241,
                                std::numeric_limits<std::int32_t>::min(),
                                std::numeric_limits<std::int32_t>::max()};
    for (const std::int32_t id : ids) {
        SCOPED_TRACE(id);
        EXPECT_EQ(CParamInfo::getType(id), 0U);
        EXPECT_STREQ(CParamInfo::getName(id), "UNDEF");
        EXPECT_EQ(CParamInfo::getAttributes(id), 15U);
        EXPECT_FALSE(CParamInfo::isValidId(id));
    }
}

TEST(CParamInfo, table_has863RowsWithIdsUpTo868AndFiveGaps)
{
    EXPECT_EQ(CParamInfo::getCount(), 863U);
    std::set<std::int32_t> absent;
    for (std::int32_t id = 1; id <= PARI::kParamIdMax; ++id) {
        if (!CParamInfo::isValidId(id)) {
            absent.insert(id);
        }
    }
    EXPECT_EQ(absent, (std::set<std::int32_t>{820, 825, 826, 829, 837}));
}

TEST(CParamInfo, getNameAt_beyondLastRow_givesUndef)
{
    EXPECT_STRNE(CParamInfo::getNameAt(0), "UNDEF");
    EXPECT_STREQ(CParamInfo::getNameAt(862), "unused3");
    EXPECT_STREQ(CParamInfo::getNameAt(863), "UNDEF");
    EXPECT_STREQ(CParamInfo::getNameAt(65535), "UNDEF");
    EXPECT_STREQ(CParamInfo::getNameAt(std::numeric_limits<std::size_t>::max()), "UNDEF");
}

// Every row in name order: sorted in byte order, found again by name and by
// id, with a type and a mask in range; the per-type and per-mask counts are
// those of the key table, which catches a row that lost or changed its data.
TEST(CParamInfo, everyRow_isSortedAndFoundByNameAndId)
{
    std::map<std::uint32_t, int> perType;
    std::map<std::uint32_t, int> perMask;
    std::set<std::int32_t> ids;
    std::string_view previous;
    for (std::size_t pos = 0; pos < CParamInfo::getCount(); ++pos) {
        const char* name = CParamInfo::getNameAt(pos);
        SCOPED_TRACE(name);
        if (pos > 0) {
            EXPECT_LT(previous, std::string_view(name));
        }
        previous = name;
        const std::int16_t id = CParamInfo::getId(name);
        ASSERT_GE(id, 1);
        ASSERT_LE(id, PARI::kParamIdMax);
        EXPECT_TRUE(ids.insert(id).second);
        EXPECT_EQ(CParamInfo::getName(id), name);
        ++perType[CParamInfo::getType(id)];
        ++perMask[CParamInfo::getAttributes(id)];
    }
    EXPECT_EQ(perType,
              (std::map<std::uint32_t, int>{{1, 233}, {2, 298}, {3, 153}, {4, 127}, {5, 8}, {6, 26}, {7, 11}, {8, 7}}));
    EXPECT_EQ(perMask, (std::map<std::uint32_t, int>{{0, 482}, {1, 5},   {3, 4},    {4, 11}, {5, 5},  {6, 2},  {7, 23},
                                                     {8, 2},   {9, 21},  {11, 108}, {12, 4}, {13, 5}, {14, 3}, {15, 48},
                                                     {20, 1},  {23, 2},  {27, 4},   {33, 1}, {64, 3}, {65, 5}, {67, 2},
                                                     {73, 1},  {75, 19}, {77, 1},   {79, 6}, {91, 1}, {97, 94}}));
}

TEST(parseParameterName, resolvesNameAndLayer)
{
    const struct {
        const char* text;
        bool result;
        std::int16_t id;
        PARI::EParamLayer layer;
    } cases[] = {
        {"SEW_MAX_SPEED::USER", true, 1, PARI::kLayerUser},
        {"SEW_MAX_SPEED::DEFAULT", true, 1, PARI::kLayerDefault},
        {"SEW_MAX_SPEED::TEMP", true, 1, PARI::kLayerTemp},
        {"SEW_MAX_SPEED", true, 1, PARI::kLayerTemp},
        {"SEW_MAX_SPEED::user", true, 1, PARI::kLayerTemp},
        {"SEW_MAX_SPEED::USER ", true, 1, PARI::kLayerTemp},
        {"SEW_MAX_SPEED::", true, 1, PARI::kLayerTemp},
        // More than two parts: the layer part is ignored as a whole.
        {"SEW_MAX_SPEED::USER::DEFAULT", true, 1, PARI::kLayerTemp},
        {"SEW_MAX_SPEED::USER::", true, 1, PARI::kLayerTemp},
        {"SEW_MAX_SPEED:::USER", true, 1, PARI::kLayerTemp},
        {"VXK_AUDIO_VOLUME::DEFAULT", true, 241, PARI::kLayerDefault},
        {"SEW_MAX_SPEED:USER", false, -1, PARI::kLayerTemp},
        {"SEW_MAX_SPEED ::USER", false, -1, PARI::kLayerUser},
        {"NO_SUCH_PARAMETER", false, -1, PARI::kLayerTemp},
        {"NO_SUCH_PARAMETER::USER", false, -1, PARI::kLayerUser},
        {"::USER", false, -1, PARI::kLayerUser},
        {"::", false, -1, PARI::kLayerTemp},
        {"", false, -1, PARI::kLayerTemp},
        {nullptr, false, -1, PARI::kLayerTemp},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text != nullptr ? c.text : "(null)");
        std::int16_t id = 999;
        PARI::EParamLayer layer = PARI::kLayerDefault;
        EXPECT_EQ(PARI::parseParameterName(c.text, id, layer), c.result);
        EXPECT_EQ(id, c.id);
        EXPECT_EQ(layer, c.layer);
    }
}

}  // namespace
