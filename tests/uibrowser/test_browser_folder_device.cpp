// The file browser on the PC-card folder device "SEW_PC_CARD" of a data directory of the test's own, with the real
// storage-device manager: the device's order, deleting all entries from the last, an empty folder, a request made
// during the deletion, and another device's acquisition abandoning it.
#include "BrowserFixture.h"

#include "SDD/CDeviceMGR.h"
#include "SDDI/CSynchronizedGetDevice.h"
#include "SDDI/IDeviceMGR.h"
#include "SDDWin32/CWin32FsDevice.h"
#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "TCSI/ModuleChannels.h"
#include "support/CTempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>

namespace browsertest {
namespace {

// Writes down, at each change the device reports, which files are left in its folder.
class CFolderWatcher : public SDDI::ILogicDeviceClientCB {
public:
    // Written without the lock, so set it before the watcher is registered as an observer. While
    // it is empty, reported changes leave nothing in `seen()`.
    void setFolder(const std::string& folder) { m_folder = folder; }

    // Reads the disk and not the reported folder, so each line of `seen()` is what was really left
    // when the device spoke.
    void logicDeviceCatalogChanged(const PCC::CCatalogFolderRef& /*folder*/) override
    {
        Lines names;
        if (m_folder.empty()) {
            return;
        }
        for (const auto& item : std::filesystem::directory_iterator(m_folder)) {
            names.push_back(item.path().filename().string());
        }
        // A directory iterator gives no particular order; sorting makes the joined line
        // comparable, such as "a.exp readme.txt".
        std::sort(names.begin(), names.end());
        std::string joined;
        for (const std::string& name : names) {
            joined += (joined.empty() ? "" : " ") + name;
        }
        // The lock covers only the shared list, which the test reads through `seen()` while a
        // report may come on another thread.
        std::lock_guard<std::mutex> guard(m_lock);
        m_seen.push_back(joined);
    }
    void logicDeviceError() override {}
    void logicDeviceReceiveEntryName(const std::string& /*name*/) override {}
    void logicDeviceReceiveFolder(const PCC::CCatalogFolderRef& /*folder*/) override {}
    void logicDeviceReceiveReader(const SDDI::CDeviceCatalogReaderRef& /*reader*/) override {}
    void logicDeviceReceiveWriter(const SDDI::CDeviceCatalogWriterRef& /*writer*/) override {}
    void logicDeviceSuccess() override {}

    Lines seen()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_seen;
    }

private:
    std::string m_folder;
    std::mutex m_lock;
    Lines m_seen;
};

// Replaces the fixture's fake manager with the real one and runs the browser on real files in a
// temporary directory.
class BrowserFolderDevice : public BrowserFixture {
protected:
    void SetUp() override
    {
        BrowserFixture::SetUp();
        // The path must exist to be canonical; links in it are resolved, so every path built below
        // starts from the same real root.
        const std::string root = std::filesystem::canonical(m_folder.path()).string();
        m_data = root + "/bin/AppData";
        // Missing parents are made too, so "PC_CARD/Backup" also creates "PC_CARD", with "Backup"
        // as the folder the last test lists.
        for (const char* folder : {"PC_CARD/Backup", "EBY_PC_CARD", "SEW_PC_CARD"}) {
            std::filesystem::create_directories(m_data + "/" + folder);
        }
        // Three files the sewing filter takes (and one it does not), and one file on "PC_CARD".
        for (const char* name : {"SEW_PC_CARD/c.usd", "SEW_PC_CARD/a.exp", "SEW_PC_CARD/b.dst",
                                 "SEW_PC_CARD/readme.txt", "PC_CARD/note.txt"}) {
            std::ofstream(m_data + "/" + name) << name;
        }
        // The factory gets a program path in "bin", the directory that also holds "AppData". It is
        // installed before the devices are created.
        FSAI::IAbstractFactory::setInstance(new FSAWin32::CFileAccessFactory(root + "/bin/SimulatorVelmoraQ71"));
        SDDI::IDeviceMGR::destroyInstance();
        // The fake manager went with `destroyInstance`; the pointer to it must not outlive it.
        m_manager = nullptr;
        SDDI::IDeviceMGR::setInstance(new SDD::CDeviceMGR());
        SDDWin32::CWin32FsDevice::createStandardDevices();
        TCSI::Channel::SDDWin32.setCurrentLevel(TCSI::kWarning);
        settle();
        m_callback = std::make_unique<CRecordingCB>(m_states);
    }
    // The browser ends first, then the watcher leaves the device while that still exists, and only
    // then are the devices destroyed. The callback goes last because the browser was given a bare
    // pointer to it.
    void TearDown() override
    {
        endBrowser();
        settle();
        if (m_watched != nullptr) {
            m_watched->unregisterObserver(&m_watcher);
            settle();
        }
        SDDWin32::CWin32FsDevice::destroyStandardDevices();
        settle();
        BrowserFixture::TearDown();
        FSAI::IAbstractFactory::destroyInstance();
        m_callback.reset();
    }

