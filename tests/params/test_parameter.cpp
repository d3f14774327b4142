// Parameters: layers and the effective value, clamping, run-time limits, callbacks and instance counters.
#include "ParamsFixture.h"

#include "PARI/CParamInfo.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <gtest/gtest.h>

#include "MMU/CUntypedMemPool.h"

#include <atomic>
#include <cmath>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace {

using PARI::CParameter;
using PARI::CParameterRef;
using PARI::CVariant;
using PARI::CVariantRef;
using PARI::kLayerDefault;
using PARI::kLayerTemp;
using PARI::kLayerUser;

// Ids of the key table used here, with their types and masks.
constexpr std::uint16_t kLongClearable = 1;   // SEW_MAX_SPEED: long, mask 11
// Mask 0 does not let the USER layer be cleared, while the mask of kLongClearable does.
// clearLayer_followsTheAttributeMask rests on this difference, so the two ids cannot be swapped
// there.
constexpr std::uint16_t kLongPlain = 17;      // SEW_COMBINATION_ID: long, mask 0
constexpr std::uint16_t kFloatId = 3;         // SEW_COMBINATION_SCALE_X: float
constexpr std::uint16_t kBoolId = 20;         // SEW_SEGMENT_CHANGE: bool
constexpr std::uint16_t kStringId = 18;       // SEW_PATTERN_ID: string
constexpr std::uint16_t kLongVectorId = 379;  // long vector

// googletest builds a new fixture object for each test, so m_changes starts empty every time and
// no test sees the notifications of another.
class ParameterTest : public paramstest::ParamsTest {
protected:
    // A parameter of `id` with default `def` and the limits `min`..`max`.
    static CParameterRef makeLong(std::uint16_t id, std::int32_t def, std::int32_t min, std::int32_t max)
    {
        // The constructor takes default, minimum and maximum in this order. The new variants are
        // handed over as raw pointers and the parameter keeps them alive from then on.
        return CParameterRef(new CParameter(id, new CVariant(def), new CVariant(min), new CVariant(max)));
    }

    // Collects the id of the changed parameter once per notification, so changes.size() counts
    // calls. It is registered by raw pointer; as a member it outlives the parameters, which are
    // locals of the test bodies.
    paramstest::CChangeRecorder m_changes;
};

TEST_F(ParameterTest, effectiveValue_isTheFirstLayerFromTempDown)
{
    const CParameterRef parameter(new CParameter(kLongClearable, new CVariant(1)));
    // With false, getValue looks at the named layer alone and gives null when that is empty. With
    // true it goes on down to the next filled layer, so TEMP must give the very pointer that
    // DEFAULT holds, not an equal copy.
    CVariant* def = parameter->getValue(kLayerDefault, false);
    EXPECT_EQ(parameter->getValue(kLayerTemp, true), def);
    EXPECT_EQ(parameter->getValue(kLayerUser, false), nullptr);
    EXPECT_EQ(parameter->getValue(kLayerTemp, false), nullptr);

    // USER at 2 hides DEFAULT at 1, and later TEMP at 3 hides USER. A search that starts lower
    // does not see what lies above it: from USER the answer is still 2, from DEFAULT still 1.
    parameter->setUserValue(new CVariant(2));
    EXPECT_EQ(parameter->getValue()->getLong(), 2);
    EXPECT_EQ(parameter->getValue(kLayerDefault, true)->getLong(), 1);
    parameter->setValue(new CVariant(3));
    EXPECT_EQ(parameter->getValue()->getLong(), 3);
    EXPECT_EQ(parameter->getValue(kLayerUser, true)->getLong(), 2);

    // No default given: a null one, so DEFAULT is always there.
    const CParameterRef bare(new CParameter(kLongClearable));
    EXPECT_TRUE(bare->hasLayer(kLayerDefault));
    EXPECT_TRUE(bare->isNull());
    // A null value is no number, even on an id of a numeric type; the filled parameter next to it
    // is the counterpart.
    EXPECT_FALSE(bare->hasNumericValue());
    EXPECT_TRUE(parameter->hasNumericValue());
}

