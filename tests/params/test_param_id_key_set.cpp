// Parameter id key sets: membership, algebra, and the walk in ascending order.
#include "ParamsFixture.h"

#include "PARI/CParamIdKeySet.h"
#include "PARI/CReadParamSet.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using PARI::CParamIdKeySet;

class ParamIdKeySetTest : public paramstest::ParamsTest {
protected:
    static std::vector<std::int32_t> walk(const CParamIdKeySet& set)
    {
        std::vector<std::int32_t> ids;
        CParamIdKeySet::CIterator it;
        set.begin(it);
        while (set.findNext(it)) {
            ids.push_back(set.takeCurrent(it));
        }
        EXPECT_EQ(it.current, -1);
        return ids;
    }
};

TEST_F(ParamIdKeySetTest, walk_visitsTheIdsInAscendingOrderAcrossWordAndByteBorders)
{
    const std::vector<std::int32_t> cases[] = {
        {},
        {0, 31, 32, 895},
        {7, 8, 9, 255, 256, 800},
        {894, 895},
    };
    for (const auto& ids : cases) {
        // Inserted backwards: the order comes from the set.
        CParamIdKeySet set(std::vector<std::int32_t>(ids.rbegin(), ids.rend()));
        EXPECT_EQ(walk(set), ids);
        std::vector<std::int32_t> appended{-5};
        set.toVector(appended);
        EXPECT_EQ(appended.size(), ids.size() + 1);
        EXPECT_TRUE(std::equal(ids.begin(), ids.end(), appended.begin() + 1));
    }
}

TEST_F(ParamIdKeySetTest, idOutsideTheSet_assertsOnInsertAndIsLeftOut)
{
    CParamIdKeySet set;
    set.insert(896);
    set.insert(-1);
    EXPECT_EQ(takeAssertions("CParamIdKeySet"), 2U);
    EXPECT_TRUE(set.isEmpty());
    EXPECT_FALSE(set.contains(896));
    EXPECT_FALSE(set.contains(-1));
    set.erase(5000);
    EXPECT_TRUE(set.isEmpty());
}

TEST_F(ParamIdKeySetTest, algebra_unionDifferenceAndIntersection)
{
    const CParamIdKeySet a(std::vector<std::int32_t>{1, 2, 40, 800});
    const CParamIdKeySet b(std::vector<std::int32_t>{2, 3, 800});
    EXPECT_EQ(walk(a | b), (std::vector<std::int32_t>{1, 2, 3, 40, 800}));
    EXPECT_EQ(walk(a - b), (std::vector<std::int32_t>{1, 40}));
    EXPECT_EQ(walk(a & b), (std::vector<std::int32_t>{2, 800}));

    CParamIdKeySet c(a);
    c -= a;
    EXPECT_TRUE(c.isEmpty());
    c |= b;
    c &= a;
    EXPECT_EQ(c, a & b);
    c.erase(2);
    EXPECT_FALSE(c.contains(2));
    EXPECT_TRUE(c.contains(800));
    c.clear();
    EXPECT_TRUE(c.isEmpty());
}

TEST_F(ParamIdKeySetTest, fromAParameterSet_holdsItsIds)
{
    PARI::CReadParamSet parameters;
    for (std::uint16_t id : {17, 1, 379}) {
        parameters.addParameter(PARI::CParameterRef(new PARI::CParameter(id)));
    }
    EXPECT_EQ(walk(CParamIdKeySet(parameters)), (std::vector<std::int32_t>{1, 17, 379}));
}

}  // namespace
