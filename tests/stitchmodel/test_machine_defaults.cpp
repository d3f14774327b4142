// The machine defaults: the built-in control inputs and state outputs, replacing them, and the links handed out.
#include "CElementTraceRecorder.h"

#include "USPModel/CMachineDefaultFactory.h"
#include "USPModel/IOperand.h"
#include "USPModel/OperationKinds.h"
#include "PARI/CParamIdKeySet.h"
#include "PARI/CParamInfo.h"
#include "PARI/CReadParamSet.h"
#include "PARI/CVariant.h"

#include <gtest/gtest.h>

#include <vector>

namespace stitchmodeltest {
namespace {

using USP::CMachineDefaultFactory;
using USP::COperandRef;

// The tests compare whole vectors, so order counts as well as content. The expected lists are in
// ascending order, and a new id has to be put in its place.
std::vector<std::int32_t> idsOf(const PARI::CParamIdKeySet& keys)
{
    std::vector<std::int32_t> ids;
    keys.toVector(ids);
    return ids;
}

std::vector<std::int32_t> controlInputIds(const CMachineDefaultFactory& defaults)
{
    PARI::CParamIdKeySet keys;
    // 5 is in neither built-in list. If the call added to the given set instead of replacing its
    // content, 5 would turn up in the result and the comparison would fail.
    keys.insert(5);  // cleared first
    defaults.getControlInputKeys(keys);
    return idsOf(keys);
}

std::vector<std::int32_t> stateOutputIds(const CMachineDefaultFactory& defaults)
{
    PARI::CParamIdKeySet keys;
    keys.insert(5);
    defaults.getStateOutputKeys(keys);
    return idsOf(keys);
}

const std::vector<std::int32_t> kBuiltInInputs = {72,  73,  81,  99,  105, 106, 107, 162, 163, 164, 196, 199,
                                                  200, 226, 227, 251, 262, 294, 316, 319, 329, 339, 381, 385};
const std::vector<std::int32_t> kBuiltInOutputs = {68, 69, 70, 71, 182};

class MachineDefaultsTest : public ::testing::Test {
protected:
    CElementTraceRecorder trace;
};

TEST_F(MachineDefaultsTest, constructionStoresTheBuiltInEntries)
{
    CMachineDefaultFactory defaults;
    EXPECT_EQ(controlInputIds(defaults), kBuiltInInputs);
    EXPECT_EQ(stateOutputIds(defaults), kBuiltInOutputs);
    // Each map answers for its own ids alone: 68 is a state output and 227 a control input, so
    // asking the other map gives an empty reference, as does the unknown id 5.
    EXPECT_FALSE(defaults.getControlInput(68));
    EXPECT_FALSE(defaults.getStateOutput(227));
    EXPECT_FALSE(defaults.getControlInput(5));
    // A stored entry is a link operand around a parameter, not the bare parameter. The parameter
    // has to carry the same id under which the link is found.
    for (std::int32_t id : kBuiltInInputs) {
        COperandRef link = defaults.getControlInput(id);
        ASSERT_TRUE(link) << id;
        EXPECT_EQ(link->getOperationKind(), USP::kOpMachineControlLink);
        EXPECT_EQ(link->getParameter()->getId(), id);
    }
}

// Value and limits of each entry: of the id's own type, floats in single precision.
TEST_F(MachineDefaultsTest, builtInValuesAndLimitsHaveTheIdsType)
{
    // The limits and values are kept as doubles so that one table serves float, long and bool
    // entries.
    struct SCase {
        std::int32_t id;
        bool stateOutput;
        double value;
        double min;
        double max;
    };
    // The F suffix matters: 0.1F widened to double is about 0.1000000015, not 0.1, and the
    // comparisons below are exact. Values such as 5.5 or -4.5 have an exact single form and need
    // no suffix.
    const SCase cases[] = {
        {227, false, 6.0, 0.0, 6.0},    {385, false, 0.0, 0.0, 1.0},    {381, false, 0.0, 0.0, 999.0},
        {316, false, 0.5, 0.0, 1.0},    {72, false, 0.1F, 0.001F, 1.0}, {73, false, 0.05F, 0.001F, 1.0},
        {99, false, 1.0, 0.0, 10.0},    {106, false, 0.0, 0.0, 3.0},    {163, false, 0.0, -5.5, 5.5},
        {164, false, 0.0, -5.0, 5.0},   {196, false, 0.0, -4.5, 4.5},   {339, false, 0.0, -1.08F, 1.08F},
        {294, false, 0.0, -5.0, 5.0},   {251, false, 10.0, 0.0, 100.0}, {199, false, 0.0, 0.0, 0.0},
        {68, true, -1.0, -1.0, 9999.0}, {71, true, -1.0, -1.0, 9999.0}, {182, true, 2.0, 1.0, 2.0},
    };
    CMachineDefaultFactory defaults;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.id);
        // The two maps are separate, so the case has to say which one holds its id.
        COperandRef link = c.stateOutput ? defaults.getStateOutput(c.id) : defaults.getControlInput(c.id);
        ASSERT_TRUE(link);
        PARI::CParameterRef parameter = link->getParameter();
        const std::uint32_t type = PARI::CParamInfo::getType(c.id);
        // A type of 0 would make the three type comparisons below meaningless, so the test stops
        // here.
        ASSERT_NE(type, 0U);
        // The built-in value must sit in the default layer itself, so that layer is asked for by
        // name.
        const PARI::CVariant* value = parameter->getValue(PARI::kLayerDefault, false);
        ASSERT_NE(value, nullptr);
        ASSERT_NE(parameter->getMin(), nullptr);
        ASSERT_NE(parameter->getMax(), nullptr);
        EXPECT_EQ(value->getType(), type);
        EXPECT_EQ(parameter->getMin()->getType(), type);
        EXPECT_EQ(parameter->getMax()->getType(), type);
        // Brings the three kinds of variant to one number: float and long are widened, and what is
        // neither is read as a bool and counts as 1 or 0.
        const auto asDouble = [](const PARI::CVariant& v) {
            return v.isFloat() ? static_cast<double>(v.getFloat()) : v.isLong() ? v.getLong() : (v.getBool() ? 1 : 0);
        };
        EXPECT_EQ(asDouble(*value), c.value);
        EXPECT_EQ(asDouble(*parameter->getMin()), c.min);
        EXPECT_EQ(asDouble(*parameter->getMax()), c.max);
        double read = 0.0;
        EXPECT_TRUE(link->getValue(read));
        // The link reads the value as a double cut to five decimals.
        EXPECT_NEAR(read, c.value, 1e-5);
    }
}

