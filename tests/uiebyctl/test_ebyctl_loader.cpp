// The design loader: a refused load answers false at once, the catalog's answer from the storage thread ends the
// wait with its outcome, a catalog that never answers gives false after the limit on the manual clock, an earlier
// signal does not end a later wait, and an answer on the waiting thread itself is asserted.
#include "BrowserFixture.h"

#include "UICEby/CUICEbyDesignLoader.h"

#include "SDDI/IDeviceMGR.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <memory>
#include <mutex>
#include <vector>

namespace ebyctltest {
namespace {

using browsertest::CFakeDeviceMGR;
using browsertest::CScriptedDevice;
using UICEby::CUICEbyDesignLoader;

// Answers a device look-up on a thread of its own (as the storage-device
// thread would), or keeps it unanswered. The answering threads are plain
// ones: a framework thread made inside the catalog's request would take the
// framework's locks under the catalog's own.
class CDeferringDeviceMGR : public CFakeDeviceMGR {
public:
    ~CDeferringDeviceMGR() override { joinAll(); }
    void getDeviceByName(const char* name, SDDI::IDeviceNotificationCB* cb) override
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        if (mute) {
            m_held.push_back(cb);
            return;
        }
        const std::string wanted = name;
        m_answers.emplace_back([this, wanted, cb] { CFakeDeviceMGR::getDeviceByName(wanted.c_str(), cb); });
    }
    // The held look-ups are answered without a device.
    void answerHeld()
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        for (SDDI::IDeviceNotificationCB* cb : m_held) {
            m_answers.emplace_back([cb] { cb->deviceNotificationReceiveDevice(nullptr); });
        }
        m_held.clear();
    }
    // Waits until every answer was given.
    void joinAll()
    {
        std::vector<std::thread> answers;
        {
            const std::lock_guard<std::mutex> guard(m_lock);
            answers.swap(m_answers);
        }
        for (std::thread& answer : answers) {
            answer.join();
        }
    }
    std::atomic<bool> mute{false};

private:
    std::mutex m_lock;
    std::vector<SDDI::IDeviceNotificationCB*> m_held;
    std::vector<std::thread> m_answers;
};

class EbyDesignLoader : public browsertest::BrowserFixture {
protected:
    void SetUp() override
    {
        BrowserFixture::SetUp();
        m_storage = makeOwnerThread("SDD", 22);
        // The fixture's manager answers on the calling thread; this one on a thread of its own.
        SDDI::IDeviceMGR::destroyInstance();
        m_deferring = new CDeferringDeviceMGR;
        m_manager = m_deferring;
        SDDI::IDeviceMGR::setInstance(m_deferring);
        m_device = std::make_unique<CScriptedDevice>(
            m_states, "EmbroideryUserDesigns",
            std::vector<devicetest::SPlannedNode>{devicetest::folder("Motifs", {devicetest::entry("SQUARE.EXP")})});
        m_device->giveReaders();
        m_deferring->add(m_device.get());
        m_loader = makeOn<CUICEbyDesignLoader>(m_ui);
    }
    void TearDown() override
    {
        // A catalog holds itself until its look-up is answered.
        if (m_deferring != nullptr) {
            m_deferring->answerHeld();
            m_deferring->joinAll();
        }
        settle();
        destroyOn(m_ui, m_loader);
        BrowserFixture::TearDown();
    }
    // Replaces the installed manager by `next` (none when null). The
    // deferring one is deleted with it and forgotten: a manager made later
    // may take its address.
    void replaceManager(CFakeDeviceMGR* next)
    {
        SDDI::IDeviceMGR::destroyInstance();
        m_deferring = nullptr;
        m_manager = next;
        if (next != nullptr) {
            SDDI::IDeviceMGR::setInstance(next);
        }
    }
    // Starts the load on "UI" without waiting for it.
    void startLoad(const std::string& name)
    {
        m_done = false;
        postTo(m_ui, [this, name] {
            m_result = m_loader->loadDesign(name);
            m_done = true;
        });
        settle();
        // An answer given meanwhile has ended the wait once its thread is done.
        if (m_deferring != nullptr) {
            m_deferring->joinAll();
        }
        settle();
    }