TEST_F(ParameterTest, layerOutsideTheThree_isRefusedWithAnErrorLine)
{
    const CParameterRef parameter(new CParameter(kLongClearable, new CVariant(1)));
    // The casts make layer values outside the enumeration, on both sides of it. Each of the three
    // calls must return its "nothing" result without touching a layer and write one error line,
    // which gives the count of 3.
    EXPECT_EQ(parameter->getValue(static_cast<PARI::EParamLayer>(7)), nullptr);
    EXPECT_FALSE(parameter->hasLayer(static_cast<PARI::EParamLayer>(-1)));
    EXPECT_FALSE(parameter->clearLayer(static_cast<PARI::EParamLayer>(3)));
    EXPECT_EQ(m_trace.countErrors("is no parameter layer"), 3U);
}

TEST_F(ParameterTest, setValue_clampsToTheLimitsAndChangesTheCallersVariant)
{
    struct SCase {
        std::int32_t min;
        std::int32_t max;
        std::int32_t value;
        std::int32_t stored;
    };
    // Both limits belong to the range: 100 and 0 stay as they are, 150 comes down to 100 and -3
    // goes up to 0.
    const SCase cases[] = {
        {0, 100, 150, 100},
        {0, 100, -3, 0},
        {0, 100, 100, 100},
        {0, 100, 0, 0},
        {0, 100, 42, 42},
        // Min above Max: raised to Min, then lowered to Max.
        {10, 5, 7, 5},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.value));
        // Each row gets a new parameter with an empty TEMP. No row stores 50, the default, so
        // every set is a real change and must be told once.
        const CParameterRef parameter = makeLong(kLongClearable, 50, c.min, c.max);
        parameter->addCallback(&m_changes);
        // The reference keeps the caller's variant readable after the call. setValue clamps this
        // very object and stores it instead of a copy, so a caller that goes on using its variant
        // finds 100 where it had put 150.
        const CVariantRef value(new CVariant(c.value));
        parameter->setValue(value.get());
        EXPECT_EQ(parameter->getValue(kLayerTemp, false), value.get());
        EXPECT_EQ(value->getLong(), c.stored);
        EXPECT_EQ(m_changes.changes.size(), 1U);
        // The recorder serves all rows; without this the second row would count 2 changes.
        m_changes.changes.clear();
    }
}

