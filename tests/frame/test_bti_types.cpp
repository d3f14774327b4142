// Basic types: byte array, typed-stream defaults, fixed point, range vector, version record and mutex.
#include "test_mmu_fixture.h"

#include "BTI/CByteArray.h"
#include "BTI/CFixedPoint.h"
#include "BTI/CMutex.h"
#include "BTI/CRangeVector.h"
#include "BTI/CVersionInfo.h"
#include "BTI/ITypedReader.h"
#include "BTI/ITypedWriter.h"
#include "OSSI/IOSServiceMGR.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace {

using BTI::CByteArray;
using FixedPoint = BTI::CFixedPoint<20, 11>;

// Records the operations that reach it, to show what the defaults forward.
class CWriterProbe : public BTI::ITypedWriter {
public:
    // One entry per recorded call, in call order. String, short and raw entries also carry their
    // value or byte count, so a test can check what a default passed on.
    std::vector<std::string> ops;

    void flush() override {}
    std::int32_t getSize() const override { return 0; }
    bool isGood() const override { return true; }
    ITypedWriter& writeUChar(std::uint8_t) override { return add("UChar"); }
    ITypedWriter& writeByteArray(const CByteArray&) override { return add("ByteArray"); }
    ITypedWriter& writeUShort(std::uint16_t) override { return add("UShort"); }
    ITypedWriter& writeULong(std::uint32_t) override { return add("ULong"); }
    ITypedWriter& writeString(const std::string& value) override { return add("String:" + value); }
    ITypedWriter& writeShort(std::int16_t value) override { return add("Short:" + std::to_string(value)); }
    ITypedWriter& writeLong(std::int32_t) override { return add("Long"); }
    ITypedWriter& writeFloat(float) override { return add("Float"); }
    ITypedWriter& writeDouble(double value) override
    {
        // Doubles are kept as numbers because std::to_string prints six decimals: 0.00146484375
        // would become "0.001465" and an exact comparison would be lost.
        doubles.push_back(value);
        return add("Double");
    }
    ITypedWriter& writeChar(char) override { return add("Char"); }
    std::int32_t writeRaw(const void*, std::int32_t count) override
    {
        add("Raw:" + std::to_string(count));
        // Reports the full count as written without touching the data pointer.
        return count;
    }

    std::vector<double> doubles;

private:
    ITypedWriter& add(const std::string& op)
    {
        // Returning the probe itself lets calls be chained, as in
        // writeBool(true).writeBool(false).
        ops.push_back(op);
        return *this;
    }
};

// Serves queued shorts and doubles; a read beyond them fails and leaves the value.
class CReaderProbe : public BTI::ITypedReader {
public:
    // Tests fill these queues before reading; each successful read takes the front element, so
    // values come out in the order given.
    std::vector<std::int16_t> shorts;
    std::vector<double> doubles;

    std::int32_t getPosition() const override { return 0; }
    bool isAtEnd() const override { return shorts.empty() && doubles.empty(); }
    // Stays true even when a read finds its queue empty, so the unchanged value is what shows that
    // the read failed.
    bool isGood() const override { return true; }
    ITypedReader& readUChar(std::uint8_t&) override { return *this; }
    ITypedReader& readByteArray(CByteArray&) override { return *this; }
    ITypedReader& readUShort(std::uint16_t&) override { return *this; }
    ITypedReader& readULong(std::uint32_t&) override { return *this; }
    ITypedReader& readString(std::string&) override { return *this; }
    ITypedReader& readShort(std::int16_t& value) override
    {
        if (!shorts.empty()) {
            value = shorts.front();
            shorts.erase(shorts.begin());
        }
        return *this;
    }
    ITypedReader& readLong(std::int32_t&) override { return *this; }
    ITypedReader& readFloat(float&) override { return *this; }
    ITypedReader& readDouble(double& value) override
    {
        if (!doubles.empty()) {
            value = doubles.front();
            doubles.erase(doubles.begin());
        }
        return *this;
    }
    ITypedReader& readChar(char&) override { return *this; }
    std::int32_t readRaw(void*, std::int32_t count) override
    {
        // Notes the requested size and reports it as read, but leaves the destination unfilled.
        // Tests must not look at the buffer's contents afterwards.
        rawCalls.push_back(count);
        return count;
    }
    void seek(std::int32_t) override {}

    std::vector<std::int32_t> rawCalls;
};

using BasicTypesTest = frametest::FrameFixture;

