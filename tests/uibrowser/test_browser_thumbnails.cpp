// Thumbnails of a PC-card folder made off the window thread: placeholders at once, pictures in request order,
// requests of dropped models skipped without asking the callback, a full generator queue, and the service's thread.
#include "BrowserFixture.h"

#include "UICUtil/CAsyncThumbnailGenerator.h"
#include "UICUtil/CAsyncThumbnailReceiver.h"
#include "UICUtil/CNodePresentationModel.h"
#include "UICUtil/UICUtilEvents.h"
#include "UIF/CUIFThumbnailBitmapProvider.h"
#include "THMI/IThreadMGR.h"
#include "PARI/CVariant.h"
#include "BTI/CByteArray.h"
#include "oxf/OMThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace browsertest {
namespace {

// A folder of PC-card kind: its thumbnails are made by the generator.
class CFileSystemFactory : public devicetest::CMemoryNodeFactory {
public:
    using CMemoryNodeFactory::CMemoryNodeFactory;
    bool isFileSystemFolder() const override { return true; }
};

std::string entryName(std::size_t index)
{
    char name[32] = {};  // room for any index
    std::snprintf(name, sizeof(name), "e%03zu.exp", index);
    return name;
}

// A PC-card folder of `entries` entries; `cardKind` false: a folder of the
// machine's own kind, whose thumbnails are made at once.
PCC::CCatalogFolderRef makeCardFolder(std::size_t entries, bool cardKind = true, bool subfolder = false)
{
    std::vector<devicetest::SPlannedNode> plan;
    if (subfolder) {
        plan.push_back(devicetest::folder("Sub"));
    }
    for (std::size_t index = 0; index < entries; ++index) {
        plan.push_back(devicetest::entry(entryName(index)));
    }
    auto counts = std::make_shared<devicetest::CMemoryNodeFactory::SCounts>();
    PCC::IChildNodeFactory* factory = cardKind ? new CFileSystemFactory(std::move(plan), counts)
                                               : new devicetest::CMemoryNodeFactory(std::move(plan), counts);
    return PCC::CCatalogFolderRef(new PCC::CCatalogFolder("PC", nullptr, factory));
}

// Notes every thumbnail it is asked for ("cb getEntryInfo <name>", on the generator's thread); the first
// request waits for the gate when one is set. Answers a thumbnail parameter, or none.
class CThumbnailCB : public CRecordingCB {
public:
    explicit CThumbnailCB(CStateRecorder& states) : CRecordingCB(states), m_states(states) {}

    PARI::CParameterRef getEntryInfo(SDDI::ILogicDevice* /*device*/, const PCC::CCatalogNodeRef& /*folder*/,
                                     const PCC::CCatalogEntry& entry) override
    {
        m_states.note("cb getEntryInfo " + entry.getNodeName());
        if (gate != nullptr && m_calls.fetch_add(1) == 0) {
            gate->wait();
        }
        if (!answer) {
            return {};
        }
        const std::string bytes = "picture of " + entry.getNodeName();
        return PARI::CParameterRef(new PARI::CParameter(
            44, new PARI::CVariant(BTI::CByteArray(bytes.data(), static_cast<std::uint32_t>(bytes.size())))));
    }

    OMOSEventFlag* gate{nullptr};
    bool answer{true};

private:
    CStateRecorder& m_states;
    std::atomic<int> m_calls{0};
};

// Notes "shown <name>" when its model tells its observers (the receiver applied a thumbnail).
class CShownNote : public UIF::CUIFModelCB {
public:
    CShownNote(CStateRecorder& states, std::string name) : m_states(states), m_name(std::move(name)) {}
    void modelChanged() override { m_states.note("shown " + m_name); }

private:
    CStateRecorder& m_states;
    std::string m_name;
};

class AsyncThumbnails : public BrowserFixture {
protected:
    void TearDown() override
    {
        // On the window thread, also when a test ended with no browser.
        runOn(m_ui, [this] {
            for (std::size_t index = 0; index < m_observed.size(); ++index) {
                m_observed[index]->removeObserver(m_notes[index].get());
            }
        });
        BrowserFixture::TearDown();
        m_manager = nullptr;
    }

