// Parameter sets: sharing and cloning, set algebra, observers, change requests and layer operations.
#include "ParamsFixture.h"

#include "PARI/CRwParamSet.h"
#include "PARI/CReadParamSet.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using PARI::CParameter;
using PARI::CParameterRef;
using PARI::CReadParamSet;
using PARI::CRwParamSet;
using PARI::CVariant;
using PARI::IParameterSet;
using PARI::kLayerTemp;
using PARI::kLayerUser;

// The recorder is a fixture member, so it outlives the sets that the test bodies create as locals
// and register it with.
class ParameterSetTest : public paramstest::ParamsTest {
protected:
    // Both objects go straight into counted handles. The value becomes the parameter's default, so
    // Temp and User stay empty until a test sets them.
    static CParameterRef make(std::uint16_t id, std::int32_t value)
    {
        return CParameterRef(new CParameter(id, new CVariant(value)));
    }

    // nextId returns the current id and then advances, so isValid is asked before each call. Ids
    // come out ascending whatever the insertion order, which is why the expected lists in these
    // tests are sorted.
    static std::vector<std::int32_t> idsOf(const IParameterSet& set)
    {
        std::vector<std::int32_t> ids;
        IParameterSet::CIterator it = set.begin();
        while (set.isValid(it)) {
            ids.push_back(set.nextId(it));
        }
        return ids;
    }

    paramstest::CChangeRecorder m_observer;
};

TEST_F(ParameterSetTest, readSetSharesItsParameters_readWriteSetClonesThem)
{
    const CParameterRef a = make(1, 10);
    CReadParamSet shared;
    CRwParamSet owned;
    // The same handle goes into both sets, so comparing pointers afterwards tells sharing from
    // cloning.
    shared.insertParameter(a);
    owned.insertParameter(a);
    EXPECT_EQ(shared.find(1), a.get());
    ASSERT_NE(owned.find(1), nullptr);
    EXPECT_NE(owned.find(1), a.get());
    EXPECT_EQ(owned.find(1)->getValue()->getLong(), 10);

    // The object id separates copying from assigning: the copy constructor takes over 7, while the
    // assignment further down leaves the target its own 3.
    shared.setObjectId(7);
    const CReadParamSet sharedCopy(shared);
    // The kind of the new set decides, not that of its source: a read/write set clones even when
    // it is built from a read set.
    const CRwParamSet ownedCopy(shared);
    EXPECT_EQ(sharedCopy.find(1), a.get());
    EXPECT_EQ(sharedCopy.getObjectId(), 7U);
    EXPECT_NE(ownedCopy.find(1), a.get());

    CReadParamSet assigned;
    assigned.setObjectId(3);
    // The read set now shares the clone that the read/write set owns, so the pointer matches
    // owned.find(1) and not `a`.
    assigned = owned;
    EXPECT_EQ(assigned.find(1), owned.find(1));
    EXPECT_EQ(assigned.getObjectId(), 3U);

    // Each set reports a null handle with one assertion of its own class, 1 + 1 = 2.
    owned.insertParameter(CParameterRef());
    shared.addParameter(CParameterRef());
    EXPECT_EQ(takeAssertions("CRwParamSet") + takeAssertions("CReadParamSet"), 2U);
}

TEST_F(ParameterSetTest, insertingASecondParameterOfAnId_replacesTheFirstWhichNoLongerCallsTheSet)
{
    CReadParamSet set;
    // The observer is there before any parameter, so the callback has to be registered by the
    // insertion itself.
    set.addObserver(&m_observer);
    const CParameterRef first = make(1, 1);
    const CParameterRef second = make(1, 2);
    set.insertShared(first);
    set.insertShared(second);
    EXPECT_EQ(set.size(), 1U);
    EXPECT_EQ(set.find(1), second.get());
    // The replaced parameter lives on through the local handle. If it kept the callback, its
    // changes would be reported for a set that no longer holds it.
    EXPECT_FALSE(first->hasCallback(&set));

    first->setValue(new CVariant(5));
    EXPECT_TRUE(m_observer.changes.empty());
    second->setValue(new CVariant(5));
    // One entry for two changes: only the change to `second` came through.
    EXPECT_EQ(m_observer.changes, std::vector<std::uint16_t>{1});
}