TEST_F(BasicTypesTest, byteArray_copiesOwnsAndCompares)
{
    const std::uint8_t bytes[] = {1, 2, 3, 4};
    CByteArray original(bytes, 4);
    CByteArray copy = original;
    // The copy has its own buffer, so changing its last byte below must not reach the original.
    EXPECT_NE(copy.getData(), original.getData());
    EXPECT_TRUE(copy.equals(original));
    copy.getData()[3] = 9;
    EXPECT_FALSE(copy.equals(original));
    // The first three bytes match; the different length alone makes the arrays unequal.
    EXPECT_FALSE(CByteArray(bytes, 3).equals(original));
    EXPECT_TRUE(CByteArray().equals(CByteArray()));

    copy.resize(6);
    EXPECT_EQ(copy.getSize(), 6U);
    // Resizing doesn't keep the old content: the copy held 1, 2, 3, 9 and now holds six zeros.
    EXPECT_EQ(std::vector<std::uint8_t>(copy.getData(), copy.getData() + 6), std::vector<std::uint8_t>(6, 0));

    // The array takes over this very buffer instead of copying it, which the pointer comparison
    // shows. The test therefore doesn't delete the block itself.
    auto* block = new std::uint8_t[2]{7, 8};
    copy.adoptBuffer(block, 2);
    EXPECT_EQ(copy.getData(), block);
    EXPECT_EQ(copy.getSize(), 2U);

    CByteArray moved = std::move(copy);
    // A move hands the buffer on without copying bytes, so the address stays the same.
    EXPECT_EQ(moved.getData(), block);
    EXPECT_TRUE(copy.isEmpty());  // NOLINT(bugprone-use-after-move): moved-from is empty by contract
    EXPECT_EQ(copy.getData(), nullptr);

    moved = moved;  // self-assignment keeps the bytes
    EXPECT_EQ(moved.getData()[1], 8);
    moved.clear();
    EXPECT_EQ(moved.getSize(), 0U);
    EXPECT_TRUE(m_assertions.getAssertions().empty());
}

TEST_F(BasicTypesTest, typedStreamDefaults_forwardToTheBasicOperations)
{
    CWriterProbe writer;
    // A bool travels as a short, 1 or 0, and a null text as an empty string.
    writer.writeBool(true).writeBool(false).writeText("abc").writeText(nullptr);
    // The default leaves no entry in the log: the expected list below goes straight from the
    // strings to the raw write.
    writer.setWritePosition(12);
    EXPECT_EQ(writer.writeRawBytes("xyz", 3), 3);
    EXPECT_EQ(writer.ops, (std::vector<std::string>{"Short:1", "Short:0", "String:abc", "String:", "Raw:3"}));

    CReaderProbe reader;
    // Two values for three reads. Each target starts at the opposite of what its read should give,
    // except the third, which must keep its value.
    reader.shorts = {2, 0};
    bool first = false;
    bool second = true;
    bool third = true;
    reader.readBool(first).readBool(second).readBool(third);
    EXPECT_TRUE(first);  // any non-zero value
    EXPECT_FALSE(second);
    EXPECT_TRUE(third);  // nothing left: unchanged
    char buffer[4];
    // The result comes from the readRaw override, and rawCalls proves that it was called once with
    // the full count.
    EXPECT_EQ(reader.readRawBytes(buffer, 4), 4);
    EXPECT_EQ(reader.rawCalls, (std::vector<std::int32_t>{4}));
}

TEST_F(BasicTypesTest, fixedPoint_streamsAsDoubleAndReadsTruncatedTowardZero)
{
    CWriterProbe writer;
    FixedPoint::fromRaw(3).write(writer);
    ASSERT_EQ(writer.doubles.size(), 1U);
    // With 11 fraction bits the raw value counts units of 1/2048: 3 / 2048 = 0.00146484375. A
    // double holds this exactly, so plain equality is fine.
    EXPECT_EQ(writer.doubles[0], 0.00146484375);

    CReaderProbe reader;
    reader.doubles = {0.00146484375, -0.0001, -1.9999, 3.14159, 1e20};
    // Each double is multiplied by 2048 and loses its fraction: -1.9999 gives -4095.8 and so
    // -4095, not -4096; 3.14159 gives 6433.98 and so 6433; -0.0001 gives 0. 1e20 is far too large
    // and stops at the highest 32-bit value.
    const std::vector<std::int32_t> raws{3, 0, -4095, 6433, 0x7FFFFFFF};
    for (std::int32_t raw : raws) {
        // Starting from 77, which is none of the expected results, makes a read that changes
        // nothing show up.
        FixedPoint value = FixedPoint::fromRaw(77);
        value.read(reader);
        EXPECT_EQ(value.getRaw(), raw);
    }
    FixedPoint kept = FixedPoint::fromRaw(77);
    kept.read(reader);  // nothing left to read
    EXPECT_EQ(kept.getRaw(), 77);
    // A value that falls on the grid survives both directions: -2.5 * 2048 = -5120 and back.
    EXPECT_EQ(FixedPoint::fromDouble(-2.5).getRaw(), -5120);
    EXPECT_DOUBLE_EQ(FixedPoint::fromRaw(-5120).toDouble(), -2.5);
}

