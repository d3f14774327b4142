// The stitch index saver: writes on its own thread, the newest request first, and a write at once that nothing
// older overtakes.
#include "EBY/CEbyIndexSaver.h"

#include "support/OxfFixture.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdint>
#include <future>
#include <mutex>
#include <vector>

namespace {

// A writer that records what it is given and, while held, keeps the saver's
// thread inside a write until it is let go.
class CHeldWriter {
public:
    void write(std::int32_t index)
    {
        std::unique_lock<std::mutex> guard(m_lock);
        m_written.push_back(index);
        m_changed.notify_all();
        m_changed.wait(guard, [this] { return !m_held; });
    }
    void hold()
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        m_held = true;
    }
    void letGo()
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        m_held = false;
        m_changed.notify_all();
    }
    void awaitWrites(std::size_t count)
    {
        std::unique_lock<std::mutex> guard(m_lock);
        m_changed.wait(guard, [&] { return m_written.size() >= count; });
    }
    std::vector<std::int32_t> written()
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        return m_written;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_held{false};
    std::vector<std::int32_t> m_written;
};

class EbyIndexSaver : public OxfFixture {
protected:
    void TearDown() override
    {
        m_writer.letGo();
        m_saver.reset();
        OxfFixture::TearDown();
    }
    void makeSaver()
    {
        m_saver = std::make_unique<EBY::CEbyIndexSaver>([this](std::int32_t index) { m_writer.write(index); });
    }

    CHeldWriter m_writer;
    std::unique_ptr<EBY::CEbyIndexSaver> m_saver;
};

TEST_F(EbyIndexSaver, requestsWhileAWriteRuns_leaveOnlyTheNewestToWrite)
{
    makeSaver();
    m_writer.hold();
    m_saver->requestWrite(1);
    m_writer.awaitWrites(1);
    m_saver->requestWrite(2);
    m_saver->requestWrite(3);
    m_writer.letGo();
    m_saver->waitUntilWritten();
    EXPECT_EQ(m_writer.written(), (std::vector<std::int32_t>{1, 3}));
}

TEST_F(EbyIndexSaver, aWriteAtOnce_waitsForTheWriteUnderWay_andIsTheLastOne)
{
    makeSaver();
    m_writer.hold();
    m_saver->requestWrite(1);
    m_writer.awaitWrites(1);
    std::future<void> now = std::async(std::launch::async, [this] { m_saver->writeNow(9); });
    // The write at once cannot begin while the first one holds the saver.
    EXPECT_EQ(now.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
    m_writer.letGo();
    now.get();
    EXPECT_EQ(m_writer.written(), (std::vector<std::int32_t>{1, 9}));
    // A request still waiting when the write at once comes never lands after it.
    m_saver->requestWrite(4);
    m_saver->writeNow(10);
    m_saver->waitUntilWritten();
    EXPECT_EQ(m_writer.written().back(), 10);
}

}  // namespace