TEST_F(ParameterSetTest, observers_registerTheSetOnItsParametersOnlyWhileThereAreAny)
{
    CReadParamSet set;
    const CParameterRef a = make(1, 1);
    const CParameterRef b = make(2, 1);
    set.addParameter(a);
    set.addParameter(b);
    // Without an observer the set does not register itself, so unobserved sets cost their
    // parameters nothing on a change.
    EXPECT_FALSE(a->hasCallback(&set));

    set.addObserver(&m_observer);
    // A repeated observer and a null one are both tolerated. The single change to id 2 below gives
    // one entry, so the repeated observer is told once.
    set.addObserver(&m_observer);
    set.addObserver(nullptr);
    EXPECT_TRUE(a->hasCallback(&set));
    EXPECT_TRUE(b->hasCallback(&set));
    b->setValue(new CVariant(3));
    EXPECT_EQ(m_observer.changes, std::vector<std::uint16_t>{2});

    // A parameter that leaves no longer calls the set back.
    set.remove(2);
    EXPECT_FALSE(b->hasCallback(&set));
    // take removes the parameter like remove does, but hands it to the caller. It is the same
    // object and not a copy.
    const CParameterRef taken = set.take(1);
    EXPECT_EQ(taken.get(), a.get());
    EXPECT_FALSE(a->hasCallback(&set));

    // Coming back while an observer is still registered restores the callback at once.
    set.addParameter(a);
    EXPECT_TRUE(a->hasCallback(&set));
    // One removal is enough although the observer was added twice. It was the last one, so the set
    // withdraws from its parameters.
    set.removeObserver(&m_observer);
    EXPECT_FALSE(a->hasCallback(&set));
}

TEST_F(ParameterSetTest, destroyedSet_leavesNoCallbackOnSharedParameters)
{
    const CParameterRef a = make(1, 1);
    {
        // The inner scope ends the set's life while `a` lives on, which a shared parameter must
        // survive.
        auto set = std::make_unique<CReadParamSet>();
        set->addParameter(a);
        set->addObserver(&m_observer);
        EXPECT_TRUE(a->hasCallback(set.get()));
    }
    // A callback left behind would make this change call into the destroyed set.
    a->setValue(new CVariant(9));
    EXPECT_TRUE(m_observer.changes.empty());
    // Only the local handle is left, so the set gave back its reference as well as its callback.
    EXPECT_EQ(a->getRefCount(), 1U);
}

TEST_F(ParameterSetTest, observerRemovingItselfWhileTold_isNotCalledAgain)
{
    CReadParamSet set;
    // This observer changes the observer list from inside the notification, so the set must cope
    // with its list shrinking while it is being walked.
    struct CLeaving : CParameter::CParameterCB {
        IParameterSet* set{nullptr};
        int calls{0};
        void onParameterChanged(CParameter& /*parameter*/) override
        {
            ++calls;
            set->removeObserver(this);
        }
    } leaving;
    leaving.set = &set;
    // The leaving observer is registered ahead of the recorder. A removal that merely shifted the
    // list could make the set skip the recorder in that round.
    set.addObserver(&leaving);
    set.addObserver(&m_observer);
    const CParameterRef a = make(1, 1);
    set.addParameter(a);
    a->setValue(new CVariant(2));
    a->setValue(new CVariant(3));
    // One call for two changes, while the recorder gets both, including the one during which its
    // neighbour left.
    EXPECT_EQ(leaving.calls, 1);
    EXPECT_EQ(m_observer.changes.size(), 2U);
}

