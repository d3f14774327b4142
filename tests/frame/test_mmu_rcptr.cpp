// Counted pointers: sharing, deletion by the last holder, empty cells, conversions and concurrent copies.
#include "test_mmu_fixture.h"

#include "MMU/CCountHolder.h"
#include "MMU/CGenericRcPtr.h"
#include "MMU/CUntypedMemPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using MMU::CRcPtr;
using MMU::CRcPtrConst;
using MMU::makeRc;

// Atomic because the last holder may let go on any thread. The fixture zeroes it for each test,
// and tests that need a figure per round or case zero it again themselves.
std::atomic<int> g_deleted{0};

class CShared {
public:
    explicit CShared(int value = 0) : m_value(value) {}
    // Counts the destruction of derived objects too, since a CDerived or CNode also runs this
    // destructor. It must stay virtual: counted pointers of this type hold and delete derived
    // objects.
    virtual ~CShared() { ++g_deleted; }
    int getValue() const { return m_value; }
    void setValue(int value) { m_value = value; }

private:
    int m_value;
};

class COtherBase {
public:
    virtual ~COtherBase() = default;
    // Read back through a COtherBase pointer in the two-bases case, so a conversion that missed
    // the base's offset would not find 7.
    int m_other{7};
};

// A second base at a non-zero offset: conversions must adjust the pointer
// and deletion must still destroy the whole object.
class CDerived : public COtherBase, public CShared {
public:
    explicit CDerived(int value) : CShared(value) {}
};

// Holds the next element of a chain; dropping the head can delete the
// pointer being assigned from.
class CNode : public CShared {
public:
    CRcPtr<CNode> m_next;
};

class RcPtrTest : public frametest::FrameFixture {
protected:
    RcPtrTest() { g_deleted = 0; }
    // The pool is shared by the whole process, so tests compare with a figure taken at their
    // start, not with an absolute number.
    static std::uint32_t cellsInUse() { return MMU::CCountHolder::getPool().getUsedCount(); }
};

TEST_F(RcPtrTest, copies_shareOneCellAndTheLastHolderDeletesOnce)
{
    const std::uint32_t cellsBefore = cellsInUse();
    {
        CRcPtr<CShared> first = makeRc<CShared>(5);
        EXPECT_EQ(first.getCount(), 1);
        EXPECT_EQ(cellsInUse(), cellsBefore + 1);
        {
            CRcPtr<CShared> second = first;
            // A default-constructed pointer takes an empty cell of its own. The assignment below
            // must give it back, or the cell count checked after it would be one higher.
            CRcPtr<CShared> third;
            third = second;
            EXPECT_EQ(first.getCount(), 3);
            EXPECT_TRUE(third.sharesCellWith(first));
            EXPECT_EQ(third->getValue(), 5);
            EXPECT_EQ(cellsInUse(), cellsBefore + 1);
        }
        // Two of the three holders went with the inner block: the count falls from 3 to 1 and the
        // object stays.
        EXPECT_EQ(g_deleted.load(), 0);
        EXPECT_EQ(first.getCount(), 1);
    }
    EXPECT_EQ(g_deleted.load(), 1);
    EXPECT_EQ(cellsInUse(), cellsBefore);
    EXPECT_TRUE(m_assertions.getAssertions().empty());
}

TEST_F(RcPtrTest, cells_comeFromTheCountHolderPool)
{
    MMU::CUntypedMemPool& pool = MMU::CCountHolder::getPool();
    EXPECT_EQ(pool.getName(), "CCountHolder");
    EXPECT_EQ(pool.getCount(), 5000U);
    EXPECT_EQ(pool.getBlockSize(), sizeof(MMU::CCountHolder));
}

TEST_F(RcPtrTest, emptyPointers_neverShareACell)
{
    const std::uint32_t cellsBefore = cellsInUse();
    CRcPtr<CShared> empty;
    CRcPtr<CShared> copy = empty;
    EXPECT_FALSE(copy.sharesCellWith(empty));
    // Each empty pointer has its own cell, even one copied from another empty pointer, hence two
    // cells for two pointers.
    EXPECT_EQ(cellsInUse(), cellsBefore + 2);

    CRcPtr<CShared> holder = makeRc<CShared>(1);
    holder = empty;  // the object goes, the target gets a fresh empty cell
    EXPECT_EQ(g_deleted.load(), 1);
    EXPECT_TRUE(holder.isNull());
    EXPECT_FALSE(holder.sharesCellWith(empty));
    EXPECT_EQ(holder.getCount(), 0);
    // One cell each for empty, copy and holder. The assignment exchanged the holder's cell for
    // another, so it adds none beyond the one that makeRc took.
    EXPECT_EQ(cellsInUse(), cellsBefore + 3);
    EXPECT_TRUE(m_assertions.getAssertions().empty());
}