    // A browser on a PC-card device of `entries` entries, with `callback`
    // (none: null); `cardKind` as `makeCardFolder`'s, `forced`: the browser
    // makes every folder's thumbnails off the window thread.
    void openCard(std::size_t entries, CThumbnailCB* callback, bool cardKind = true, bool forced = false,
                  bool subfolder = false)
    {
        m_device = std::make_unique<CScriptedDevice>(m_states, "PC", makeCardFolder(entries, cardKind, subfolder));
        m_manager->add(m_device.get());
        makeBrowser();
        m_states.setLabeller([](const OMReactive& reactive) -> std::string {
            const std::string name = reactive.getReactiveName();
            return name == "CAsyncThumbnailGenerator" ? "gen" : name == "CAsyncThumbnailReceiver" ? "rcv" : "";
        });
        onUi([callback, forced](UICUtil::CUIStorageDeviceCatalog& browser) {
            browser.setThumbnailsAsynchronous(forced);
            browser.setCatalogCB(callback);
            browser.acquireDevice("PC", {}, false);
        });
        settle();
        m_states.take();
    }

    // Makes the item models of the first `count` entries on the window thread, each observed.
    std::vector<UICUtil::CNodePresentationModel*> makeModels(std::size_t count)
    {
        std::vector<UICUtil::CNodePresentationModel*> models;
        onUi([&](UICUtil::CUIStorageDeviceCatalog& browser) {
            for (std::size_t index = 0; index < count; ++index) {
                auto* model =
                    dynamic_cast<UICUtil::CNodePresentationModel*>(browser.itemModel(static_cast<float>(index)));
                ASSERT_NE(model, nullptr);
                m_notes.push_back(std::make_unique<CShownNote>(m_states, entryName(index)));
                model->addObserver(m_notes.back().get());
                m_observed.push_back(model);
                models.push_back(model);
            }
        });
        return models;
    }

    // What the models' bitmap providers answer: "placeholder", "picture <name>" or "none".
    Lines shownPictures(const std::vector<UICUtil::CNodePresentationModel*>& models)
    {
        Lines shown;
        onUi([&](UICUtil::CUIStorageDeviceCatalog& /*browser*/) {
            UIF::IUIFBitmapProvider* placeholder = UICUtil::thumbnailGenerator()->placeholder();
            for (UICUtil::CNodePresentationModel* model : models) {
                UIF::IUIFBitmapProvider* provider = model->bitmapProvider();
                auto* picture = dynamic_cast<UIF::CUIFThumbnailBitmapProvider*>(provider);
                shown.push_back(provider == nullptr       ? "none"
                                : provider == placeholder ? "placeholder"
                                : picture != nullptr      ? "picture " + picture->name()
                                                          : "other");
            }
        });
        return shown;
    }

    // The recorded lines that begin with `prefix`, in order.
    static Lines linesOf(const Lines& lines, const std::string& prefix)
    {
        Lines found;
        for (const std::string& line : lines) {
            if (line.rfind(prefix, 0) == 0) {
                found.push_back(line);
            }
        }
        return found;
    }

    static Lines expected(const std::string& prefix, std::size_t count)
    {
        Lines lines;
        for (std::size_t index = 0; index < count; ++index) {
            lines.push_back(prefix + entryName(index));
        }
        return lines;
    }