TEST_F(ParameterSetTest, unionAndMerge_keepTheRightParameterForCommonIds)
{
    // `b` and `c` share id 2 with different values, so the outcome shows which side wins a common
    // id.
    const CParameterRef a = make(1, 1);
    const CParameterRef b = make(2, 2);
    const CParameterRef c = make(2, 3);
    const CParameterRef d = make(3, 4);
    CReadParamSet left;
    left.addParameter(a);
    left.addParameter(b);
    CReadParamSet right;
    right.addParameter(c);
    right.addParameter(d);

    CReadParamSet united;
    // Union leaves both operands alone and lets the left side win: id 2 stays `b`. It has to run
    // before the merge, which changes `left`.
    left.unionWith(right, united);
    EXPECT_EQ(idsOf(united), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(united.find(2), b.get());

    CReadParamSet replaced;
    // Merge works in place and lets the right side win. The displaced `b` is handed out in
    // `replaced`, so the caller can still see the old value; id 3 is new and displaces nothing.
    left.merge(right, replaced);
    EXPECT_EQ(left.find(1), a.get());
    EXPECT_EQ(left.find(2), c.get());
    EXPECT_EQ(left.find(3), d.get());
    EXPECT_EQ(idsOf(replaced), std::vector<std::int32_t>{2});
    EXPECT_EQ(replaced.find(2), b.get());
}

TEST_F(ParameterSetTest, mergeOfAReadWriteSet_endsWithClonesOfTheUnion)
{
    CRwParamSet left;
    left.insertParameter(make(1, 1));
    left.insertParameter(make(2, 2));
    CReadParamSet right;
    const CParameterRef c = make(2, 3);
    right.addParameter(c);
    CReadParamSet replaced;
    left.merge(right, replaced);
    ASSERT_NE(left.find(2), nullptr);
    // The value 3 arrives from the right side, but in a clone. A later change to `c` therefore
    // cannot reach the read/write set.
    EXPECT_NE(left.find(2), c.get());
    EXPECT_EQ(left.find(2)->getValue()->getLong(), 3);
    EXPECT_EQ(replaced.find(2)->getValue()->getLong(), 2);
    EXPECT_EQ(left.size(), 2U);
}

TEST_F(ParameterSetTest, differenceIntersectionAndUserSubset)
{
    CReadParamSet left;
    left.addParameter(make(1, 1));
    left.addParameter(make(2, 2));
    CReadParamSet right;
    right.addParameter(make(2, 2));
    right.addParameter(make(3, 3));

    CReadParamSet result;
    // {1, 2} against {2, 3} leaves the ids found on one side only, 1 and 3.
    left.symmetricDifference(right, result);
    EXPECT_EQ(idsOf(result), (std::vector<std::int32_t>{1, 3}));
    // The same result set is used again. Ids 1 and 3 are gone afterwards, so an operation replaces
    // the old content of its result.
    left.intersection(right, result);
    EXPECT_EQ(idsOf(result), std::vector<std::int32_t>{2});

    // Only id 2 gets a user value, so both the count and the subset must single it out.
    left.find(2)->setUserValue(new CVariant(5));
    EXPECT_EQ(left.countWithLayer(kLayerUser), 1U);
    left.userLayerSubset(result);
    EXPECT_EQ(idsOf(result), std::vector<std::int32_t>{2});
}

TEST_F(ParameterSetTest, combiningASetWithItself_asserts)
{
    CReadParamSet left;
    left.addParameter(make(1, 1));
    CReadParamSet other;
    // Three different clashes: the result is the left set, the argument is the left set, and
    // argument and result are the same set. Each is reported once and refused.
    left.unionWith(other, left);
    left.intersection(left, other);
    left.merge(other, other);
    EXPECT_EQ(takeAssertions("IParameterSet"), 3U);
    // The refused calls left the set as it was.
    EXPECT_EQ(left.size(), 1U);
}

TEST_F(ParameterSetTest, clearLayerByMask_touchesOnlyTheScopeAndListsWhatWasCleared)
{
    // Masks: 1 -> 11 (clearable, scope 8), 135 -> 4 (scope 4, not clearable),
    // 104 -> 6 (clearable, scope 4), 17 -> 0, 99 -> 12 (scopes, not clearable).
    CRwParamSet set;
    // Every parameter gets both a User and a Temp value, so whatever is missing afterwards was
    // removed by the clearing.
    for (std::uint16_t id : {1, 135, 104, 17, 99}) {
        set.insertParameter(CParameterRef(new CParameter(id)));
        set.find(id)->setUserValue(new CVariant(1));
        set.find(id)->setValue(new CVariant(2));
    }
    // Setting null empties the layer, so id 17 has no user value to clear in the first place.
    set.find(17)->setUserValue(nullptr);

    CReadParamSet changed;
    // Scope 12 covers the bits 8 and 4. 11 & 12 = 8 and 6 & 12 = 4 are in scope and both masks
    // carry bit 2. Masks 4 and 12 are in scope too but lack bit 2, so ids 135 and 99 keep their
    // user values.
    set.clearLayerByMask(kLayerUser, changed, 12);
    EXPECT_EQ(idsOf(changed), (std::vector<std::int32_t>{1, 104}));
    EXPECT_FALSE(set.find(1)->hasLayer(kLayerUser));
    EXPECT_TRUE(set.find(135)->hasLayer(kLayerUser));

    CReadParamSet tempCleared;
    // For Temp the scope alone decides: ids 99 and 135 are cleared as well. Id 17 with mask 0
    // matches no scope and keeps its value.
    set.clearLayerByMask(kLayerTemp, tempCleared, 12);
    EXPECT_EQ(idsOf(tempCleared), (std::vector<std::int32_t>{1, 99, 104, 135}));
    EXPECT_TRUE(set.find(17)->hasLayer(kLayerTemp));
}

TEST_F(ParameterSetTest, clearLayerFor_oneIdOrAll)
{
    CRwParamSet set;
    set.insertParameter(make(1, 1));
    set.insertParameter(make(2, 1));
    set.find(1)->setValue(new CVariant(5));
    set.find(2)->setValue(new CVariant(5));
    CReadParamSet changed;
    set.clearLayerFor(kLayerTemp, changed, 2);
    EXPECT_EQ(idsOf(changed), std::vector<std::int32_t>{2});
    // Emptied so that the next list can only hold what the next call cleared.
    changed.clear();
    // Without an id the call covers the whole set. Id 2 lost its Temp value before, so only id 1
    // is listed.
    set.clearLayerFor(kLayerTemp, changed);
    EXPECT_EQ(idsOf(changed), std::vector<std::int32_t>{1});
    EXPECT_EQ(set.countWithLayer(kLayerTemp), 0U);
}

TEST_F(ParameterSetTest, applyValue_clampsTheRequestIntoTheSetsParameter)
{
    CRwParamSet set;
    // The values are given as default, minimum, maximum: 5 within 0 to 10.
    set.insertParameter(CParameterRef(new CParameter(1, new CVariant(5), new CVariant(0), new CVariant(10))));
    set.insertParameter(CParameterRef(new CParameter(3, new CVariant(1.0f))));

    const CParameterRef request(new CParameter(1, new CVariant(50)));
    // The request's 50 is cut to the maximum 10 of the set's own parameter, and that parameter is
    // what the call returns.
    const CParameterRef applied = set.applyValue(request);
    ASSERT_EQ(applied.get(), set.find(1));
    EXPECT_EQ(applied->getValue()->getLong(), 10);
    // The request itself is left as it was.
    EXPECT_EQ(request->getValue()->getLong(), 50);

    // The set holds no id 17, so there is nothing to apply to and the handle is null.
    EXPECT_TRUE(set.applyValue(CParameterRef(new CParameter(17, new CVariant(1)))).isNull());

    // Numbers of another numeric type take the parameter's type.
    set.applyValue(CParameterRef(new CParameter(1, new CVariant(7.9f))));
    // 7.9 is cut to 7 and not rounded to 8.
    EXPECT_TRUE(set.find(1)->getValue()->isLong());
    EXPECT_EQ(set.find(1)->getValue()->getLong(), 7);
    set.applyValue(CParameterRef(new CParameter(3, new CVariant(2))));
    EXPECT_TRUE(set.find(3)->getValue()->isFloat());
}

TEST_F(ParameterSetTest, applyValue_refusesRequestsItCannotUseWithAnErrorLine)
{
    CRwParamSet set;
    set.insertParameter(make(1, 5));
    const CParameterRef noValue(new CParameter(1));
    // Taking the default away leaves the request without a value in any layer.
    noValue->setDefault(nullptr);
    EXPECT_TRUE(set.applyValue(noValue).isNull());
    EXPECT_TRUE(set.applyValue(CParameterRef(new CParameter(1, new CVariant("fast")))).isNull());
    EXPECT_EQ(m_trace.countErrors("request for SEW_MAX_SPEED refused: no value"), 1U);
    EXPECT_EQ(m_trace.countErrors("request: value of type 4 for SEW_MAX_SPEED (type 2) dropped"), 1U);
    EXPECT_EQ(set.find(1)->getValue()->getLong(), 5);
    // The value 5 is still the default. A refused request must not even create the Temp layer.
    EXPECT_FALSE(set.find(1)->hasLayer(kLayerTemp));
}

TEST_F(ParameterSetTest, incrementValue_addsTheRequestToTheSetsValue)
{
    CRwParamSet set;
    set.insertParameter(CParameterRef(new CParameter(1, new CVariant(9), new CVariant(0), new CVariant(10))));
    set.insertParameter(CParameterRef(new CParameter(18, new CVariant("id"))));
    // 9 + 3 = 12 is clamped to the maximum 10.
    set.incrementValue(CParameterRef(new CParameter(1, new CVariant(3))));
    EXPECT_EQ(set.find(1)->getValue()->getLong(), 10);
    // The request is converted to the parameter's type before adding: -2.5 becomes -2 and 10 - 2 =
    // 8. Converting the sum 7.5 instead would give 7.
    set.incrementValue(CParameterRef(new CParameter(1, new CVariant(-2.5f))));
    EXPECT_EQ(set.find(1)->getValue()->getLong(), 8);

    // Strings cannot be added. The set's parameter comes back unchanged rather than a null handle,
    // so null does not signal this case.
    const CParameterRef text = set.incrementValue(CParameterRef(new CParameter(18, new CVariant("x"))));
    EXPECT_EQ(text.get(), set.find(18));
    EXPECT_EQ(text->getValue()->getString(), "id");
}

TEST_F(ParameterSetTest, moveTempToUser_copiesTheEffectiveValueAndKeepsTemp)
{
    CRwParamSet set;
    set.insertParameter(CParameterRef(new CParameter(1, new CVariant(1), new CVariant(0), new CVariant(100))));
    set.insertParameter(make(2, 1));
    // The runtime maximum makes the effective value (50) differ from the stored Temp value (80),
    // so the test can tell which of them is copied.
    set.find(1)->setRuntimeMax(new CVariant(50));
    set.find(1)->setValue(new CVariant(80));
    CReadParamSet changed;
    set.moveTempToUser(changed);
    EXPECT_EQ(idsOf(changed), std::vector<std::int32_t>{1});
    EXPECT_EQ(set.find(1)->getValue(kLayerUser, false)->getLong(), 50);
    // Passing false gives the stored value without the limits: Temp still holds 80 and was neither
    // clamped nor cleared.
    EXPECT_EQ(set.find(1)->getValue(kLayerTemp, false)->getLong(), 80);
    // Id 2 has no Temp value, so it gets no User layer and is not listed.
    EXPECT_FALSE(set.find(2)->hasLayer(kLayerUser));
}

TEST_F(ParameterSetTest, gettersOfTheReadWriteSet_countTheirReferences)
{
    CRwParamSet set;
    set.insertParameter(make(5, 1));
    set.insertParameter(make(2, 1));
    EXPECT_EQ(set.getParameter(5).get(), set.find(5));
    EXPECT_TRUE(set.getParameter(6).isNull());
    const CParameterRef copy = set.getParameterCopy(5);
    EXPECT_NE(copy.get(), set.find(5));
    // The copy is a parameter of its own but points to the same variant object; these are pointers
    // being compared.
    EXPECT_EQ(copy->getValue(), set.find(5)->getValue());
    EXPECT_TRUE(set.getParameterCopy(6).isNull());

    IParameterSet::CIterator it = set.begin();
    // getParameterAt does not advance, so the following nextParameter still returns id 2.
    EXPECT_EQ(set.getParameterAt(it)->getId(), 2U);
    EXPECT_EQ(set.nextParameter(it)->getId(), 2U);
    EXPECT_EQ(set.nextParameter(it)->getId(), 5U);
    // Past the end each getter has its own empty answer: a null pointer, -1 or a null handle. None
    // of them moves on or fails.
    EXPECT_EQ(set.nextParameter(it), nullptr);
    EXPECT_EQ(set.nextId(it), -1);
    EXPECT_TRUE(set.getParameterAt(it).isNull());
}

TEST_F(ParameterSetTest, setsComeFromPagedPoolsAndReleaseTheirParameters)
{
    const CParameterRef a = make(1, 1);
    auto* owned = new CRwParamSet();
    auto* shared = new CReadParamSet();
    owned->insertParameter(a);
    shared->addParameter(a);
    // One reference is the local handle and one the read set's. The read/write set holds a clone
    // and adds none to `a`.
    EXPECT_EQ(a->getRefCount(), 2U);
    delete owned;
    delete shared;
    EXPECT_EQ(a->getRefCount(), 1U);
}

}  // namespace