TEST_F(BasicTypesTest, rangeVector_containsClosedRangesAndToleranceAroundBoundaries)
{
    // The flat list is read in pairs, here 1 to 2 and 5 to 6, with the ends included.
    const BTI::CRangeVector<double> ranges(std::vector<double>{1, 2, 5, 6});
    struct SCase {
        double value;
        double tolerance;
        bool inside;
    };
    // The tolerance widens the ranges at their boundaries: 3.0 lies 1.0 beyond 2, so a tolerance
    // of 1.5 lets it in, whereas 7.0 lies 1.0 beyond 6 and 0.5 isn't enough.
    const std::vector<SCase> cases{
        {1.5, 0.0, true},  {2.0, 0.0, true},   {5.0, 0.0, true},  {3.0, 0.0, false}, {3.0, 1.5, true},
        {1.0, 0.0, true},  {6.0, 0.0, true},   {0.5, 0.0, false}, {6.5, 0.0, false}, {0.5, 0.6, true},
        {7.0, 0.5, false}, {2.01, 0.0, false}, {5.5, 0.0, true},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(ranges.contains(c.value, c.tolerance), c.inside) << c.value << " tol " << c.tolerance;
    }
    // Over integers, as for a list of whole-number limits.
    const BTI::CRangeVector<std::int32_t> whole(std::vector<std::int32_t>{10, 20});
    // The tolerance is a fraction even for integer ranges: 20 is a boundary and inside, but 21 is
    // a full 1 away and 0.1 doesn't reach it.
    EXPECT_TRUE(whole.contains(20, 0.1));
    EXPECT_FALSE(whole.contains(21, 0.1));
    // Without ranges no value is inside.
    EXPECT_TRUE(BTI::CRangeVector<double>().contains(0.0, 0.0) == false);
}

TEST_F(BasicTypesTest, rangeVector_intersectKeepsWhatBothCover)
{
    using Ranges = BTI::CRangeVector<double>;
    const std::vector<std::vector<double>> first{{0, 10}, {0, 5}, {0, 2, 4, 8}, {0, 10}};
    const std::vector<std::vector<double>> second{{2, 12}, {5, 9}, {1, 5}, {12, 14}};
    // Ranges that share just an end leave a single point, so 0 to 5 with 5 to 9 gives 5 to 5. One
    // range can also cut several: 1 to 5 meets both 0 to 2 and 4 to 8, leaving 1 to 2 and 4 to 5.
    // Separate ranges leave an empty list.
    const std::vector<std::vector<double>> expected{{2, 10}, {5, 5}, {1, 2, 4, 5}, {}};
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(Ranges::intersect(Ranges(first[i]), Ranges(second[i])).toVector(), expected[i]) << i;
    }
}

TEST_F(BasicTypesTest, versionInfo_formatsShortAndLongText)
{
    const BTI::CVersionInfo version("SimulatorVelmoraQ71", 38, 1, 40, 55331);
    // Numbers below ten are padded to two digits, so 1 appears as "01".
    EXPECT_EQ(version.getShortText(), "SimulatorVelmoraQ71_V38.01.40");
    // The date and time aren't fixed values, so just their shape is checked; the day may be padded
    // with a space.
    EXPECT_TRUE(std::regex_match(
        version.getLongText(),
        std::regex(R"(SimulatorVelmoraQ71_V38\.01\.40 Rev: 55331 [A-Z][a-z]{2} [ 0-9]\d \d{4} \d{2}:\d{2}:\d{2})")))
        << version.getLongText();
    EXPECT_EQ(version.getFirst(), 38);
    EXPECT_EQ(version.getSecond(), 1);
    EXPECT_EQ(version.getThird(), 40);
    EXPECT_EQ(version.getRevision(), 55331);
    EXPECT_TRUE(m_assertions.getAssertions().empty());

    // The first and third numbers, both 100, each raise their own assertion, 24 and 26. The 5 in
    // the middle is accepted, so 25 must not appear.
    const BTI::CVersionInfo wrong("X", 100, 5, 100, 1);
    EXPECT_EQ(m_assertions.count("CVersionInfo", 24), 1U);
    EXPECT_EQ(m_assertions.count("CVersionInfo", 25), 0U);
    EXPECT_EQ(m_assertions.count("CVersionInfo", 26), 1U);

    const BTI::CVersionInfo longName(std::string(80, 'n').c_str(), 1, 2, 3, 4);
    // 80 characters of name and the ten of "_V01.02.03" make 90: the short text isn't cut, even
    // though assertion 82 is raised.
    EXPECT_EQ(longName.getShortText().size(), 90U);
    EXPECT_EQ(m_assertions.count("CVersionInfo", 82), 1U);
}