    std::unique_ptr<CScriptedDevice> m_device;
    std::vector<std::unique_ptr<CShownNote>> m_notes;
    std::vector<UICUtil::CNodePresentationModel*> m_observed;
};

TEST_F(AsyncThumbnails, twentyEntries_showPlaceholdersAtOnce_thenThePicturesInRequestOrder)
{
    CThumbnailCB callback(m_states);
    callback.gate = &makeFlag();
    openCard(20, &callback);

    const auto models = makeModels(20);
    EXPECT_EQ(shownPictures(models), Lines(20, "placeholder"));
    // The service starts with the first model; the generator is held in the first request.
    EXPECT_EQ(m_states.take(), (Lines{"gen: Enter running", "rcv: Enter running", "cb getEntryInfo e000.exp"}));

    callback.gate->signal();
    settle();
    const Lines lines = m_states.take();
    Lines asked = expected("cb getEntryInfo ", 20);
    asked.erase(asked.begin());
    EXPECT_EQ(linesOf(lines, "cb "), asked);
    EXPECT_EQ(linesOf(lines, "shown "), expected("shown ", 20));
    EXPECT_EQ(shownPictures(models), expected("picture ", 20));
    EXPECT_EQ(lines.size(), 39u) << "nothing else happens";
}

// A folder of the machine's own kind asks the callback at once on the window
// thread, as its entries are drawn.
TEST_F(AsyncThumbnails, aMachineFolder_isAskedAtOnceOnTheWindowThread)
{
    CThumbnailCB callback(m_states);
    openCard(2, &callback, false);
    const auto models = makeModels(2);
    EXPECT_EQ(linesOf(m_states.take(), "cb "), Lines{}) << "asked only when drawn";
    EXPECT_EQ(shownPictures(models), expected("picture ", 2));
    EXPECT_EQ(linesOf(m_states.take(), "cb "), expected("cb getEntryInfo ", 2));
}

// A card's folder within the folder asks for no thumbnail: it keeps no
// picture of its own (its look's shows), only the entry beside it gets one.
TEST_F(AsyncThumbnails, aSubfolder_isAskedForNoThumbnail_andShowsNone)
{
    CThumbnailCB callback(m_states);
    openCard(1, &callback, true, false, true);
    UIF::IUIFBitmapProvider* shown[2] = {};
    onUi([&](UICUtil::CUIStorageDeviceCatalog& browser) {
        for (int index = 0; index < 2; ++index) {
            auto* model = dynamic_cast<UICUtil::CNodePresentationModel*>(browser.itemModel(static_cast<float>(index)));
            ASSERT_NE(model, nullptr);
            m_notes.push_back(std::make_unique<CShownNote>(m_states, index == 0 ? "Sub" : entryName(0)));
            model->addObserver(m_notes.back().get());
            m_observed.push_back(model);
        }
    });
    settle();
    const Lines lines = m_states.take();
    EXPECT_EQ(linesOf(lines, "cb "), Lines{"cb getEntryInfo " + entryName(0)});
    EXPECT_EQ(linesOf(lines, "shown "), Lines{"shown " + entryName(0)});
    onUi([&](UICUtil::CUIStorageDeviceCatalog& /*browser*/) {
        shown[0] = m_observed[0]->bitmapProvider();
        shown[1] = m_observed[1]->bitmapProvider();
    });
    EXPECT_EQ(shown[0], nullptr) << "the folder's look draws it";
    EXPECT_NE(dynamic_cast<UIF::CUIFThumbnailBitmapProvider*>(shown[1]), nullptr);
}

// A browser that makes every folder's thumbnails off the window thread shows
// a machine folder's placeholders at once and the pictures as they come.
TEST_F(AsyncThumbnails, aMachineFolder_ofABrowserWithAllThumbnailsOffTheWindowThread_isAskedByTheGenerator)
{
    CThumbnailCB callback(m_states);
    callback.gate = &makeFlag();
    openCard(2, &callback, false, true);
    const auto models = makeModels(2);
    EXPECT_EQ(shownPictures(models), Lines(2, "placeholder"));
    callback.gate->signal();
    settle();
    const Lines lines = m_states.take();
    EXPECT_EQ(linesOf(lines, "cb "), expected("cb getEntryInfo ", 2));
    EXPECT_EQ(linesOf(lines, "shown "), expected("shown ", 2));
    EXPECT_EQ(shownPictures(models), expected("picture ", 2));
}

TEST_F(AsyncThumbnails, generatorAndReceiver_dropEventsTheyDoNotServe)
{
    CThumbnailCB callback(m_states);
    openCard(1, &callback);
    makeModels(1);
    settle();
    m_states.take();

    UICUtil::thumbnailGenerator()->gen(new UICUtil::evUICUtilFinished);
    UICUtil::thumbnailReceiver()->gen(new UICUtil::evUICUtilThumbnailLoaded(nullptr));
    UICUtil::thumbnailGenerator()->gen(new UICUtil::evUICUtilLoadThumbnail(nullptr));
    settle();
    EXPECT_EQ(m_states.take(), Lines{"gen: Drop evUICUtilFinished#13026"}) << "null models are served as nothing";
}

TEST_F(AsyncThumbnails, leavingTheFolderBeforeTheGeneratorComes_skipsTheRequestsWithoutAskingTheCallback)
{
    CThumbnailCB callback(m_states);
    callback.gate = &makeFlag();
    openCard(5, &callback);
    const auto models = makeModels(5);
    // A widget that still shows entry 3 keeps its model.
    onUi([&](UICUtil::CUIStorageDeviceCatalog& browser) {
        models[3]->retain();
        for (std::size_t index = 0; index < m_observed.size(); ++index) {
            m_observed[index]->removeObserver(m_notes[index].get());
        }
        m_observed.clear();
        models[3]->addObserver(m_notes[3].get());
        m_observed.push_back(models[3]);
        browser.refresh();
    });
    callback.gate->signal();
    settle();

    const Lines lines = m_states.take();
    EXPECT_EQ(linesOf(lines, "cb getEntryInfo"), (Lines{"cb getEntryInfo e000.exp"}));
    // The model the browser let go of is not asked for any more and keeps the placeholder.
    EXPECT_EQ(linesOf(lines, "shown "), Lines{"shown e003.exp"});
    EXPECT_EQ(shownPictures({models[3]}), Lines{"placeholder"});
    onUi([&](UICUtil::CUIStorageDeviceCatalog& /*browser*/) {
        EXPECT_EQ(models[3]->referenceCount(), 1) << "the request gave its reference back";
        models[3]->removeObserver(m_notes[3].get());
        models[3]->release();
    });
    m_observed.clear();
}

TEST_F(AsyncThumbnails, withoutCallbackOrAnswer_placeholdersStay_andNothingIsAskedAgain)
{
    struct SCase {
        bool attachCallback;
        bool answer;
        std::size_t asked;
    };
    for (const SCase& c : {SCase{false, true, 0}, SCase{true, false, 3}}) {
        SCOPED_TRACE(c.attachCallback ? "a callback without answer" : "no callback");
        CThumbnailCB callback(m_states);
        callback.answer = c.answer;
        openCard(3, c.attachCallback ? &callback : nullptr);
        const auto models = makeModels(3);
        settle();
        // Drawn again after the answers: still placeholders, and nobody is asked a second time.
        EXPECT_EQ(shownPictures(models), Lines(3, "placeholder"));
        settle();
        EXPECT_EQ(linesOf(m_states.take(), "cb getEntryInfo").size(), c.asked);
        onUi([&](UICUtil::CUIStorageDeviceCatalog& /*browser*/) {
            for (UICUtil::CNodePresentationModel* model : models) {
                EXPECT_FALSE(model->isRequestPending());
            }
        });
        TearDown();
        m_notes.clear();
        m_observed.clear();
        SetUp();
    }
}

TEST_F(AsyncThumbnails, manyRequests_waitOnTheWindowThread_andAllFollowInOrder)
{
    CThumbnailCB callback(m_states);
    callback.gate = &makeFlag();
    openCard(200, &callback);
    const auto models = makeModels(200);
    std::size_t waiting = 0;
    onUi([&](UICUtil::CUIStorageDeviceCatalog& /*browser*/) {
        waiting = UICUtil::thumbnailGenerator()->waitingCount();
    });
    // A few under way, the rest waiting on the window thread (the window thread's queue stays free).
    EXPECT_EQ(waiting, 200u - UICUtil::CAsyncThumbnailGenerator::kMaxInFlight);

    callback.gate->signal();
    settle();
    const Lines lines = m_states.take();
    EXPECT_EQ(linesOf(lines, "cb getEntryInfo"), expected("cb getEntryInfo ", 200));
    EXPECT_EQ(linesOf(lines, "shown "), expected("shown ", 200));
    onUi([&](UICUtil::CUIStorageDeviceCatalog& /*browser*/) {
        EXPECT_EQ(UICUtil::thumbnailGenerator()->waitingCount(), 0u);
        EXPECT_EQ(UICUtil::thumbnailGenerator()->inFlightCount(), 0u);
    });
    EXPECT_TRUE(assertions().empty());
}

TEST_F(AsyncThumbnails, theServiceThread_isNamedAndRunsOneAboveTheWindowThread)
{
    openCard(1, nullptr);
    makeModels(1);
    const OMThread* generatorThread = UICUtil::thumbnailGenerator()->getThread();
    ASSERT_NE(generatorThread, nullptr);
    EXPECT_NE(generatorThread, m_ui);
    EXPECT_EQ(UICUtil::thumbnailReceiver()->getThread(), m_ui);
    EXPECT_EQ(THMI::IThreadMGR::getInstance()->getThreadName(generatorThread->getOsThreadId()), "ThumbnailGenerator");
    EXPECT_EQ(generatorThread->getPriority(),
              THMI::IThreadMGR::getInstance()->getThreadPriority(m_ui->getOsThreadId()) + 1);
    EXPECT_EQ(generatorThread->getQueueCapacity(), 128u);
    // (The stack is rounded up to the system's least.)

    // A second browser's start finds the service running.
    onUi([](UICUtil::CUIStorageDeviceCatalog& browser) { UICUtil::startThumbnailService(browser.getThread()); });
    EXPECT_EQ(UICUtil::thumbnailGenerator()->getThread(), generatorThread);
}

}  // namespace
}  // namespace browsertest