TEST_F(ParameterTest, clamping_coversFloatsAndLeavesOtherTypesAlone)
{
    const CParameterRef floats(new CParameter(kFloatId, new CVariant(1.0f), new CVariant(0.5f), new CVariant(2.0f)));
    floats->setValue(new CVariant(2.5f));
    EXPECT_EQ(floats->getValue()->getFloat(), 2.0f);
    // NaN compares false against both limits, so neither bound replaces it and it is stored as it
    // is. The check needs isnan because NaN is not equal even to itself.
    floats->setValue(new CVariant(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_TRUE(std::isnan(floats->getValue()->getFloat()));

    // Long limits on a float value: the limits are read as floats.
    const CParameterRef mixed(new CParameter(kFloatId, new CVariant(1.0f), new CVariant(0), new CVariant(3)));
    // -0.5 lies below the long limit 0 read as 0.0f, so it is raised to that limit.
    mixed->setValue(new CVariant(-0.5f));
    EXPECT_EQ(mixed->getValue()->getFloat(), 0.0f);

    // Limits of a type that is no number (they may come from files) do not limit.
    const CParameterRef oddLimits(new CParameter(kLongPlain, new CVariant(1), new CVariant("a"), new CVariant("z")));
    oddLimits->setValue(new CVariant(500));
    EXPECT_EQ(oddLimits->getValue()->getLong(), 500);
    // The range test has to agree with the clamping: limits that cannot limit cannot be broken
    // either.
    EXPECT_FALSE(oddLimits->isOutOfRange(oddLimits->getValue()));

    // One limit missing: nothing is clamped.
    const CParameterRef onlyMin(new CParameter(kLongPlain, new CVariant(1), new CVariant(0)));
    onlyMin->setValue(new CVariant(-5));
    // -5 stays although the minimum is 0, because clamping needs both limits.
    EXPECT_EQ(onlyMin->getValue()->getLong(), -5);
}

TEST_F(ParameterTest, setValue_tellsTheCallbacksOnlyOfRealChanges)
{
    const CParameterRef parameter = makeLong(kLongClearable, 1, 0, 100);
    parameter->addCallback(&m_changes);
    parameter->setValue(new CVariant(5));
    // The second 5 is another object with the same number. The comparison goes by value and not by
    // pointer, so the count stays at 1.
    parameter->setValue(new CVariant(5));
    EXPECT_EQ(m_changes.changes.size(), 1U);

    // Vectors never equal one another: every set is a change.
    const CParameterRef vector(new CParameter(kLongVectorId));
    vector->addCallback(&m_changes);
    vector->setValue(new CVariant(std::vector<std::int32_t>{1}));
    vector->setValue(new CVariant(std::vector<std::int32_t>{1}));
    // The recorder listens to both parameters: 1 change from the long one and 2 from the vector.
    EXPECT_EQ(m_changes.changes.size(), 3U);

    // Null empties TEMP and always tells.
    parameter->setValue(nullptr);
    EXPECT_FALSE(parameter->hasLayer(kLayerTemp));
    EXPECT_EQ(m_changes.changes.size(), 4U);
}

TEST_F(ParameterTest, runtimeLimit_clampsTheEffectiveValueButNotTheStoredOne)
{
    const CParameterRef parameter = makeLong(kLongClearable, 10, 0, 100);
    // Set before the recorder is added, because setting a run-time limit is itself told to the
    // callbacks and would shift the counts below.
    parameter->setRuntimeMax(new CVariant(50));
    parameter->addCallback(&m_changes);

    // TEMP is still empty here, so 80 is stored although it lies above the run-time maximum of 50;
    // only the static range 0..100 applies to what is stored.
    parameter->setValue(new CVariant(80));
    EXPECT_EQ(parameter->getValue(kLayerTemp, false)->getLong(), 80);
    // The effective value is a second variant holding 50, while the stored one keeps its 80. That
    // is why the two pointers must differ.
    CVariant* effective = parameter->getValue(kLayerTemp, true);
    EXPECT_EQ(effective->getLong(), 50);
    EXPECT_NE(effective, parameter->getValue(kLayerTemp, false));
    // USER is empty, so the search falls to DEFAULT. Its 10 is already below 50 and comes back
    // unchanged.
    EXPECT_EQ(parameter->getValue(kLayerUser, true)->getLong(), 10);
    EXPECT_EQ(m_changes.changes.size(), 1U);

    // Out of the run-time range while TEMP holds a value: nothing changes.
    parameter->setValue(new CVariant(90));
    EXPECT_EQ(parameter->getValue(kLayerTemp, false)->getLong(), 80);
    EXPECT_EQ(m_changes.changes.size(), 1U);

    // Dropping the limit shows the stored value again.
    parameter->clearRuntimeMax();
    EXPECT_EQ(parameter->getValue()->getLong(), 80);
    EXPECT_EQ(m_changes.changes.size(), 2U);
}

TEST_F(ParameterTest, runtimeLimit_withTempHoldingAValue_dropsTheNewValue)
{
    const CParameterRef parameter = makeLong(kLongClearable, 10, 0, 100);
    parameter->setValue(new CVariant(40));
    parameter->setRuntimeMax(new CVariant(50));
    parameter->addCallback(&m_changes);
    // 80 fits the static range but not the run-time maximum of 50, and TEMP already holds 40. In
    // this case the old value wins and the callbacks hear nothing; with an empty TEMP the same 80
    // would be stored.
    parameter->setValue(new CVariant(80));
    EXPECT_EQ(parameter->getValue()->getLong(), 40);
    EXPECT_TRUE(m_changes.changes.empty());
}

TEST_F(ParameterTest, runtimeLimit_withTempEmpty_storesTheValueClampedToTheStaticLimits)
{
    const CParameterRef parameter = makeLong(kLongClearable, 10, 0, 100);
    parameter->setRuntimeMin(new CVariant(20));
    parameter->setRuntimeMax(new CVariant(50));
    // Two clamping steps follow each other: the static maximum turns 150 into the stored 100, then
    // the run-time maximum turns that 100 into the effective 50.
    parameter->setValue(new CVariant(150));
    EXPECT_EQ(parameter->getValue(kLayerTemp, false)->getLong(), 100);
    EXPECT_EQ(parameter->getValue()->getLong(), 50);
    // While the run-time minimum of 20 is set, getMin gives it in place of the static 0, which is
    // back once the run-time one is cleared.
    EXPECT_EQ(parameter->getMin()->getLong(), 20);
    parameter->clearRuntimeMin();
    EXPECT_EQ(parameter->getMin()->getLong(), 0);
    // The default under the run-time floor is raised in the effective value.
    parameter->clearTemp();
    parameter->setRuntimeMin(new CVariant(20));
    EXPECT_EQ(parameter->getValue()->getLong(), 20);
    EXPECT_EQ(parameter->getValue(kLayerDefault, false)->getLong(), 10);
}

TEST_F(ParameterTest, clampedValue_heldBySomebody_isNotChangedByTheNextChange)
{
    const CParameterRef parameter = makeLong(kLongClearable, 10, 0, 100);
    parameter->setRuntimeMax(new CVariant(50));
    parameter->setValue(new CVariant(80));
    // Holds a reference to the clamped variant across the next change. Changing the limit must
    // then produce another variant instead of rewriting this one: the holder keeps 50 while the
    // parameter moves on to 60.
    const CVariantRef kept(parameter->getValue());
    parameter->setRuntimeMax(new CVariant(60));
    EXPECT_EQ(kept->getLong(), 50);
    EXPECT_EQ(parameter->getValue()->getLong(), 60);
}

TEST_F(ParameterTest, copy_sharesTheVariantsAndRuntimeLimitsButNotTheCallbacks)
{
    const CParameterRef original = makeLong(kLongClearable, 10, 0, 100);
    original->setRuntimeMax(new CVariant(50));
    original->setValue(new CVariant(80));
    original->addCallback(&m_changes);

    const CParameterRef copy(original->clone());
    EXPECT_EQ(copy->getId(), kLongClearable);
    // Pointers are compared, not numbers: the clone takes references to the same variants. It can
    // do so because a later set puts another variant into the layer of one parameter and leaves
    // the shared one alone.
    EXPECT_EQ(copy->getValue(kLayerTemp, false), original->getValue(kLayerTemp, false));
    EXPECT_EQ(copy->getValue(kLayerDefault, false), original->getValue(kLayerDefault, false));
    // The stored value is 80, so 50 shows that the run-time maximum came along with the copy.
    EXPECT_EQ(copy->getValue()->getLong(), 50);
    EXPECT_FALSE(copy->hasCallback(&m_changes));

    // 30 lies within the run-time maximum, so the filled TEMP does not block it. The original must
    // still give 50, and its recorder must stay silent because the clone did not take over the
    // callbacks.
    copy->setValue(new CVariant(30));
    EXPECT_EQ(original->getValue()->getLong(), 50);
    EXPECT_TRUE(m_changes.changes.empty());
}

TEST_F(ParameterTest, clearLayer_followsTheAttributeMask)
{
    const CParameterRef plain(new CParameter(kLongPlain, new CVariant(1)));
    plain->setUserValue(new CVariant(2));
    plain->setValue(new CVariant(3));
    plain->addCallback(&m_changes);
    m_changes.changes.clear();
    // USER is protected by the mask, while TEMP can be cleared even with mask 0. The second
    // clearing of TEMP returns false since nothing is left, so only the one that removed something
    // is told.
    EXPECT_FALSE(plain->clearLayer(kLayerUser));
    EXPECT_TRUE(plain->hasLayer(kLayerUser));
    EXPECT_TRUE(plain->clearLayer(kLayerTemp));
    EXPECT_FALSE(plain->clearLayer(kLayerTemp));
    EXPECT_EQ(m_changes.changes.size(), 1U);

    const CParameterRef clearable(new CParameter(kLongClearable, new CVariant(1)));
    // The mask would allow this one, but the layer is empty. True means that a value was really
    // removed, not merely that clearing is permitted.
    EXPECT_FALSE(clearable->clearLayer(kLayerUser));
    clearable->setUserValue(new CVariant(2));
    EXPECT_TRUE(clearable->clearLayer(kLayerUser));
    EXPECT_FALSE(clearable->hasLayer(kLayerUser));

    // DEFAULT cannot be cleared even on an id whose USER layer can. The call asserts and leaves
    // the value, which keeps the rule that a parameter has a DEFAULT layer.
    EXPECT_FALSE(clearable->clearLayer(kLayerDefault));
    EXPECT_EQ(takeAssertions("CParameter"), 1U);
    EXPECT_TRUE(clearable->hasLayer(kLayerDefault));
}

TEST_F(ParameterTest, typedSetters_buildAVariantOfTheIdsType)
{
    const CParameterRef longs(new CParameter(kLongPlain));
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold. On a way through float it
    // would come out as 16777216, so this proves that setLong stays with whole numbers.
    longs->setLong(16777217);
    EXPECT_TRUE(longs->getValue()->isLong());
    EXPECT_EQ(longs->getValue()->getLong(), 16777217);
    // The fraction is cut toward zero: -2.9 becomes -2, not -3.
    longs->setFloat(-2.9f);
    EXPECT_EQ(longs->getValue()->getLong(), -2);

    const CParameterRef floats(new CParameter(kFloatId));
    floats->setLong(3);
    EXPECT_TRUE(floats->getValue()->isFloat());
    EXPECT_EQ(floats->getValue()->getFloat(), 3.0f);
    floats->setUserFloat(1.25f);
    // TEMP still holds 3.0 from setLong and hides USER, so the layer has to be read directly.
    EXPECT_EQ(floats->getValue(kLayerUser, false)->getFloat(), 1.25f);

    const CParameterRef bools(new CParameter(kBoolId));
    bools->setBool(true);
    EXPECT_TRUE(bools->getValue()->isBool());
    bools->setLong(0);
    EXPECT_FALSE(bools->getValue()->getBool());

    const CParameterRef strings(new CParameter(kStringId, new CVariant("kept")));
    // A string id takes neither a number nor a bool. Each of the two calls asserts once and stores
    // nothing, so the default text remains the effective value.
    strings->setLong(1);
    strings->setBool(true);
    EXPECT_EQ(takeAssertions("CParameter"), 2U);
    EXPECT_EQ(strings->getValue()->getString(), "kept");
}

TEST_F(ParameterTest, limitSetters_refuseNull)
{
    const CParameterRef parameter(new CParameter(kLongClearable));
    // Null is no way to remove a limit: each setter asserts once and leaves the limit unset.
    // Run-time limits are taken away with clearRuntimeMin and clearRuntimeMax.
    parameter->setMin(nullptr);
    parameter->setMax(nullptr);
    parameter->setRuntimeMin(nullptr);
    parameter->setRuntimeMax(nullptr);
    EXPECT_EQ(takeAssertions("CParameter"), 4U);
    EXPECT_TRUE(parameter->isMinNull());
    EXPECT_TRUE(parameter->isMaxNull());
    EXPECT_FALSE(parameter->hasRuntimeLimit());
}

TEST_F(ParameterTest, callbacks_areRegisteredOnceAndMayRemoveThemselvesWhileTold)
{
    const CParameterRef parameter(new CParameter(kLongClearable, new CVariant(1)));

    // The first callback removes itself and the second one.
    struct CRemover : CParameter::CParameterCB {
        CParameter::CParameterCB* other{nullptr};
        int calls{0};
        void onParameterChanged(CParameter& changed) override
        {
            ++calls;
            changed.removeCallback(this);
            changed.removeCallback(other);
        }
    } remover;
    remover.other = &m_changes;
    parameter->addCallback(&remover);
    // Adding the same pointer again must not make a second entry, and the null further down must
    // not make one at all.
    parameter->addCallback(&remover);
    parameter->addCallback(&m_changes);
    parameter->addCallback(nullptr);

    parameter->setValue(new CVariant(2));
    EXPECT_EQ(remover.calls, 1);
    // m_changes was registered when the change began but was removed before its turn, so it must
    // not be called in the same round either.
    EXPECT_TRUE(m_changes.changes.empty());
    parameter->setValue(new CVariant(3));
    EXPECT_EQ(remover.calls, 1);
}

TEST_F(ParameterTest, everyChange_tellsTheCallbacks)
{
    const CParameterRef parameter(new CParameter(kLongClearable, new CVariant(1)));
    parameter->addCallback(&m_changes);
    parameter->setDefault(new CVariant(2));
    parameter->setUserValue(new CVariant(3));
    parameter->setMin(new CVariant(0));
    parameter->setMax(new CVariant(9));
    parameter->setRuntimeMin(new CVariant(1));
    parameter->setRuntimeMax(new CVariant(8));
    parameter->clearRuntimeMin();
    parameter->clearRuntimeMax();
    // TEMP was never filled here, yet clearTemp still tells, just as setValue(nullptr) does.
    // clearLayer(kLayerTemp) differs: on an empty layer it returns false and stays silent.
    parameter->clearTemp();
    EXPECT_EQ(m_changes.changes, std::vector<std::uint16_t>(9, kLongClearable));
}

TEST_F(ParameterTest, valueComparisons_useTheEffectiveValues)
{
    const CParameterRef a = makeLong(kLongClearable, 5, 0, 10);
    const CParameterRef b(new CParameter(kLongClearable, new CVariant(7)));
    const CParameterRef other(new CParameter(kLongPlain, new CVariant(5)));
    EXPECT_TRUE(a->isLessValue(*b));
    EXPECT_FALSE(b->isLessValue(*a));
    EXPECT_TRUE(a->isDifferentValue(*b));
    // TEMP at 5 now hides the default of 7 in b, so the comparison with a turns from less to
    // equal.
    b->setValue(new CVariant(5));
    EXPECT_TRUE(a->isEqualValue(*b));
    // Both hold 5 but have the ids 1 and 17: equality needs the same id as well as the same value.
    EXPECT_FALSE(a->isEqualValue(*other));
}

TEST_F(ParameterTest, isOutOfRange_comparesBoolLongAndFloat)
{
    const CParameterRef parameter = makeLong(kLongClearable, 5, 0, 10);
    struct SCase {
        CVariantRef value;
        bool out;
    };
    // The range is 0..10 with both ends inside. 10.5 is outside because it is compared as a float
    // and not cut to 10. Text and vectors have no place in a numeric range and count as inside,
    // and NaN fails both comparisons.
    const SCase cases[] = {
        {new CVariant(-1), true},
        {new CVariant(11), true},
        {new CVariant(10), false},
        {new CVariant(10.5f), true},
        {new CVariant(true), false},
        {new CVariant("x"), false},
        {new CVariant(std::vector<std::int32_t>{99}), false},
        {new CVariant(std::numeric_limits<float>::quiet_NaN()), false},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(parameter->isOutOfRange(c.value.get()), c.out) << c.value->toString();
    }
    EXPECT_FALSE(parameter->isOutOfRange(nullptr));
    const CParameterRef noLimits(new CParameter(kLongClearable, new CVariant(5)));
    // The temporary reference lives until the end of the full expression, so the raw pointer is
    // valid throughout the call and the variant is released afterwards.
    EXPECT_FALSE(noLimits->isOutOfRange(CVariantRef(new CVariant(-100)).get()));
}

TEST_F(ParameterTest, instanceCounters_followConstructionAndDestruction)
{
    // The counters are static and kept per id for the whole process, so the test compares with the
    // numbers found at its start instead of with zero.
    const std::int32_t before = CParameter::getInstanceCount(kLongVectorId);
    const std::int32_t peakBefore = CParameter::getPeakInstanceCount(kLongVectorId);
    {
        const CParameterRef a(new CParameter(kLongVectorId));
        // Construction, clone and copy constructor each have to count one instance; a copy left
        // out would make the number drift below the start value on destruction.
        const CParameterRef b(a->clone());
        const CParameterRef c(new CParameter(*a));
        EXPECT_EQ(CParameter::getInstanceCount(kLongVectorId), before + 3);
    }
    EXPECT_EQ(CParameter::getInstanceCount(kLongVectorId), before);
    // The peak does not come down with the count. It is before + 3 unless earlier tests went
    // higher: with before 0 and an earlier peak of 5 it stays 5.
    EXPECT_EQ(CParameter::getPeakInstanceCount(kLongVectorId), std::max(peakBefore, before + 3));
    EXPECT_EQ(CParameter::getInstanceCount(5000), 0);
    EXPECT_EQ(CParameter::getInstanceCount(-1), 0);

    // An id beyond the counters is not counted (and not written outside them).
    const CParameterRef outside(new CParameter(900));
    EXPECT_EQ(CParameter::getInstanceCount(900), 0);
}

TEST_F(ParameterTest, idNoId_asserts)
{
    const CParameterRef parameter(new CParameter(CParameter::kNoId));
    EXPECT_EQ(takeAssertions("CParameter"), 1U);
}

TEST_F(ParameterTest, isParameterValueSet_needsAParameterAndAValue)
{
    // An empty reference is a permitted argument and counts as not set, so callers need no null
    // check of their own.
    EXPECT_FALSE(PARI::isParameterValueSet(CParameterRef()));
    const CParameterRef parameter(new CParameter(kLongClearable));
    EXPECT_FALSE(PARI::isParameterValueSet(parameter));
    parameter->setUserValue(new CVariant(4));
    EXPECT_TRUE(PARI::isParameterValueSet(parameter));
    // USER holds 4, but without fall-through TEMP alone is asked, and it is empty.
    EXPECT_FALSE(PARI::isParameterValueSet(parameter, kLayerTemp, false));
}

TEST_F(ParameterTest, lastRelease_returnsTheParameterAndItsVariantsToThePools)
{
    // The pools are shared by the whole process, so the used counts are taken before the block and
    // compared after it.
    const std::uint32_t parameters = CParameter::getClassPool().getUsedCount();
    const std::uint32_t variants = CVariant::getClassPool().getUsedCount();
    {
        const CParameterRef parameter = makeLong(kLongClearable, 1, 0, 9);
        parameter->setRuntimeMax(new CVariant(5));
        parameter->setValue(new CVariant(8));
        parameter->addCallback(&m_changes);
        const CParameterRef copy(parameter->clone());
    }
    // At the end of the block the clone and the parameter drop their shared variants. One
    // reference too many, on a layer, a limit or a clamped value, would leave a used count above
    // its start.
    EXPECT_EQ(CParameter::getClassPool().getUsedCount(), parameters);
    EXPECT_EQ(CVariant::getClassPool().getUsedCount(), variants);
}

TEST_F(ParameterTest, variantsFromTheHeap_onceThePoolIsUsedUp_areKeptByTheParameter)
{
    // The lambda captures nothing, so it can reach the counter only because the counter is static.
    static std::atomic<int> emptyReports{0};
    MMU::CUntypedMemPool::setPoolEmptyCallback([](const char* /*name*/) { ++emptyReports; });
    std::vector<CVariantRef> filling;
    const std::uint32_t freeBlocks = CVariant::getClassPool().getFreeCount();
    filling.reserve(freeBlocks);
    // Takes every free block of the pool, so that the variants made afterwards have to come from
    // elsewhere.
    for (std::uint32_t i = 0; i < freeBlocks; ++i) {
        filling.emplace_back(new CVariant(1));
    }
    EXPECT_EQ(CVariant::getClassPool().getFreeCount(), 0U);

    const CParameterRef parameter(new CParameter(kLongPlain, new CVariant(7)));
    parameter->setValue(new CVariant(8));
    EXPECT_EQ(parameter->getValue(kLayerDefault, false)->getLong(), 7);
    EXPECT_EQ(parameter->getValue()->getLong(), 8);
    // Gives the pool its blocks back while the parameter still holds variants made without it. The
    // next set then replaces one of those, and each variant has to go back to where it came from.
    filling.clear();
    parameter->setValue(new CVariant(9));
    EXPECT_EQ(parameter->getValue()->getLong(), 9);
    // The callback is process-wide; left in place it would go on counting for the tests that
    // follow.
    MMU::CUntypedMemPool::setPoolEmptyCallback(nullptr);
    // Several variants were made while the pool was empty, but this is reported once at the most,
    // not for each of them.
    EXPECT_LE(emptyReports.load(), 1);
}

TEST_F(ParameterTest, sharedParameter_isReadAndCopiedFromManyThreads)
{
    const CParameterRef shared = makeLong(kLongPlain, 10, 0, 100);
    shared->setRuntimeMax(new CVariant(50));
    shared->setValue(new CVariant(80));
    // Taken after the shared parameter was made, so it already includes that one.
    const std::int32_t instances = CParameter::getInstanceCount(kLongPlain);
    std::atomic<int> wrongValues{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 2000; ++i) {
                // Every round clones the shared parameter, copies the reference and reads the
                // clamped value on both sides, so reference counts, instance counters and the
                // clamped value are used by four threads at once.
                const CParameterRef copy(shared->clone());
                const CParameterRef again(copy);
                // The stored value is 80 and the run-time maximum 50; a thread that saw the
                // unclamped number or a half-made one would be counted here.
                if (copy->getValue()->getLong() != 50 || shared->getValue()->getLong() != 50) {
                    ++wrongValues;
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(wrongValues.load(), 0);
    // With all threads joined nobody else holds the parameter or its stored variant. One lost step
    // of a reference count in the 8000 rounds would leave a number other than 1.
    EXPECT_EQ(shared->getRefCount(), 1U);
    EXPECT_EQ(shared->getValue(kLayerTemp, false)->getRefCount(), 1U);
    EXPECT_EQ(CParameter::getInstanceCount(kLongPlain), instances);
}

}  // namespace