    OMThread* m_storage{nullptr};
    CDeferringDeviceMGR* m_deferring{nullptr};
    std::unique_ptr<CScriptedDevice> m_device;
    std::unique_ptr<CUICEbyDesignLoader> m_loader;
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_result{false};
};

TEST_F(EbyDesignLoader, aLoadTheCatalogRefuses_answersFalseAtOnce)
{
    // No "/" between device and path: the catalog refuses.
    startLoad("SQUARE.EXP");
    EXPECT_TRUE(m_done);
    EXPECT_FALSE(m_result);
    // Without a storage-device manager it refuses too.
    replaceManager(nullptr);
    startLoad("EmbroideryUserDesigns/Motifs/SQUARE.EXP");
    EXPECT_TRUE(m_done);
    EXPECT_FALSE(m_result);
    EXPECT_TRUE(assertions().empty());
}

TEST_F(EbyDesignLoader, theCatalogsAnswerFromTheStorageThread_endsTheWaitWithItsOutcome)
{
    startLoad("EmbroideryUserDesigns/Motifs/SQUARE.EXP");
    EXPECT_TRUE(m_done);
    EXPECT_TRUE(m_result);
    EXPECT_TRUE(m_loader->getResult());

    // A design the folder does not hold fails; so does a device of no such name.
    startLoad("EmbroideryUserDesigns/Motifs/CIRCLE.EXP");
    EXPECT_TRUE(m_done);
    EXPECT_FALSE(m_result);
    startLoad("NoSuchDevice/SQUARE.EXP");
    EXPECT_TRUE(m_done);
    EXPECT_FALSE(m_result);
    EXPECT_TRUE(assertions().empty());
}

TEST_F(EbyDesignLoader, aCatalogThatNeverAnswers_givesFalseAfterTheLimit_andTheNextLoadIsTakenAgain)
{
    m_deferring->mute = true;
    startLoad("EmbroideryUserDesigns/Motifs/SQUARE.EXP");
    advance(CUICEbyDesignLoader::kWaitLimitMs - 10);
    EXPECT_FALSE(m_done);
    advance(10);
    EXPECT_TRUE(m_done);
    EXPECT_FALSE(m_result);

    // The silent load is let go: the next one is not refused as busy.
    m_deferring->mute = false;
    startLoad("EmbroideryUserDesigns/Motifs/SQUARE.EXP");
    EXPECT_TRUE(m_done);
    EXPECT_TRUE(m_result);
    EXPECT_TRUE(assertions().empty());
}

TEST_F(EbyDesignLoader, anEarlierSignal_doesNotEndALaterWait)
{
    // A report nobody waited for.
    runOn(m_storage, [this] { m_loader->onDesignLoaded(); });
    m_deferring->mute = true;
    startLoad("EmbroideryUserDesigns/Motifs/SQUARE.EXP");
    EXPECT_FALSE(m_done);
    advance(CUICEbyDesignLoader::kWaitLimitMs);
    EXPECT_TRUE(m_done);
    EXPECT_FALSE(m_result);
}

TEST_F(EbyDesignLoader, aCatalogAnsweringOnTheWaitingThread_isAsserted_andItsAnswerTaken)
{
    // The fixture's own manager answers inside the request, on "UI".
    replaceManager(new CFakeDeviceMGR);
    startLoad("NoSuchDevice/SQUARE.EXP");
    EXPECT_TRUE(m_done);
    EXPECT_FALSE(m_result);
    const auto failed = assertions();
    ASSERT_EQ(failed.size(), 1U);
    EXPECT_EQ(failed[0].first, CUICEbyDesignLoader::kSource);
    EXPECT_EQ(failed[0].second, CUICEbyDesignLoader::kAssertAnsweredOnWaitingThread);
    clearAssertions();
}

}  // namespace
}  // namespace ebyctltest
