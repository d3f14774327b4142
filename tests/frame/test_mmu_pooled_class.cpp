// Class pools: objects of a pooled class live in a pool named after the class, made at program start.
#include "test_mmu_fixture.h"

#include "MMU/PlainEvent.h"
#include "MMU/PooledClass.h"

#include "oxf/OMEvent.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace pooledtest {

// Shaped like a framework event of a component.
class evSample : public OMEvent {
public:
    MMU_POOLED_CLASS();

    explicit evSample(std::int32_t value = 0) : OMEvent(4711), m_value(value) {}
    const char* getClassName() const override { return "evSample"; }

    std::int32_t m_value;
};

// Larger than the pool's blocks and without a pool of its own.
class evSampleLarge : public evSample {
public:
    std::uint8_t m_extra[64]{};
};

// A payload-less event in its one line.
MMU_PLAIN_EVENT(evSamplePlain, 4712, 3);

}  // namespace pooledtest

MMU_DEFINE_POOLED_CLASS(pooledtest::evSample, "evSample", 4);

namespace {

using pooledtest::evSample;
using pooledtest::evSampleLarge;

int g_emptyReports = 0;

void countEmpty(const char* /*name*/)
{
    ++g_emptyReports;
}

class PooledClassTest : public frametest::FrameFixture {
protected:
    PooledClassTest()
    {
        g_emptyReports = 0;
        MMU::CUntypedMemPool::setPoolEmptyCallback(&countEmpty);
    }
    ~PooledClassTest() override { MMU::CUntypedMemPool::setPoolEmptyCallback(nullptr); }
};

TEST_F(PooledClassTest, pool_isMadeAtStartWithClassNameCountAndSize)
{
    MMU::CUntypedMemPool& pool = evSample::getClassPool();
    EXPECT_EQ(pool.getName(), "evSample");
    EXPECT_EQ(pool.getCount(), 4U);
    EXPECT_EQ(pool.getBlockSize(), sizeof(evSample));
    EXPECT_EQ(pool.getFreeCount(), 4U);
}

TEST_F(PooledClassTest, plainEvent_hasItsIdNameAndPool)
{
    MMU::CUntypedMemPool& pool = pooledtest::evSamplePlain::getClassPool();
    EXPECT_EQ(pool.getName(), "evSamplePlain");
    EXPECT_EQ(pool.getCount(), 3U);
    EXPECT_EQ(pool.getUsedCount(), 0U);

    OMEvent* event = new pooledtest::evSamplePlain;
    EXPECT_EQ(event->getId(), 4712);
    EXPECT_STREQ(event->getClassName(), "evSamplePlain");
    EXPECT_NE(pool.indexOf(event), MMU::CUntypedMemPool::kNoIndex);
    OMEvent::release(event);
    EXPECT_EQ(pool.getUsedCount(), 0U);
}

TEST_F(PooledClassTest, newAndDelete_takeAndReturnPoolBlocks)
{
    MMU::CUntypedMemPool& pool = evSample::getClassPool();
    auto* event = new evSample(12);
    EXPECT_NE(pool.indexOf(event), MMU::CUntypedMemPool::kNoIndex);
    EXPECT_EQ(pool.getUsedCount(), 1U);
    EXPECT_EQ(event->m_value, 12);

    // Released through the framework's base class, as consumed events are.
    OMEvent::release(event);
    EXPECT_EQ(pool.getUsedCount(), 0U);
}

TEST_F(PooledClassTest, exhaustedPool_fallsBackToTheHeapAndTakesItBack)
{
    MMU::CUntypedMemPool& pool = evSample::getClassPool();
    std::vector<evSample*> events;
    for (int i = 0; i < 6; ++i) {
        events.push_back(new evSample(i));
    }
    EXPECT_EQ(pool.getFreeCount(), 0U);
    EXPECT_EQ(pool.indexOf(events[4]), MMU::CUntypedMemPool::kNoIndex);
    EXPECT_LE(g_emptyReports, 1);  // once in the pool's life
    for (evSample* event : events) {
        delete event;
    }
    EXPECT_EQ(pool.getFreeCount(), 4U);
}

TEST_F(PooledClassTest, largerDerivedClassAndGlobalNew_bypassThePool)
{
    MMU::CUntypedMemPool& pool = evSample::getClassPool();
    evSample* large = new evSampleLarge();
    EXPECT_EQ(pool.indexOf(large), MMU::CUntypedMemPool::kNoIndex);
    EXPECT_EQ(pool.getUsedCount(), 0U);
    delete large;

    auto* fromHeap = ::new evSample(3);
    EXPECT_EQ(pool.indexOf(fromHeap), MMU::CUntypedMemPool::kNoIndex);
    delete fromHeap;  // the class's delete hands heap storage to the heap
    EXPECT_EQ(pool.getFreeCount(), 4U);
    EXPECT_TRUE(m_assertions.getAssertions().empty());
}

}  // namespace