TEST_F(MachineDefaultsTest, emptySetsEmptyBothMapsAndBuildRestoresThem)
{
    CMachineDefaultFactory defaults;
    PARI::CReadParamSet none;
    // The given sets replace the stored entries and are not merged into them, so empty sets leave
    // nothing, not even the built-in defaults.
    defaults.setMachineDefaults(none, none);
    EXPECT_TRUE(controlInputIds(defaults).empty());
    EXPECT_TRUE(stateOutputIds(defaults).empty());
    EXPECT_FALSE(defaults.getControlInput(72));
    EXPECT_FALSE(defaults.getStateOutput(182));

    // The built-in entries can be restored on the same object, with the same ids as after
    // construction.
    defaults.buildMachineDefaults();
    EXPECT_EQ(controlInputIds(defaults), kBuiltInInputs);
    EXPECT_EQ(stateOutputIds(defaults), kBuiltInOutputs);
}

TEST_F(MachineDefaultsTest, givenDefaultsAreClonesOfTheCallersParameters)
{
    // The variants are the value, the minimum and the maximum. The built-in entry for 196 has
    // value 0 and limits of -4.5 and 4.5, so a 3 read back can only come from this parameter.
    PARI::CParameterRef range(
        new PARI::CParameter(196, new PARI::CVariant(3.0F), new PARI::CVariant(-9.0F), new PARI::CVariant(9.0F)));
    // This parameter comes with a value but no limits. Its 1 differs from the built-in 2.
    PARI::CParameterRef style(new PARI::CParameter(182, new PARI::CVariant(std::int32_t{1})));
    PARI::CReadParamSet inputs;
    inputs.insertParameter(range);
    PARI::CReadParamSet outputs;
    outputs.insertParameter(style);

    CMachineDefaultFactory defaults;
    defaults.setMachineDefaults(inputs, outputs);
    // One id in each map: the other built-in entries are gone.
    EXPECT_EQ(controlInputIds(defaults), std::vector<std::int32_t>{196});
    EXPECT_EQ(stateOutputIds(defaults), std::vector<std::int32_t>{182});

    // Changing the caller's parameter after the call shows whether the factory shares it. The
    // stored one still reads 3, and it is a different object.
    range->setFloat(5.0F);
    COperandRef stored = defaults.getControlInput(196);
    ASSERT_TRUE(stored);
    EXPECT_NE(stored->getParameter().get(), range.get());
    double value = 0.0;
    ASSERT_TRUE(stored->getValue(value));
    EXPECT_EQ(value, 3.0);
    EXPECT_EQ(defaults.getStateOutput(182)->getParameter()->getValue()->getLong(), 1);
}

// Every holder of a link sees what is written into its parameter until the maps are rebuilt.
TEST_F(MachineDefaultsTest, handedOutLinksAreTheStoredOnes)
{
    CMachineDefaultFactory defaults;
    COperandRef first = defaults.getControlInput(196);
    COperandRef second = defaults.getControlInput(196);
    // The same link is handed out on every request, not a copy, so callers share its state.
    EXPECT_EQ(first.get(), second.get());
    // The write goes through one holder and is read through the other. 2.5 has one decimal, so the
    // cut to five decimals leaves it exact.
    first->getParameter()->setFloat(2.5F);
    double value = 0.0;
    ASSERT_TRUE(second->getValue(value));
    EXPECT_EQ(value, 2.5);

    // Rebuilding stores new links instead of resetting the old ones. A fresh request reads the
    // built-in 0 again, so code that keeps a link across a rebuild no longer follows the factory.
    defaults.buildMachineDefaults();
    COperandRef rebuilt = defaults.getControlInput(196);
    ASSERT_TRUE(rebuilt->getValue(value));
    EXPECT_EQ(value, 0.0);
    // The old holder keeps its link alive on its own.
    ASSERT_TRUE(first->getValue(value));
    EXPECT_EQ(value, 2.5);
}

}  // namespace
}  // namespace stitchmodeltest
