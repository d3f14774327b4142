// The file browser's device protocol, step by step through the state recorder: acquiring a device and its catalog,
// opening folders, creating and writing, deleting, changes that are never confirmed, bulk deletions and the
// requests dropped while one runs.
#include "BrowserFixture.h"

#include "UICUtil/UICUtilEvents.h"
#include "SDDI/CCountedParamSet.h"
#include "PCC/CCatalogEntry.h"
#include "PARI/CVariant.h"
#include "BTI/CByteArray.h"
#include "TCSI/ModuleChannels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace browsertest {
namespace {

using devicetest::entry;
using devicetest::folder;

// The browser's states, the device and the callback all write into the same recorder. One list of
// lines thus shows the order across the three, which is what most of these tests compare.
class BrowserProtocol : public BrowserFixture {
protected:
    // "Card": a, b and the folder "Sub" holding c and d.
    void SetUp() override
    {
        BrowserFixture::SetUp();
        m_device = std::make_unique<CScriptedDevice>(
            m_states, "Card",
            std::vector<devicetest::SPlannedNode>{entry("a.exp"), entry("b.exp"),
                                                  folder("Sub", {entry("c.exp"), entry("d.exp")})});
        // The manager gets a plain pointer and the fixture stays the owner, so the device must
        // live until TearDown has ended the browser.
        m_manager->add(m_device.get());
        m_callback = std::make_unique<CRecordingCB>(m_states);
    }
    void TearDown() override
    {
        // The browser goes first and the fixture settles before the callback and the device are
        // freed, as both may still be called until then.
        endBrowser();
        settle();
        BrowserFixture::TearDown();
        m_callback.reset();
        m_device.reset();
    }

    // A browser with the callback, shown the root of "Card".
    void openCard()
    {
        makeBrowser();
        onUi([this](UICUtil::CUIStorageDeviceCatalog& browser) {
            browser.setCatalogCB(m_callback.get());
            browser.acquireDevice(kCard, {}, false);
        });
        // Throws away the lines of the acquisition, so that a test compares only what its own
        // requests cause.
        m_states.take();
    }

    // Looks only in the folder shown at the moment, so a node must be fetched while its folder is
    // listed. The reference can be kept and used in later steps.
    PCC::CCatalogNodeRef nodeNamed(const std::string& name)
    {
        PCC::CCatalogNodeRef found;
        onUi([&](UICUtil::CUIStorageDeviceCatalog& browser) { found = browser.getNodeAt(browser.indexOfName(name)); });
        return found;
    }