    // Leaves the browser on the card with the watcher registered on the same device and the
    // recorder emptied, so that `told()` starts with what the test does next.
    void openSewCard()
    {
        makeBrowser();
        onUi([this](UICUtil::CUIStorageDeviceCatalog& browser) {
            browser.setCatalogCB(m_callback.get());
            browser.acquireDevice(kSewCard, {}, false);
        });
        settle();
        m_watched = SDDI::CSynchronizedGetDevice().getDevice(kSewCard);
        // On failure the helper returns here with `m_watched` null, and `TearDown` then skips the
        // unregistering.
        ASSERT_NE(m_watched, nullptr);
        m_watched->registerObserver(&m_watcher);
        settle();
        m_states.take();
    }

    // Keeps the callback's lines and the notes of dropped requests that begin with this prefix.
    // `take` empties the recorder, so a second call returns only what came since.
    Lines told()
    {
        Lines lines;
        for (const std::string& line : m_states.take()) {
            if (line.rfind("cb ", 0) == 0 || line.rfind("Drop evUICUtilSDMake", 0) == 0) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    bool exists(const std::string& name) const { return std::filesystem::exists(m_data + "/" + name); }

    static constexpr const char* kSewCard = "SEW_PC_CARD";
    testsupport::CTempFolder m_folder;
    std::string m_data;
    std::unique_ptr<CRecordingCB> m_callback;
    CFolderWatcher m_watcher;
    SDDI::ILogicDevice* m_watched{nullptr};
};

TEST_F(BrowserFolderDevice, theListShowsTheFilesInTheDevicesOrder_deleteAllGoesFromTheLast_andEndsWithOnCatalogChanged)
{
    // Must come before `openSewCard`, which registers the watcher.
    m_watcher.setFolder(m_data + "/SEW_PC_CARD");
    openSewCard();
    // The files were created as c, a, b and are listed by name; "readme.txt" does not pass the
    // device's filter.
    EXPECT_EQ(listed(), (Lines{"a.exp", "b.dst", "c.usd"}));

    onUi([](UICUtil::CUIStorageDeviceCatalog& browser) { browser.deleteAllCatalogEntries(); });
    settle();
    // One snapshot per deletion: c.usd goes first, then b.dst, then a.exp. The unlisted
    // "readme.txt" stays on the disk.
    EXPECT_EQ(m_watcher.seen(), (Lines{"a.exp b.dst readme.txt", "a.exp readme.txt", "readme.txt"}));
    EXPECT_EQ(told(), Lines{"cb onCatalogChanged"});
    EXPECT_EQ(listed(), Lines{});
    EXPECT_EQ(stateLeaf(), "idleCatalog");

    // An empty folder ends at once, without asking the device.
    onUi([](UICUtil::CUIStorageDeviceCatalog& browser) { browser.deleteAllCatalogEntries(); });
    settle();
    EXPECT_EQ(told(), Lines{"cb onCatalogChanged"});
    // Still the three snapshots of the first run, so the device reported no further change.
    EXPECT_EQ(m_watcher.seen().size(), 3u);
    EXPECT_EQ(takeErrors("error"), 0u);
}

TEST_F(BrowserFolderDevice, aRequestDuringTheDeletionIsDropped)
{
    openSewCard();
    // Both calls run in one piece of work on "UI", so the second request arrives while the
    // deletion is still under way.
    onUi([](UICUtil::CUIStorageDeviceCatalog& browser) {
        browser.deleteAllCatalogEntries();
        browser.makeUniqueEntryName();
    });
    settle();
    EXPECT_EQ(told(), (Lines{"Drop evUICUtilSDMakeUniqueEntryName#13023", "cb onCatalogChanged"}));
    EXPECT_FALSE(exists("SEW_PC_CARD/a.exp"));
}

TEST_F(BrowserFolderDevice, acquiringAnotherDevice_abandonsTheDeletion)
{
    openSewCard();
    // The acquisition comes right behind the deletion's start, before the device's answers
    // (an acquisition clears the folder at once, so asked together nothing would be deleted).
    UICUtil::CUIStorageDeviceCatalog* browser = m_browser;
    // Posting from within "UI" queues the acquisition right behind the deletion's start; posted
    // from the test's thread it could come after several answers.
    postTo(m_ui, [this, browser] {
        browser->deleteAllCatalogEntries();
        postTo(m_ui, [browser] { browser->acquireDevice("PC_CARD", {}, false); });
    });
    settle();
    // c.usd is last in the list and so the first to go. Whether b.dst follows depends on timing,
    // so it is not checked; a.exp would need two answers first.
    EXPECT_FALSE(exists("SEW_PC_CARD/c.usd")) << "the deletion asked before the acquisition";
    EXPECT_TRUE(exists("SEW_PC_CARD/a.exp")) << "one answer may come before the acquisition, never two";
    EXPECT_EQ(listed(), (Lines{"Backup", "note.txt"}));
    EXPECT_EQ(stateLeaf(), "idleCatalog");
    EXPECT_EQ(told(), Lines{}) << "neither finished nor failed";
}

}  // namespace
}  // namespace browsertest