TEST_F(BasicTypesTest, mutex_isRecursiveAndGuardsAgainstOtherThreads)
{
    BTI::CMutex mutex;
    {
        BTI::CMutexGuard outer(mutex);
        BTI::CMutexGuard inner(mutex);  // the holder may lock again
        mutex.lock();
        mutex.unlock();
    }
    std::int64_t counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&mutex, &counter] {
            for (int i = 0; i < 20000; ++i) {
                BTI::CMutexGuard guard(mutex);
                // The counter is a plain integer, so the guard is what keeps the four threads from
                // losing increments: 4 * 20000 must give exactly 80000.
                counter = counter + 1;
            }
        });
    }
    for (auto& thread : threads) {
        // The threads use mutex and counter by reference, so they must end before the counter is
        // read and both go out of scope.
        thread.join();
    }
    EXPECT_EQ(counter, 80000);
}

// A manager whose table carries only a lock hook.
std::vector<const BTI::CMutexGuard*> g_hookCalls;
// The answer the hook gives: true means it has dealt with the lock, false leaves the locking to
// the guard. Set it before creating a guard.
bool g_hookTakes = true;

bool recordLockHook(BTI::CMutexGuard& guard)
{
    // The address identifies the guard, which lets a test tell whether two calls came from the
    // same one.
    g_hookCalls.push_back(&guard);
    return g_hookTakes;
}

class CHookedServices : public OSSI::IOSServiceMGR {
public:
    // Static because it runs while the base class is still being constructed, before the object
    // can be used.
    static OSSI::SFunctionTable makeTable()
    {
        // The braces set the remaining entries to null, leaving the lock hook as the one function
        // in the table.
        OSSI::SFunctionTable table{};
        table.lockHook = &recordLockHook;
        return table;
    }
    CHookedServices() : OSSI::IOSServiceMGR(makeTable()) {}
    const char* getName() const override { return "hooked"; }
    void getMemoryStatus(std::size_t& budget, std::size_t& used) override { budget = used = 0; }
    void getHeapStatus(std::size_t& budget, std::size_t& used) override { budget = used = 0; }
    std::string getOSVersionText() override { return {}; }
    void setThreadName(std::uint32_t, const char*) override {}
    OMProtected& getLock() override { return m_lock; }

private:
    OMProtected m_lock;
};

TEST_F(BasicTypesTest, mutexGuard_leavesTheLockToAHookThatTakesIt)
{
    BTI::CMutex mutex;
    // The list is global, so calls left from earlier use would spoil the counts.
    g_hookCalls.clear();
    {
        // Creating the manager is enough for the guards below to ask its hook; no guard receives
        // it as an argument.
        CHookedServices hooked;
        g_hookTakes = true;
        {
            BTI::CMutexGuard guard(mutex);
            // The hook took over: the mutex itself is free for another thread.
            std::thread other([&mutex] {
                mutex.lock();
                mutex.unlock();
            });
            // Joining while the guard still exists is the real check: had the guard locked the
            // mutex, the other thread would wait forever and the test would hang.
            other.join();
            EXPECT_EQ(g_hookCalls, (std::vector<const BTI::CMutexGuard*>{&guard}));
        }
        EXPECT_EQ(g_hookCalls.size(), 2U);  // asked again on release
        // Both calls name the same guard: one from its construction, one from its destruction. The
        // pointers are compared but not followed, since the guard is gone by now.
        EXPECT_EQ(g_hookCalls[0], g_hookCalls[1]);

        g_hookCalls.clear();
        g_hookTakes = false;
        {
            BTI::CMutexGuard guard(mutex);  // the hook declines: the guard locks
        }
        // Once the hook has declined, the guard holds the lock itself and releases it without
        // asking again, hence one call instead of two.
        EXPECT_EQ(g_hookCalls.size(), 1U);
    }
    // Restore the platform's table for the tests that follow.
    m_services = std::make_unique<OSSLinux::COSServiceMGR>();
    BTI::CMutexGuard plain(mutex);
    // The count stays at 1 because a guard made under the restored manager no longer reaches the
    // recording hook.
    EXPECT_EQ(g_hookCalls.size(), 1U);
}

}  // namespace