    static constexpr const char* kCard = "Card";
    std::unique_ptr<CScriptedDevice> m_device;
    std::unique_ptr<CRecordingCB> m_callback;
};

TEST_F(BrowserProtocol, acquireCatalogOpenFolderCreateDeleteAndAChangeNeverConfirmed_sequence)
{
    makeBrowser();
    // Taking the lines also empties the record, so each comparison covers just the time since the
    // one before. A new browser ends up in acquireDevice, waiting to be told a device.
    EXPECT_EQ(m_states.take(),
              (Lines{"Enter StorageDevice", "Enter uninitialized", "Transition uninitialized->initialized",
                     "Exit uninitialized", "Enter initialized", "Enter acquireDevice"}));

    onUi([this](UICUtil::CUIStorageDeviceCatalog& browser) {
        browser.setCatalogCB(m_callback.get());
        browser.acquireDevice(kCard, {}, false);
    });
    // The request leaves acquireDevice and enters it again. The browser registers as observer
    // before it opens the catalog. It then comes to rest in idleCatalog, which lies inside
    // activated and storageDeviceValid.
    EXPECT_EQ(m_states.take(),
              (Lines{"Transition acquireDevice->acquireDevice", "Exit acquireDevice", "Enter acquireDevice",
                     "device registerObserver", "Transition acquireDevice->storageDeviceValid", "Exit acquireDevice",
                     "Enter storageDeviceValid", "device openCatalog", "Enter activated", "Enter idleCatalog",
                     // The answer to the observer's registration reaches no state.
                     "Drop evUICUtilSDSuccess#13020"}));
    EXPECT_EQ(listed(), (Lines{"a.exp", "b.exp", "Sub"}));

    const PCC::CCatalogNodeRef sub = nodeNamed("Sub");
    // Opening a folder causes no transition, as the empty record shows: the nodes are already
    // known and the device is not asked.
    onUi([&](UICUtil::CUIStorageDeviceCatalog& browser) { browser.openFolder(sub); });
    EXPECT_EQ(m_states.take(), Lines{}) << "a folder opens in idleCatalog";
    EXPECT_EQ(listed(), (Lines{"c.exp", "d.exp"}));

    onUi([&](UICUtil::CUIStorageDeviceCatalog& browser) { browser.createCatalogEntry("e.exp", {}); });
    // The device is asked first and the state changes after that. The writer is opened only when
    // the new entry has arrived. The callback hears last, after idleCatalog is entered, so a
    // request it makes from there does not meet a waiting browser.
    EXPECT_EQ(m_states.take(),
              (Lines{"device createEntry e.exp", "Transition idleCatalog->createAndWriteEntry", "Exit idleCatalog",
                     "Enter createAndWriteEntry", "Enter waitForEntry", "Transition waitForEntry->entryReceived",
                     "Exit waitForEntry", "Enter entryReceived", "device openWriter e.exp",
                     "Transition entryReceived->idleCatalog", "Exit entryReceived", "Exit createAndWriteEntry",
                     "Enter idleCatalog", "cb onWriterReceived e.exp"}));
    // The list now shows the created entry and selects it. The start parameter is null at this
    // point, so an earlier one cannot move the selection away.
    onUi([&](UICUtil::CUIStorageDeviceCatalog& browser) {
        EXPECT_EQ(browser.getSelectedIndex(), browser.indexOfName("e.exp")) << "the new entry is selected";
        EXPECT_TRUE(browser.getStartParameter().isNull());
    });

    onUi([&](UICUtil::CUIStorageDeviceCatalog& browser) { browser.deleteCatalogEntry("c.exp"); });
    EXPECT_EQ(m_states.take(), (Lines{"device deleteEntry c.exp", "Transition idleCatalog->deleteEntry",
                                      "Exit idleCatalog", "Enter deleteEntry", "Transition deleteEntry->idleCatalog",
                                      "Exit deleteEntry", "Enter idleCatalog", "cb onCatalogChanged"}));
    EXPECT_EQ(listed(), (Lines{"d.exp", "e.exp"}));

    // From here on the device takes change requests without answering, which leaves the time limit
    // as the only way out of changeEntry.
    m_device->stayMuteOnChanges();
    const PCC::CCatalogNodeRef d = nodeNamed("d.exp");
    onUi([&](UICUtil::CUIStorageDeviceCatalog& browser) { browser.changeCatalogEntry(d, {}, false); });
    // The limit is 10000 ms. After 9990 the browser must still wait and report nothing, and the
    // next 10 bring the time-out, the return to idle and the error.
    advance(9990);
    EXPECT_EQ(m_states.take(), (Lines{"device changeCatalogEntry d.exp 0", "Transition idleCatalog->changeEntry",
                                      "Exit idleCatalog", "Enter changeEntry"}));
    EXPECT_EQ(takeErrors("Change Catalog Entry failed"), 0u);
    advance(10);
    EXPECT_EQ(m_states.take(), (Lines{"Timeout changeEntry@10000", "Transition changeEntry->idleCatalog",
                                      "Exit changeEntry", "Enter idleCatalog", "cb onCatalogError"}));
    EXPECT_EQ(takeErrors("CUIStorageDeviceCatalog error: Change Catalog Entry failed"), 1u);
    EXPECT_EQ(listed(), (Lines{"d.exp", "e.exp"})) << "the list stays as it was";
}

TEST_F(BrowserProtocol, aConfirmedChange_finishesBeforeTheTimeOut_whichNeverComes)
{
    openCard();
    const PCC::CCatalogNodeRef a = nodeNamed("a.exp");
    // The last argument reaches the device unchanged: it is recorded as 1 here, and as 0 where the
    // test above passes false.
    onUi([&](UICUtil::CUIStorageDeviceCatalog& browser) { browser.changeCatalogEntry(a, {}, true); });
    // Twice the limit of 10000 ms. A timer that went on running after the answer would show up as
    // a time-out line in the record.
    advance(20000);
    EXPECT_EQ(m_states.take(), (Lines{"device changeCatalogEntry a.exp 1", "Transition idleCatalog->changeEntry",
                                      "Exit idleCatalog", "Enter changeEntry", "Transition changeEntry->idleCatalog",
                                      "Exit changeEntry", "Enter idleCatalog", "cb onCatalogChanged"}));
    EXPECT_EQ(takeErrors("error"), 0u);
}

TEST_F(BrowserProtocol, eachWaitingState_failsWithItsOwnText_andReturnsToIdle)
{
    struct SCase {
        const char* text;
        // Every request is given the node, although some work without it. One signature lets a
        // single loop drive them all.
        std::function<void(UICUtil::CUIStorageDeviceCatalog&, const PCC::CCatalogNodeRef&)> request;
    };
    const std::vector<SCase> cases{
        {"Generating unique Catalog Entry Name failed",
         [](UICUtil::CUIStorageDeviceCatalog& browser, const PCC::CCatalogNodeRef&) { browser.makeUniqueEntryName(); }},
        {"Overwrite Catalog Entry failed",
         [](UICUtil::CUIStorageDeviceCatalog& browser, const PCC::CCatalogNodeRef& node) {
             browser.overwriteCatalogEntry(node, {});
         }},
        {"Create and Write Catalog Entry failed",
         [](UICUtil::CUIStorageDeviceCatalog& browser, const PCC::CCatalogNodeRef&) {
             browser.createCatalogEntry("x.exp", {});
         }},
        {"Change Catalog Entry failed",
         [](UICUtil::CUIStorageDeviceCatalog& browser, const PCC::CCatalogNodeRef& node) {
             browser.changeCatalogEntry(node, {}, false);
         }},
        {"Delete Catalog Entry failed", [](UICUtil::CUIStorageDeviceCatalog& browser,
                                           const PCC::CCatalogNodeRef&) { browser.deleteCatalogEntry("a.exp"); }},
        {"Delete all Catalog Entries failed", [](UICUtil::CUIStorageDeviceCatalog& browser,
                                                 const PCC::CCatalogNodeRef&) { browser.deleteAllCatalogEntries(); }},
        {"Empty all Catalog Entries failed", [](UICUtil::CUIStorageDeviceCatalog& browser,
                                                const PCC::CCatalogNodeRef&) { browser.emptyAllCatalogEntries(); }},
    };
    openCard();
    // The device must not answer, or a request could be finished before the error arrives, and its
    // own error text would not appear.
    m_device->stayMuteOnChanges();
    const PCC::CCatalogNodeRef a = nodeNamed("a.exp");
    // The cast holds because "a.exp" was planned as an entry. A folder must not be cast this way.
    PCC::CCatalogEntryRef thumbnailed(static_cast<PCC::CCatalogEntry*>(a.get()));
    thumbnailed->setProperty(PARI::CParameterRef(new PARI::CParameter(44, new PARI::CVariant(BTI::CByteArray(4)))));
    for (const SCase& item : cases) {
        SCOPED_TRACE(item.text);
        // The device's error comes while the request waits: the browser asks, then the error is queued behind.
        onUi([&](UICUtil::CUIStorageDeviceCatalog& browser) {
            item.request(browser, a);
            browser.reportError();
        });
        // All cases share one browser, so each must end in idleCatalog, or the next request would
        // be dropped.
        EXPECT_EQ(stateLeaf(), "idleCatalog");
        Lines told;
        for (const std::string& line : m_states.take()) {
            if (line.rfind("cb ", 0) == 0) {
                told.push_back(line);
            }
        }
        // Exactly one line to the callback: an error is not followed by onCatalogChanged.
        EXPECT_EQ(told, Lines{"cb onCatalogError"});
        EXPECT_EQ(takeErrors(std::string("CUIStorageDeviceCatalog error: ") + item.text), 1u);
    }
}

TEST_F(BrowserProtocol, deleteAll_deletesFromTheLastListedToTheFirst_andEndsWithOnCatalogChanged)
{
    openCard();
    onUi([](UICUtil::CUIStorageDeviceCatalog& browser) { browser.deleteAllCatalogEntries(); });
    Lines deletions;
    for (const std::string& line : m_states.take()) {
        // Keeps states entered, deletions and callback lines, which is enough to see where the
        // bulk request stops.
        if (line.rfind("device delete", 0) == 0 || line.rfind("cb ", 0) == 0 || line.rfind("Enter ", 0) == 0) {
            deletions.push_back(line);
        }
    }
    // "Sub" is a folder: the device refuses to delete it as an entry, which fails the bulk request.
    EXPECT_EQ(deletions,
              (Lines{"Enter deleteAllEntries", "device deleteEntry Sub", "Enter idleCatalog", "cb onCatalogError"}));
    EXPECT_EQ(takeErrors("Delete all Catalog Entries failed"), 1u);

    onUi([this](UICUtil::CUIStorageDeviceCatalog& browser) {
        // The deletion works on the listed nodes. With folders refused, the refresh leaves "a.exp"
        // and "b.exp", so the request can reach its end. The failed attempt before had stopped at
        // "Sub", the last row, and deleted nothing.
        m_callback->acceptFolders = false;
        browser.refresh();
        browser.deleteAllCatalogEntries();
    });
    deletions.clear();
    for (const std::string& line : m_states.take()) {
        if (line.rfind("device delete", 0) == 0 || line.rfind("cb ", 0) == 0) {
            deletions.push_back(line);
        }
    }
    EXPECT_EQ(deletions, (Lines{"device deleteEntry b.exp", "device deleteEntry a.exp", "cb onCatalogChanged"}));
    EXPECT_EQ(listed(), Lines{});

    onUi([](UICUtil::CUIStorageDeviceCatalog& browser) { browser.deleteAllCatalogEntries(); });
    // Nothing is listed, so the device is not asked. The state is still entered and left, and the
    // callback still hears of the end, so a caller need not treat an empty folder differently.
    EXPECT_EQ(m_states.take(), (Lines{"Transition idleCatalog->deleteAllEntries", "Exit idleCatalog",
                                      "Enter deleteAllEntries", "Transition deleteAllEntries->idleCatalog",
                                      "Exit deleteAllEntries", "Enter idleCatalog", "cb onCatalogChanged"}))
        << "an empty folder ends at once";
}

TEST_F(BrowserProtocol, requestsDuringADeletionAreDropped_anAcquisitionAbandonsIt)
{
    openCard();
    m_callback->acceptFolders = false;
    onUi([](UICUtil::CUIStorageDeviceCatalog& browser) {
        browser.refresh();
        browser.deleteAllCatalogEntries();
        // Queued behind the first deletion's answers.
        browser.makeUniqueEntryName();
    });
    Lines seen;
    for (const std::string& line : m_states.take()) {
        if (line.rfind("Drop", 0) == 0 || line.rfind("device", 0) == 0) {
            seen.push_back(line);
        }
    }
    // The request for a name arrives while "b.exp" is being deleted, and it is dropped, not kept
    // for later. The success answers are dropped as well, so it is not they that lead on to
    // "a.exp".
    EXPECT_EQ(seen,
              (Lines{"device deleteEntry b.exp", "Drop evUICUtilSDMakeUniqueEntryName#13023",
                     "Drop evUICUtilSDSuccess#13020", "device deleteEntry a.exp", "Drop evUICUtilSDSuccess#13020"}));

    // A device that never answers keeps the deletion waiting; another device's acquisition leaves it.
    auto other =
        std::make_unique<CScriptedDevice>(m_states, "Other", std::vector<devicetest::SPlannedNode>{entry("z")});
    // This device belongs to the test and not to the fixture, so it is freed when the test ends,
    // before TearDown runs.
    m_manager->add(other.get());
    m_device->stayMuteOnChanges();
    const PCC::CCatalogNodeRef none;
    onUi([](UICUtil::CUIStorageDeviceCatalog& browser) {
        browser.emptyAllCatalogEntries();
        browser.acquireDevice("Other", {}, false);
    });
    const Lines lines = m_states.take();
    // The transition leaves storageDeviceValid, the outer state, and with it whatever state was
    // active inside. That is how an acquisition gets through where other requests are dropped.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Transition storageDeviceValid->acquireDevice"), lines.end());
    EXPECT_EQ(stateLeaf(), "idleCatalog");
    EXPECT_EQ(listed(), (Lines{"z"}));
    // Ended here because the browser has "Other" open, which is freed at the end of this test.
    // TearDown calls the same two functions again, so they must bear a second call.
    endBrowser();
    settle();
}

TEST_F(BrowserProtocol, recursiveDeletion_deletesEveryEntryBelowTheRoot_oneAnswerAtATime)
{
    openCard();
    onUi([](UICUtil::CUIStorageDeviceCatalog& browser) { browser.deleteAllCatalogEntriesRecursively(); });
    Lines seen;
    for (const std::string& line : m_states.take()) {
        // The lines naming the recursive state are kept too. They show that it is entered once and
        // left once, with all four deletions in between.
        if (line.rfind("device delete", 0) == 0 || line.rfind("cb ", 0) == 0 ||
            line.find("Recursively") != std::string::npos) {
            seen.push_back(line);
        }
    }
    // Here the order is first to last and goes down into "Sub", unlike deleteAllCatalogEntries,
    // which starts at the last row and stays in its folder. No deletion of "Sub" itself is asked
    // for, so the folder remains.
    EXPECT_EQ(seen, (Lines{"Transition idleCatalog->deleteAllEntriesRecursively", "Enter deleteAllEntriesRecursively",
                           "device deleteEntry a.exp", "device deleteEntry b.exp", "device deleteEntry c.exp",
                           "device deleteEntry d.exp", "Transition deleteAllEntriesRecursively->idleCatalog",
                           "Exit deleteAllEntriesRecursively", "cb onCatalogChanged"}));
    // Each change report shows its folder: the browser ends in the last folder the device changed.
    EXPECT_EQ(listed(), Lines{});
    onUi([](UICUtil::CUIStorageDeviceCatalog& browser) {
        // The last entry deleted was "d.exp", so the browser has moved from the root into "Sub"
        // although nobody opened it. A caller that wants the root again has to go there itself.
        EXPECT_EQ(browser.getCurrentFolder()->getNodeName(), "Sub");
        EXPECT_EQ(browser.getParentFolder()->getNodeName(), "Card");
    });
}

TEST_F(BrowserProtocol, recursiveDeletion_failsWhenTheDeviceDoesNotAnswerWithinTenSeconds)
{
    openCard();
    // The device notes each deletion but keeps back its answer until answerHeldDeletes.
    m_device->holdDeletes();
    onUi([](UICUtil::CUIStorageDeviceCatalog& browser) { browser.deleteAllCatalogEntriesRecursively(); });
    EXPECT_EQ(takeErrors("recursively failed"), 0u);
    // Uses the browser's own constant, so the test follows when the limit is changed.
    advance(UICUtil::CUIStorageDeviceCatalog::kDeleteAnswerTimeoutMs);
    EXPECT_EQ(stateLeaf(), "idleCatalog");
    EXPECT_EQ(takeErrors("CUIStorageDeviceCatalog error: Delete all Catalog Entries recursively failed"), 1u);
    Lines told;
    for (const std::string& line : m_states.take()) {
        if (line.rfind("cb ", 0) == 0 || line.rfind("device", 0) == 0) {
            told.push_back(line);
        }
    }
    // Only "a.exp" was asked for: the next deletion waits for the answer to the one before, and
    // the time-out gives up the rest.
    EXPECT_EQ(told, (Lines{"device deleteEntry a.exp", "cb onCatalogError"}));
    // The late answer reaches a slot that waits no more.
    m_device->answerHeldDeletes();
    settle();
}

// The requests go through the callback, which passes them on to the browser it was set on. This is
// the way a window that has only the callback would work.
TEST_F(BrowserProtocol, uniqueNameReaderAndOverwrite_reachTheCallback)
{
    openCard();
    const PCC::CCatalogNodeRef b = nodeNamed("b.exp");
    // One at a time: a request made while another waits for the device is dropped.
    onUi([&](UICUtil::CUIStorageDeviceCatalog&) { EXPECT_TRUE(m_callback->makeUniqueEntryName()); });
    onUi([&](UICUtil::CUIStorageDeviceCatalog&) { m_callback->openCatalogEntry(b); });
    onUi([&](UICUtil::CUIStorageDeviceCatalog&) { m_callback->overwriteCatalogEntry(b, {}); });
    Lines told;
    for (const std::string& line : m_states.take()) {
        if (line.rfind("cb ", 0) == 0 || line.rfind("device", 0) == 0) {
            told.push_back(line);
        }
    }
    // Overwriting asks the device twice: first for the change of the entry, and once that is
    // answered, for the writer. The callback gets the writer only at the end.
    EXPECT_EQ(told, (Lines{"device makeUniqueName Card", "cb onUniqueEntryName 7", "device openReader b.exp",
                           "cb onReaderReceived b.exp", "device changeCatalogEntry b.exp 0", "device openWriter b.exp",
                           "cb onWriterReceived b.exp"}));
}

// No browser is made here and the callback was never set on one. Each call must then do nothing
// and answer false or a null node, as a window may call before its browser exists.
TEST_F(BrowserProtocol, aCallbackOnNoBrowser_changesNothing)
{
    CRecordingCB loose(m_states);
    EXPECT_FALSE(loose.makeUniqueEntryName());
    loose.deleteCatalogEntry("a.exp");
    loose.createCatalogEntry("n", {});
    EXPECT_TRUE(loose.getNode().isNull());
    EXPECT_EQ(m_states.take(), Lines{});
}

TEST_F(BrowserProtocol, aPassiveDeviceEmptiesTheList_itsActivationOpensTheRootAgain)
{
    openCard();
    // The device is still known to the manager, only passive. The browser keeps its name, so the
    // activation alone brings the root back and no second acquireDevice is needed.
    m_manager->passivate(m_device.get());
    settle();
    EXPECT_EQ(stateLeaf(), "passivated");
    EXPECT_EQ(listed(), Lines{});
    m_manager->activate(m_device.get());
    settle();
    EXPECT_EQ(stateLeaf(), "idleCatalog");
    EXPECT_EQ(listed(), (Lines{"a.exp", "b.exp", "Sub"}));
}

TEST_F(BrowserProtocol, anUnknownDeviceWaits_untilOneOfThatNameIsActivated)
{
    makeBrowser();
    onUi([](UICUtil::CUIStorageDeviceCatalog& browser) { browser.acquireDevice("Later", {}, false); });
    // The request is neither refused nor reported as an error. The browser stays in acquireDevice
    // and remembers the name.
    EXPECT_EQ(stateLeaf(), "acquireDevice");
    EXPECT_TRUE(assertions().empty()) << "the manager's null answer is ignored";
    auto later =
        std::make_unique<CScriptedDevice>(m_states, "Later", std::vector<devicetest::SPlannedNode>{entry("x")});
    m_manager->add(later.get());
    // The activation is what the waiting browser needs to hear of: it then finds its device
    // without being asked again.
    m_manager->activate(later.get());
    settle();
    EXPECT_EQ(stateLeaf(), "idleCatalog");
    EXPECT_EQ(listed(), (Lines{"x"}));
    // "Later" is freed at the end of this test, so the browser that has it open must end first.
    endBrowser();
    settle();
}

TEST_F(BrowserProtocol, aCatalogWithoutRoot_passivatesTheBrowser)
{
    // Must be set before the acquisition, as the catalog is asked for in the course of it. Without
    // a root there is no folder to show, so the browser goes where it also goes for a passive
    // device.
    m_device->answerWithoutRoot();
    makeBrowser();
    onUi([](UICUtil::CUIStorageDeviceCatalog& browser) { browser.acquireDevice(kCard, {}, false); });
    EXPECT_EQ(stateLeaf(), "passivated");
}

TEST_F(BrowserProtocol, acquiringTheHeldDeviceAtItsRoot_queuesNothing_andKeepsTheSelection)
{
    openCard();
    onUi([](UICUtil::CUIStorageDeviceCatalog& browser) {
        browser.setCatalogCB(nullptr);
        browser.setValue(1.0f);
        browser.acquireDevice(kCard, {}, false);
    });
    // With the same name, no start parameter and the root already shown, the request ends inside
    // the call. Not even the step from acquireDevice to itself is recorded, and row 1 stays
    // selected.
    EXPECT_EQ(m_states.take(), Lines{});
    onUi([](UICUtil::CUIStorageDeviceCatalog& browser) { EXPECT_EQ(browser.getSelectedIndex(), 1); });
}

TEST_F(BrowserProtocol, deinitialize_letsGoOfDeviceAndManager_terminateDeletesTheBrowser)
{
    openCard();
    EXPECT_EQ(m_device->observerCount(), 1u);
    EXPECT_EQ(m_manager->subscriberCount(), 1u);
    // Deinitializing takes back both registrations, so neither the device nor the manager can call
    // the browser once it is deleted. The counts of 1 before show that there was something to take
    // back.
    onUi([](UICUtil::CUIStorageDeviceCatalog& browser) { browser.deinitialize(nullptr); });
    EXPECT_EQ(stateLeaf(), "uninitialized");
    EXPECT_EQ(m_device->observerCount(), 0u);
    EXPECT_EQ(m_manager->subscriberCount(), 0u);
    EXPECT_EQ(listed(), Lines{});
    onUi([](UICUtil::CUIStorageDeviceCatalog& browser) { browser.terminate(); });
    // The browser has deleted itself, so the fixture's pointer is cleared by hand. TearDown calls
    // endBrowser() again and must not find the old address.
    m_browser = nullptr;
    const Lines lines = m_states.take();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Exit StorageDevice");
    // The callback outlives the browser and must have let go of it. From then on its calls do
    // nothing, as for a callback that was never set.
    EXPECT_TRUE(m_callback->getBrowser() == nullptr);
}

}  // namespace
}  // namespace browsertest