TEST_F(RcPtrTest, accessThroughEmptyPointer_asserts)
{
    CRcPtr<CShared> empty;
    EXPECT_EQ(empty.get(), nullptr);
    // Checked straight after the single get(), so the figure belongs to that access alone. The
    // access still returns null instead of stopping the program.
    EXPECT_EQ(m_assertions.count("CGenericRcPtr", 188), 1U);
    EXPECT_FALSE(empty);
    CRcPtr<CShared> adoptedNull(nullptr);
    EXPECT_TRUE(adoptedNull.isNull());
    EXPECT_EQ(adoptedNull.getCount(), 0);
}

TEST_F(RcPtrTest, reset_adoptsANewObjectAndIgnoresTheHeldOne)
{
    CRcPtr<CShared> pointer = makeRc<CShared>(1);
    CShared* held = pointer.get();
    // Without a test for the object already held, reset would release the only holder, delete the
    // object and then keep a pointer to freed memory.
    pointer.reset(held);
    EXPECT_EQ(g_deleted.load(), 0);
    EXPECT_EQ(pointer.getCount(), 1);

    pointer.reset(new CShared(2));
    EXPECT_EQ(g_deleted.load(), 1);
    EXPECT_EQ(pointer->getValue(), 2);

    pointer.reset();
    EXPECT_EQ(g_deleted.load(), 2);
    EXPECT_TRUE(pointer.isNull());
}

TEST_F(RcPtrTest, conversions_shareTheCellAndDeleteTheWholeObject)
{
    {
        CRcPtr<CDerived> derived = makeRc<CDerived>(9);
        CRcPtr<CShared> base = derived;
        CRcPtrConst<CShared> readOnly = base;
        EXPECT_TRUE(base.sharesCellWith(derived));
        // The cast adds the offset of the CShared part inside CDerived, so both sides are the
        // adjusted address and not the start of the object.
        EXPECT_EQ(base.get(), static_cast<CShared*>(derived.get()));
        EXPECT_EQ(readOnly->getValue(), 9);
        // The holders are derived, base and readOnly; the cast back below adds a fourth. Pointers
        // of different types count in the same cell.
        EXPECT_EQ(derived.getCount(), 3);
        EXPECT_TRUE(base == derived);

        CRcPtr<CDerived> back = CRcPtr<CDerived>::dynamicCast(base);
        EXPECT_EQ(back.get(), derived.get());
        EXPECT_EQ(derived.getCount(), 4);
        // The object is a CDerived, which is a CShared but no CNode, so the cast gives an empty
        // pointer.
        CRcPtr<CNode> wrong = CRcPtr<CNode>::dynamicCast(base);
        EXPECT_TRUE(wrong.isNull());

        derived.reset();
        back.reset();
        // base and readOnly still hold the object. It is deleted when the block ends, through its
        // CShared part.
        EXPECT_EQ(g_deleted.load(), 0);
        EXPECT_EQ(base->getValue(), 9);
    }
    EXPECT_EQ(g_deleted.load(), 1);
}

TEST_F(RcPtrTest, objectAdoptedAsBase_isDeletedThroughItsVirtualDestructor)
{
    {
        // CShared is the second base, so the stored address is not that of the allocated block.
        // The virtual destructor lets delete find the whole object from it.
        CRcPtr<CShared> base(new CDerived(3));
    }
    EXPECT_EQ(g_deleted.load(), 1);
}

// One raw object handed to several counted pointers: through the same type,
// through `reset`, and through bases at different offsets.
TEST_F(RcPtrTest, objectAdoptedTwice_sharesOneCellAndIsDeletedOnce)
{
    struct SCase {
        const char* name;
        // Lambdas without captures convert to this plain function pointer. The count goes out by
        // reference because it must be read while the case's pointers still exist.
        void (*adoptTwice)(CDerived* raw, std::uint16_t& countWhileHeld);
    };
    const SCase cases[] = {
        {"constructor twice",
         [](CDerived* raw, std::uint16_t& count) {
             CRcPtr<CDerived> first(raw);
             CRcPtr<CDerived> second(raw);
             count = first.getCount();
             EXPECT_TRUE(second.sharesCellWith(first));
         }},
        {"reset",
         [](CDerived* raw, std::uint16_t& count) {
             CRcPtr<CDerived> first(raw);
             CRcPtr<CDerived> second = makeRc<CDerived>(2);
             second.reset(raw);  // the other object goes; `raw` joins `first`
             // This deletion is that of the makeRc object. The counter is zeroed so that the
             // common check after the case sees the deletion of raw alone.
             EXPECT_EQ(g_deleted.load(), 1);
             g_deleted = 0;
             count = first.getCount();
         }},
        {"through two bases",
         [](CDerived* raw, std::uint16_t& count) {
             CRcPtr<COtherBase> other(raw);
             CRcPtr<CShared> shared(raw);
             CRcPtrConst<CDerived> whole(raw);
             count = whole.getCount();
             EXPECT_EQ(shared->getValue(), 1);
             EXPECT_EQ(other->m_other, 7);
         }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        g_deleted = 0;
        const std::uint32_t cellsBefore = cellsInUse();
        std::uint16_t countWhileHeld = 0;
        c.adoptTwice(new CDerived(1), countWhileHeld);
        // The cases reach 2, 2 and 3 holders. A count of 1 would mean that an adoption had made a
        // second cell for the same object.
        EXPECT_GE(countWhileHeld, 2);
        EXPECT_EQ(g_deleted.load(), 1);
        EXPECT_EQ(cellsInUse(), cellsBefore);
    }
    EXPECT_TRUE(m_assertions.getAssertions().empty());
}

TEST_F(RcPtrTest, objectAdoptedAfterItsLastHolderWent_isANewObjectWithANewCell)
{
    for (int round = 0; round < 100; ++round) {
        // The allocator may hand out the same address again.
        CRcPtr<CShared> pointer(new CShared(round));
        // A cell still linked to the address of a deleted object would be found again here and
        // give a wrong count.
        EXPECT_EQ(pointer.getCount(), 1);
    }
    EXPECT_EQ(g_deleted.load(), 100);
    EXPECT_TRUE(m_assertions.getAssertions().empty());
}

TEST_F(RcPtrTest, rawObjectAdoptedOnManyThreads_isDeletedOnceByTheLastHolder)
{
    for (int round = 0; round < 20; ++round) {
        g_deleted = 0;
        auto* raw = new CShared(5);
        {
            // Adopted before the threads start and dropped after they are joined, so raw stays
            // valid for them however their own adoptions come and go.
            CRcPtr<CShared> holder(raw);
            std::vector<std::thread> threads;
            for (int t = 0; t < 4; ++t) {
                // Captures the raw pointer, not a counted one: each of the 500 passes has to find
                // the existing cell by the object's address while other threads do the same.
                threads.emplace_back([raw] {
                    for (int i = 0; i < 500; ++i) {
                        CRcPtr<CShared> adopted(raw);
                        if (adopted->getValue() != 5) {
                            ADD_FAILURE();
                        }
                    }
                });
            }
            for (auto& thread : threads) {
                thread.join();
            }
            EXPECT_EQ(holder.getCount(), 1);
            EXPECT_EQ(g_deleted.load(), 0);
        }
        EXPECT_EQ(g_deleted.load(), 1);
    }
}

TEST_F(RcPtrTest, assigningFromAPointerOwnedByTheReleasedObject_isSafe)
{
    CRcPtr<CNode> head = makeRc<CNode>();
    head->m_next = makeRc<CNode>();
    head->m_next->setValue(2);
    // The assignment must take its share of the second node before it releases the first. That
    // node's count goes from 1 to 2, and back to 1 when the old head destroys its m_next.
    head = head->m_next;  // the old head goes, and with it the source of the copy
    EXPECT_EQ(g_deleted.load(), 1);
    EXPECT_EQ(head->getValue(), 2);
    EXPECT_EQ(head.getCount(), 1);
}

TEST_F(RcPtrTest, copiesAndDropsOnManyThreads_keepTheCountExact)
{
    CRcPtr<CShared> shared = makeRc<CShared>(4);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // Captured by value, so each thread owns a holder, and the count also changes as the
        // closures are copied and destroyed.
        threads.emplace_back([shared] {
            for (int i = 0; i < 5000; ++i) {
                CRcPtr<CShared> copy = shared;
                CRcPtrConst<CShared> another = copy;
                if (another->getValue() != 4) {
                    ADD_FAILURE();
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    // Read only after the joins, when the threads' copies are gone. A lost increment or decrement
    // would leave another count or delete the object early.
    EXPECT_EQ(shared.getCount(), 1);
    EXPECT_EQ(g_deleted.load(), 0);
    shared.reset();
    EXPECT_EQ(g_deleted.load(), 1);
}

}  // namespace
