// The embroidery controller over a file browser of scripted storage devices: the folder of the design choice and of
// the test designs, a chosen design loaded (and a failed load sent back), the search by number with "???" only when
// final, the list settings per device, the delete screens with their filter and confirmation, and saving a new entry
// or over an entry with the space checks, the 99-entry rule of "MyDesign", the box answers and the save time-out.
#include "BrowserFixture.h"
#include "EbyControlFixture.h"

#include "UICEby/CUICEbyCombinedDesign.h"
#include "UICUtil/CUIModelText.h"
#include "UICUtil/CUIStorageDeviceCatalog.h"
#include "UICUtil/CUIStorageDeviceCatalogModels.h"
#include "UICUtil/IUIWinMsgBox.h"

#include "UEPExp/CStitchCoordPool.h"
#include "UEPExp/CUepExpMGR.h"
#include "UEPI/IUepMGR.h"

#include "UICUtil/CAsyncThumbnailGenerator.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PCC/CCatalogEntry.h"
#include "SDDI/CDeviceCatalogReader.h"
#include "SDDI/IDeviceMGR.h"
#include "SDDI/IRawContent.h"
#include "TCSI/ModuleChannels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace ebyctltest {
namespace {

using browsertest::CScriptedDevice;
using devicetest::entry;
using devicetest::folder;
using devicetest::SPlannedNode;
using UICEby::CUICEbyControl;

// Hands out the bytes of a design file.
class CBytesReader : public SDDI::CDeviceCatalogReader {
public:
    explicit CBytesReader(std::string bytes) : m_bytes(std::move(bytes)) {}
    using SDDI::CDeviceCatalogReader::read;
    // Succeeds only for an object that is also an IRawContent. For other types the cast gives
    // null, the object stays untouched and the caller sees false, which is how a failed read
    // looks.
    bool read(SERI::IComplexType& object) override
    {
        auto* const raw = dynamic_cast<SDDI::IRawContent*>(&object);
        if (raw == nullptr) {
            return false;
        }
        // The bytes are copied and not moved out, so the same reader can be read again with the
        // same result.
        raw->rawBytes() = m_bytes;
        return true;
    }

private:
    std::string m_bytes;
};

// An ".exp" stream of `stitches` stitches going right by 2 mm and back.
std::string expStream(std::int32_t stitches)
{
    std::string bytes;
    // Each stitch is two signed bytes, first the step sideways, then the step upwards. The first
    // four are (20, 0), (-20, 1), (20, 2) and (-20, 0), so 20 stands for the 2 mm and 10 stitches
    // make 20 bytes. The second byte keeps neighbouring stitches from falling on the same spot
    // throughout.
    for (std::int32_t i = 0; i < stitches; ++i) {
        bytes.push_back(static_cast<char>(i % 2 == 0 ? 20 : -20));
        bytes.push_back(static_cast<char>(i % 3));
    }
    return bytes;
}

// Entries named "*.EXP" read as a design of 10 stitches, others read nothing;
// unique names can be kept unanswered.
class CDesignDevice : public CScriptedDevice {
public:
    // The recorder is handed to the base and also kept here, so the lines of openReader below land
    // in the same sequence as those of the scripted device. It is held by reference and must
    // outlive the device.
    CDesignDevice(CStateRecorder& states, std::string name, std::vector<SPlannedNode> plan)
        : CScriptedDevice(states, std::move(name), std::move(plan)), m_notes(states)
    {
    }
    // Answers the callback before returning, so a load has its reader without a further turn of a
    // message loop. Names with another ending go on to the scripted device.
    void openReader(const PCC::CCatalogEntryRef& entry, SDDI::ILogicDeviceClientCB* cb) override
    {
        const std::string name = entry.isNull() ? std::string() : entry->getNodeName();
        // The length test comes first because size() - 4 would wrap around for shorter names. A
        // node called just ".EXP" has 4 characters and therefore does not count as a design. The
        // comparison is case-sensitive.
        if (name.size() > 4 && name.substr(name.size() - 4) == ".EXP") {
            m_notes.note("device openReader " + name);
            cb->logicDeviceReceiveReader(SDDI::CDeviceCatalogReaderRef(new CBytesReader(expStream(10))));
            return;
        }
        CScriptedDevice::openReader(entry, cb);
    }
    // With muteNames set the request is dropped without a note and without an answer, so the
    // caller waits until its own time-out. This is how a test stops a save before its first step
    // is done.
    void makeUniqueName(const PCC::CCatalogNodeRef& node, SDDI::ILogicDeviceClientCB* cb) override
    {
        if (!muteNames) {
            CScriptedDevice::makeUniqueName(node, cb);
        }
    }
    bool muteNames{false};

private:
    CStateRecorder& m_notes;
};

// Stands in for the system's memory query: a budget of 1,000,000,000 bytes with nothing used, so
// what the stitch pool grants does not depend on the machine that runs the tests.
void plentyOfMemory(std::size_t& budget, std::size_t& used)
{
    budget = 1'000'000'000;
    used = 0;
}

// `count` entries "D<n>.EXP" numbered 1 .. count, each one that may be deleted.
std::vector<SPlannedNode> numberedEntries(std::int32_t count)
{
    // Number 12 becomes "D12.EXP" with the index 12, so name and number can be checked against
    // each other. A count of 0 gives an empty list.
    std::vector<SPlannedNode> entries;
    for (std::int32_t number = 1; number <= count; ++number) {
        entries.push_back(entry("D" + std::to_string(number) + ".EXP",
                                {{CUICEbyControl::kParamNodeIndex, devicetest::longParameter(195, number)},
                                 {CUICEbyControl::kParamReadOnly, devicetest::boolParameter(78, false)}}));
    }
    return entries;
}

// Tests drive the browser through onBrowser and the controller through onControl, then compare
// three records: m_states for state and device lines, takeSent() for what was sent, and m_boxes
// for the confirmation boxes. Taking a record empties it, so each check covers only what happened
// since the last take.
class EbyDesignFiles : public EbyControlFixture {
protected:
    void SetUp() override
    {
        EbyControlFixture::SetUp();
        // The pool gets its memory query before it becomes the instance, and both it and the
        // design file manager are in place before the design is activated below.
        m_pool = std::make_unique<UEPExp::CStitchCoordPool>(UEPExp::CStitchCoordPool::kLimit);
        m_pool->setMemoryQuery(&plentyOfMemory);
        UEPExp::CStitchCoordPool::setInstance(m_pool.get());
        UEPI::IUepMGR::setInstance(new UEPExp::CUepExpMGR);
        runOn(m_ui, [this] {
            m_design->isReady();
            m_design->activate();
        });
        // Handed over to IDeviceMGR, which ends it in TearDown through destroyInstance(). The
        // member is only a second pointer for adding devices.
        m_manager = new browsertest::CFakeDeviceMGR;
        SDDI::IDeviceMGR::setInstance(m_manager);
        // The factory is global to the process, so the earlier one is kept and put back in
        // TearDown. Otherwise later tests would call into a destroyed m_boxes.
        m_previousBoxes = UICUtil::IUIWinMsgBox::factory();
        UICUtil::IUIWinMsgBox::setFactory(&m_boxes);
        // Writes the changes of the basting parameter into m_sent, the list shared under
        // m_sentLock, so they can be checked in order with the mode lock. It is created on the
        // module's thread and is destroyed there too.
        m_parameterTap =
            makeOn<CParameterPeer>(m_module, std::vector<std::int32_t>{CUICEbyControl::kParamInsertBasting},
                                   std::vector<std::int32_t>{}, m_sentLock, m_sent);
    }
    // Takes things down roughly from user to used: controller, browser, thumbnail service, design,
    // device manager, devices. The base fixture then ends before the design file manager and the
    // stitch pool that SetUp put in place ahead of it.
    void TearDown() override
    {
        endControl();
        // Null when a test never called start().
        if (m_browser != nullptr) {
            runOn(m_ui, [this] { m_browser->terminate(); });
            m_browser = nullptr;
        }
        settle();
        UICUtil::stopThumbnailService();
        UICUtil::IUIWinMsgBox::setFactory(m_previousBoxes);
        destroyOn(m_module, m_parameterTap);
        runOn(m_ui, [this] { m_design->terminate(); });
        // The manager goes before the devices, because it was given plain pointers to the objects
        // that m_devices owns.
        SDDI::IDeviceMGR::destroyInstance();
        m_devices.clear();
        PARI::CCurrentValueTable::getInstance().releaseAll();
        EbyControlFixture::TearDown();
        UEPI::IUepMGR::destroyInstance();
        // The instance pointer is cleared first, so that it never points to a freed pool.
        UEPExp::CStitchCoordPool::setInstance(nullptr);
        m_pool.reset();
    }

    // The fixture owns the device and the manager only points to it. The returned reference stays
    // valid when m_devices grows, since the vector moves the unique pointers and not the devices.
    CDesignDevice& addDevice(const std::string& name, std::vector<SPlannedNode> plan)
    {
        m_devices.push_back(std::make_unique<CDesignDevice>(m_states, name, std::move(plan)));
        m_devices.back()->giveWriters();
        m_manager->add(m_devices.back().get());
        return *m_devices.back();
    }
    // The four devices; "MyDesign" holds `myDesigns` numbered entries and,
    // with `shipped`, one that may not be deleted.
    void addDevices(std::int32_t myDesigns, bool shipped)
    {
        // The order of the four calls fixes the positions in m_devices: 0 user designs, 1
        // "MyDesign", 2 card, 3 test designs. Tests reach the "MyDesign" device as m_devices[1],
        // so a new device belongs at the end.
        addDevice(CUICEbyControl::kUserDesignsDevice,
                  {folder("Motifs", {entry("SQUARE.EXP", {{195, devicetest::longParameter(195, 1)}}),
                                     entry("STAR.EXP", {{195, devicetest::longParameter(195, 2)}}),
                                     entry("BROKEN.DST", {{195, devicetest::longParameter(195, 3)}})}),
                   folder("MyDesign")});
        std::vector<SPlannedNode> mine = numberedEntries(myDesigns);
        if (shipped) {
            // 900 lies above the numbers of the other entries (at most 100 here), so this entry
            // comes first when the list is sorted downwards by number.
            mine.push_back(entry("SHIPPED.EXP", {{195, devicetest::longParameter(195, 900)},
                                                 {78, devicetest::boolParameter(78, true)}}));
        }
        addDevice(CUICEbyControl::kMyDesignDevice, mine);
        addDevice(CUICEbyControl::kCardDevice, {entry("CARD.EXP")});
        addDevice(CUICEbyControl::kTestDesignsDevice, {entry("TEST1.EXP", {{195, devicetest::longParameter(195, 1)}})});
    }
    // The controller started in the design choice, the browser attached to it.
    void start(std::int32_t myDesigns = 2, bool shipped = true)
    {
        // The devices are registered before the controller and the browser exist, so both find a
        // complete set from their first access on.
        addDevices(myDesigns, shipped);
        makeControl();
        runOn(m_ui, [this] {
            m_browser = new UICUtil::CUIStorageDeviceCatalog();
            m_browser->isReady();
            m_browser->activate();
            m_browser->attachThread(m_ui);
            m_browser->initialize(nullptr);
            m_browser->setCatalogCB(m_control.get());
        });
        // Lets the start-up work finish and then throws away what it recorded. The exact line
        // lists in the tests hold only because both records are empty here.
        settle();
        m_states.take();
        takeSent();
    }
    // Runs the work on the UI thread and then lets everything it set off finish. The helpers below
    // read their captured results right after this call, so it must not return before the work is
    // done.
    void onBrowser(const std::function<void(UICUtil::CUIStorageDeviceCatalog&)>& work)
    {
        runOn(m_ui, [&] { work(*m_browser); });
        settle();
    }
    std::string device()
    {
        std::string name;
        onBrowser([&](UICUtil::CUIStorageDeviceCatalog& browser) {
            // A browser without a device gives a null name. "-" stands for it, as a std::string
            // must not be built from null.
            name = browser.getDeviceName() != nullptr ? browser.getDeviceName() : "-";
        });
        return name;
    }
    // Gives the names in the order shown, including entries that are greyed out; enabled() leaves
    // those out.
    Lines listed()
    {
        Lines names;
        onBrowser([&](UICUtil::CUIStorageDeviceCatalog& browser) {
            for (std::int32_t index = 0; index < browser.getNodeCount(); ++index) {
                names.push_back(browser.getNodeAt(index)->getNodeName());
            }
        });
        return names;
    }
    std::int32_t selected()
    {
        // Starts at -2, which is neither an index nor the -1 of an empty selection, so a lookup
        // that never ran cannot pass for one of them.
        std::int32_t index = -2;
        onBrowser([&](UICUtil::CUIStorageDeviceCatalog& browser) { index = browser.getSelectedIndex(); });
        return index;
    }
    // The listed entries a tap reaches.
    Lines enabled()
    {
        Lines names;
        onBrowser([&](UICUtil::CUIStorageDeviceCatalog& browser) {
            for (std::int32_t index = 0; index < browser.getNodeCount(); ++index) {
                if (browser.itemModel(static_cast<float>(index))->isEnabled()) {
                    names.push_back(browser.getNodeAt(index)->getNodeName());
                }
            }
        });
        return names;
    }
    // A tap on the listed node of that name.
    void tap(const std::string& name)
    {
        onBrowser([&](UICUtil::CUIStorageDeviceCatalog& browser) {
            const std::int32_t index = browser.indexOfName(name);
            // The assertion leaves only the lambda, not the test. A missing name is reported as a
            // failure, nothing is tapped, and the test goes on to its next line.
            ASSERT_GE(index, 0) << name;
            browser.setValue(static_cast<float>(index));
        });
    }
    // The device's lines the recorder noted since the last call.
    Lines deviceLines()
    {
        settle();
        Lines found;
        for (const std::string& line : m_states.take()) {
            // Keeps what was done to entries and drops the noise of browsing: observer
            // registrations and the opening of catalogs. An empty result therefore means that no
            // entry was read, named, created, written or deleted.
            if (line.rfind("device ", 0) == 0 && line.find("Observer") == std::string::npos &&
                line != "device openCatalog") {
                found.push_back(line);
            }
        }
        return found;
    }
    // From the design choice to editing over the shipped square.
    void loadSquare()
    {
        onControl([](CTestControl& control) { control.openUserDesignFolder(); });
        tap("Motifs");
        tap("SQUARE.EXP");
        // A fatal assertion returns from this helper only, so the calling test continues even when
        // the load went wrong.
        ASSERT_EQ(mode(), 6);
        // The test's design counts what the design model holds.
        m_design->stitchCount = m_design->CUICEbyCombinedDesign::getStitchCount();
        m_design->designCount = 1;
        ASSERT_GT(m_design->stitchCount, 0);
        m_states.take();
        takeSent();
    }
    // The numbers as the tests show them: 0 design choice, 1 entry of a design number, 2 save
    // screen, 3 saving, 4 deleting opened from the choice, 5 deleting opened from the save screen,
    // 6 editing. The value is read directly on the test's thread, so pending work should be
    // settled first.
    std::int32_t mode() { return m_control->getMode(); }
    // From editing the square, the save screen's save: true when a unique
    // name was asked, false when the storage box was shown instead.
    bool saveNewEntry()
    {
        loadSquare();
        // The same call has two meanings: from editing it opens the save screen, and from the save
        // screen (the second call below) it saves as a new entry.
        onControl([](CTestControl& control) { control.genSaveDesign(); });
        EXPECT_EQ(mode(), 2);
        m_states.take();
        takeSent();
        onControl([](CTestControl& control) { control.genSaveDesign(); });
        // Must come before takeSent(), as deviceLines() settles first and so lets the messages of
        // the save arrive.
        const Lines lines = deviceLines();
        const bool named = !lines.empty() && lines[0].rfind("device makeUniqueName", 0) == 0;
        const Lines sent = takeSent();
        const bool box =
            std::find(sent.begin(), sent.end(), std::string("box 1 ") + CUICEbyControl::kStorageText) != sent.end();
        // Exactly one of the two must happen. A save that does both, or neither, fails here
        // whatever the calling test expects.
        EXPECT_NE(named, box);
        return named;
    }
    std::string numberText() { return m_control->getModelDesignNumber()->text(); }

    std::unique_ptr<UEPExp::CStitchCoordPool> m_pool;
    browsertest::CFakeDeviceMGR* m_manager{nullptr};
    std::vector<std::unique_ptr<CDesignDevice>> m_devices;
    UICUtil::CUIStorageDeviceCatalog* m_browser{nullptr};
    CBoxFactory m_boxes;
    UICUtil::IUIWinMsgBox::IFactory* m_previousBoxes{nullptr};
    std::unique_ptr<CParameterPeer> m_parameterTap;
};

TEST_F(EbyDesignFiles, aTappedDesignOfTheUserDesigns_isLoadedAndEdited_andANewDesignStartsPlain)
{
    start();
    onControl([](CTestControl& control) { control.openUserDesignFolder(); });
    EXPECT_EQ(device(), CUICEbyControl::kUserDesignsDevice);
    EXPECT_EQ(listed(), (Lines{"Motifs", "MyDesign"}));
    tap("Motifs");
    EXPECT_EQ(listed(), (Lines{"SQUARE.EXP", "STAR.EXP", "BROKEN.DST"}));
    m_states.take();
    // A tap on a file loads it, while the tap on "Motifs" above only went into the folder.
    tap("SQUARE.EXP");
    EXPECT_EQ(deviceLines(), Lines{"device openReader SQUARE.EXP"});
    EXPECT_EQ(mode(), 6);
    EXPECT_EQ(m_design->CUICEbyCombinedDesign::getDesignCount(), 1);
    // Loaded under the mode lock; then monochrome, resequencing and basting off.
    EXPECT_EQ(takeSent(), (Lines{"lock 1", "lock 0", "change 135=0", "change 366=0"}));
}

TEST_F(EbyDesignFiles, aLoadThatFails_goesBackToTheChoice_withTheSelectionCleared)
{
    start();
    onControl([](CTestControl& control) { control.openUserDesignFolder(); });
    tap("Motifs");
    // The name does not end in ".EXP", so the request goes to the scripted device and no design
    // bytes come back.
    tap("BROKEN.DST");
    EXPECT_EQ(mode(), 0);
    EXPECT_EQ(selected(), -1);
    EXPECT_EQ(m_design->CUICEbyCombinedDesign::getDesignCount(), 0);
    const Lines sent = takeSent();
    // The settings of a new design are sent only after a successful load, so their last line must
    // be missing.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "change 366=0"), 0);
}

TEST_F(EbyDesignFiles, theCardStaysCurrentWhenChoosing_anyOtherDeviceGivesWayToTheUserDesigns)
{
    start();
    struct SCase {
        const char* before;
        const char* after;
    };
    const SCase cases[] = {
        {CUICEbyControl::kCardDevice, CUICEbyControl::kCardDevice},
        {CUICEbyControl::kMyDesignDevice, CUICEbyControl::kUserDesignsDevice},
        {CUICEbyControl::kTestDesignsDevice, CUICEbyControl::kUserDesignsDevice},
        {CUICEbyControl::kUserDesignsDevice, CUICEbyControl::kUserDesignsDevice},
    };
    for (const SCase& c : cases) {
        // Puts the browser on the starting device first, so no case depends on where the one
        // before it ended.
        onBrowser([&](UICUtil::CUIStorageDeviceCatalog& browser) { browser.acquireDevice(c.before, {}, true); });
        onControl([](CTestControl& control) { control.openUserDesignFolder(); });
        EXPECT_EQ(device(), c.after) << c.before;
    }
}

TEST_F(EbyDesignFiles, testDesigns_openTheirDevice_andShowTheNewDesignChoice)
{
    start();
    // Starts from editing with a design loaded, so the final mode 0 shows that the editing screen
    // was really left.
    loadSquare();
    onControl([](CTestControl& control) { control.genSelectTestDesign(); });
    EXPECT_EQ(device(), CUICEbyControl::kTestDesignsDevice);
    EXPECT_EQ(listed(), Lines{"TEST1.EXP"});
    EXPECT_EQ(mode(), 0);
}

TEST_F(EbyDesignFiles, listSettings_theCardByName_myDesignByNumberDownwards_otherFoldersAsTheyCome)
{
    start(3);
    onBrowser([](UICUtil::CUIStorageDeviceCatalog& browser) {
        browser.acquireDevice(CUICEbyControl::kCardDevice, {}, true);
    });
    // Read in a second call on purpose: onBrowser settles in between, and only then have the
    // settings for the new device been applied.
    onBrowser([](UICUtil::CUIStorageDeviceCatalog& browser) {
        EXPECT_EQ(browser.getSortParameter(), CUICEbyControl::kParamNodeName);
    });
    onBrowser([](UICUtil::CUIStorageDeviceCatalog& browser) {
        browser.acquireDevice(CUICEbyControl::kUserDesignsDevice, {}, true);
    });
    // -1 means no sort parameter: the entries stay in the order the device lists them.
    onBrowser([](UICUtil::CUIStorageDeviceCatalog& browser) { EXPECT_EQ(browser.getSortParameter(), -1); });
    tap("MyDesign");
    onBrowser([](UICUtil::CUIStorageDeviceCatalog& browser) {
        EXPECT_EQ(browser.getSortParameter(), CUICEbyControl::kParamNodeIndex);
    });
    // The "MyDesign" device's root is that folder too: the newest number first.
    onBrowser([](UICUtil::CUIStorageDeviceCatalog& browser) {
        browser.acquireDevice(CUICEbyControl::kMyDesignDevice, {}, true);
    });
    EXPECT_EQ(listed(), (Lines{"SHIPPED.EXP", "D3.EXP", "D2.EXP", "D1.EXP"}));
}

TEST_F(EbyDesignFiles, aTypedNumber_selectsItsDesign_andShowsUnknownOnlyWhenFinal)
{
    start();
    onControl([](CTestControl& control) { control.openUserDesignFolder(); });
    tap("Motifs");
    onControl([](CTestControl& control) { control.genSelectDesignByNumber(); });
    EXPECT_EQ(mode(), 1);
    m_states.take();
    UICUtil::CUIModelText* const text = m_control->getModelDesignNumber();
    // Number 2 belongs to STAR.EXP, the second entry of "Motifs", hence index 1. While typing, the
    // entry is only selected and not loaded.
    onControl([&](CTestControl&) { text->addText("2"); });
    EXPECT_EQ(selected(), 1);
    EXPECT_EQ(numberText(), "2");
    // A number without a design: no selection, the text stays until the entry ends.
    onControl([&](CTestControl&) { text->addText("7"); });
    EXPECT_EQ(selected(), -1);
    EXPECT_EQ(numberText(), "27");
    // Ending the entry makes the number final, and only now is 27 replaced by the "not found"
    // text.
    onControl([&](CTestControl&) { text->finishEntry(); });
    EXPECT_EQ(numberText(), CUICEbyControl::kNumberNotFound);
    // Covers the whole entry so far: neither the matching 2 nor the unknown 27 opened a file.
    EXPECT_EQ(deviceLines(), Lines{});
    EXPECT_EQ(mode(), 1);
    // The next digit starts a new number; a final one that is found is loaded.
    onControl([&](CTestControl&) {
        text->addText("1");
        EXPECT_EQ(text->text(), "1");
        text->finishEntry();
    });
    EXPECT_EQ(numberText(), "");
    EXPECT_EQ(deviceLines(), Lines{"device openReader SQUARE.EXP"});
    EXPECT_EQ(mode(), 6);
}

TEST_F(EbyDesignFiles, deletingFromTheChoice_listsOnlyWhatMayGo_asksWithTheThumbnail_andDeletesOnlyOn0)
{
    start();
    onBrowser([](UICUtil::CUIStorageDeviceCatalog& browser) {
        browser.acquireDevice(CUICEbyControl::kMyDesignDevice, {}, true);
    });
    EXPECT_EQ(listed(), (Lines{"SHIPPED.EXP", "D2.EXP", "D1.EXP"}));
    onControl([](CTestControl& control) { control.genDeleteDesign(); });
    EXPECT_EQ(mode(), 4);
    EXPECT_EQ(enabled(), (Lines{"D2.EXP", "D1.EXP"}));
    m_states.take();
    takeSent();

    // Any answer other than 0 is meant to keep the entry; 1 is tried here.
    m_boxes.answer = 1;
    tap("D2.EXP");
    EXPECT_EQ(deviceLines(), Lines{});
    // The box is number 7 and carries the name of the tapped entry.
    EXPECT_EQ(m_boxes.shown, Lines{"7 D2.EXP"});
    // The selection is cleared after a refusal, so the same entry can be tapped again, as happens
    // below.
    EXPECT_EQ(selected(), -1);
    // The lock is taken and released once around the question, even though nothing was deleted.
    EXPECT_EQ(takeSent(), (Lines{"lock 1", "lock 0"}));

    m_boxes.answer = 0;
    tap("D2.EXP");
    EXPECT_EQ(deviceLines(), Lines{"device deleteEntry D2.EXP"});
    EXPECT_EQ(selected(), -1);
    EXPECT_EQ(enabled(), Lines{"D1.EXP"});
    // Several in a row: the chart stays.
    EXPECT_EQ(mode(), 4);

    onControl([](CTestControl& control) { control.genEscape(); });
    EXPECT_EQ(mode(), 0);
    // Leaving the delete screen lifts the filter: the read-only entry can be tapped again, and D2
    // is gone for good.
    EXPECT_EQ(enabled(), (Lines{"SHIPPED.EXP", "D1.EXP"}));
}

TEST_F(EbyDesignFiles, savingANewDesign_opensMyDesign_createsAUniqueEntry_andWritesTheDesign)
{
    start();
    loadSquare();
    onControl([](CTestControl& control) { control.genSaveDesign(); });
    EXPECT_EQ(mode(), 2);
    EXPECT_EQ(device(), CUICEbyControl::kMyDesignDevice);
    // Only what may be overwritten is offered.
    EXPECT_EQ(enabled(), (Lines{"D2.EXP", "D1.EXP"}));
    m_states.take();
    onControl([](CTestControl& control) { control.genSaveDesign(); });
    const Lines lines = deviceLines();
    // The order is fixed, as each step needs the one before: a free name, an entry under that
    // name, a writer for the entry, then the bytes. "7" is the unique name the scripted device
    // hands out.
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_EQ(lines[0], "device makeUniqueName MyDesign");
    EXPECT_EQ(lines[1], "device createEntry 7");
    EXPECT_EQ(lines[2], "device openWriter 7");
    // rfind with position 0 tests for a prefix; what follows the name in the line is left open.
    EXPECT_EQ(lines[3].rfind("device write 7 ", 0), 0U) << lines[3];
    EXPECT_FALSE(m_devices[1]->writtenBytes("7").empty());
    EXPECT_EQ(mode(), 6);
    EXPECT_EQ(takeSent(), (Lines{"lock 1", "lock 0"}));
    // Back in editing, every entry may be chosen again.
    EXPECT_EQ(enabled().size(), 4U);
}

// The upper edge of the entry rule: with 99 listed, one more is still accepted. No read-only entry
// is added, so the list holds exactly the number given to start().
TEST_F(EbyDesignFiles, myDesign_listing99Entries_takesThe100th)
{
    start(99, false);
    EXPECT_TRUE(saveNewEntry());
    EXPECT_EQ(mode(), 6);
}

// One step past the edge: with 100 listed, the save is refused before a name is asked for.
TEST_F(EbyDesignFiles, myDesign_listing100Entries_showsTheStorageBox_andStaysInTheSaveScreen)
{
    start(100, false);
    EXPECT_FALSE(saveNewEntry());
    EXPECT_EQ(mode(), 2);
}

TEST_F(EbyDesignFiles, aDesignTooLargeForTheFreeSpace_showsTheStorageBox_andStaysInTheSaveScreen)
{
    start();
    loadSquare();
    const std::int32_t stitches = m_design->getStitchCount();
    // Room for exactly the design's bytes is not enough.
    m_devices[1]->freeUserSpace = 2.0 * stitches;
    onControl([](CTestControl& control) { control.genSaveDesign(); });
    m_states.take();
    takeSent();
    onControl([](CTestControl& control) { control.genSaveDesign(); });
    EXPECT_EQ(deviceLines(), Lines{});
    // This box is sent as a message and so shows up here, unlike the confirmations, which go
    // through m_boxes. The lock is free again afterwards.
    EXPECT_EQ(takeSent(), (Lines{std::string("box 1 ") + CUICEbyControl::kStorageText, "lock 1", "lock 0"}));
    EXPECT_EQ(mode(), 2);
}

TEST_F(EbyDesignFiles, overwriting_countsTheEntrysOwnSize_asksBox12_andOverwritesOnlyOn0)
{
    start();
    loadSquare();
    const std::int32_t stitches = m_design->getStitchCount();
    // One free byte is too little for a new entry, so only the size of the overwritten entry can
    // make room.
    m_devices[1]->freeUserSpace = 1.0;
    onControl([](CTestControl& control) { control.genSaveDesign(); });
    onBrowser([&](UICUtil::CUIStorageDeviceCatalog& browser) {
        // D1 is large enough to make room, D2 is not.
        const_cast<PCC::CCatalogNode*>(browser.getNodeAt(browser.indexOfName("D1.EXP")).get())->setSize(2 * stitches);
        const_cast<PCC::CCatalogNode*>(browser.getNodeAt(browser.indexOfName("D2.EXP")).get())->setSize(1);
    });
    m_states.take();
    takeSent();

    tap("D2.EXP");
    // The space check comes before the question, so nobody is asked about an overwrite that cannot
    // work.
    EXPECT_EQ(m_boxes.shown, Lines{});
    EXPECT_EQ(takeSent(), (Lines{std::string("box 1 ") + CUICEbyControl::kStorageText, "lock 1", "lock 0"}));
    EXPECT_EQ(mode(), 2);
    EXPECT_EQ(selected(), -1);

    m_boxes.answer = 1;
    tap("D1.EXP");
    EXPECT_EQ(m_boxes.shown, Lines{"12 D1.EXP"});
    EXPECT_EQ(deviceLines(), Lines{});
    EXPECT_EQ(mode(), 2);
    // A refused question leaves two lock pairs where the lack of space left one. What matters for
    // the user is that the last line is a release.
    EXPECT_EQ(takeSent(), (Lines{"lock 1", "lock 0", "lock 1", "lock 0"}));

    m_boxes.answer = 0;
    tap("D1.EXP");
    const Lines lines = deviceLines();
    ASSERT_GE(lines.size(), 2U);
    // The bytes go to the tapped entry under its own name; no new name such as "7" appears.
    EXPECT_EQ(lines.back().rfind("device write D1.EXP ", 0), 0U) << lines.back();
    EXPECT_EQ(mode(), 6);
}

TEST_F(EbyDesignFiles, theCardStaysCurrentWhenSaving_andDeletingFromTheSaveScreenReturnsToIt)
{
    start();
    loadSquare();
    onBrowser([](UICUtil::CUIStorageDeviceCatalog& browser) {
        browser.acquireDevice(CUICEbyControl::kCardDevice, {}, true);
    });
    onControl([](CTestControl& control) { control.genSaveDesign(); });
    EXPECT_EQ(device(), CUICEbyControl::kCardDevice);
    EXPECT_EQ(mode(), 2);
    // The same call as from the design choice, but it leads to mode 5 and not 4. That difference
    // is what lets Escape go back to the save screen.
    onControl([](CTestControl& control) { control.genDeleteDesign(); });
    EXPECT_EQ(mode(), 5);
    EXPECT_EQ(selected(), -1);
    onControl([](CTestControl& control) { control.genEscape(); });
    EXPECT_EQ(mode(), 2);
    onControl([](CTestControl& control) { control.genEscape(); });
    EXPECT_EQ(mode(), 6);
}

TEST_F(EbyDesignFiles, withoutACatalog_theSaveEndsAtOnce_andChoosingDoesNothing)
{
    start();
    loadSquare();
    // From here on the controller has no catalog to work with, though the browser itself still
    // exists.
    onBrowser([](UICUtil::CUIStorageDeviceCatalog& browser) { browser.setCatalogCB(nullptr); });
    m_control->saveWithoutCatalog = false;
    m_states.take();
    // All three calls run in one piece, so a wrong reaction of any of them shows in the checks
    // below: mode still editing, number field empty, no device touched.
    onControl([](CTestControl& control) {
        control.genSaveDesign();
        control.openUserDesignFolder();
        control.selectDesignByNumber(1, true);
    });
    EXPECT_EQ(mode(), 6);
    EXPECT_EQ(numberText(), "");
    EXPECT_EQ(deviceLines(), Lines{});
}

// The save's sequence when no writer ever comes: saving (mode 3) holds the
// mode lock for 80000 ms, then writes its Error line and returns to the save
// screen with the lock released.
TEST_F(EbyDesignFiles, aWriterThatNeverComes_endsTheSaveAfter80000ms_backInTheSaveScreen_unlocked)
{
    start();
    loadSquare();
    // The save stops at its first request, the unique name, so no entry is created and no writer
    // is opened.
    m_devices[1]->muteNames = true;
    onControl([](CTestControl& control) { control.genSaveDesign(); });
    m_states.take();
    takeSent();
    // Empties the trace, so that the count of 1 at the end belongs to this save alone.
    m_trace.clearLines();
    onControl([](CTestControl& control) { control.genSaveDesign(); });
    settle();
    const Lines entering = m_states.take();
    EXPECT_NE(std::find(entering.begin(), entering.end(), "Transition saveDesign->saving"), entering.end());
    EXPECT_NE(std::find(entering.begin(), entering.end(), "Enter saving"), entering.end());
    EXPECT_EQ(mode(), 3);
    // A single "lock 1" without its release: the lock is still held while the save is waiting.
    EXPECT_EQ(takeSent(), Lines{"lock 1"});
    // Escape does not end a save.
    onControl([](CTestControl& control) { control.genEscape(); });
    EXPECT_EQ(mode(), 3);
    // Stops 10 ms short of the limit and then goes exactly to it: 79990 + 10 = 80000. The pair
    // pins the time-out from both sides, and it also shows that the Escape above did not restart
    // or shorten it.
    advance(79990);
    settle();
    EXPECT_EQ(mode(), 3);
    m_states.take();
    advance(10);
    settle();
    EXPECT_EQ(m_states.take(),
              (Lines{"Timeout saving@80000", "Transition saving->saveDesign", "Exit saving", "Enter saveDesign"}));
    EXPECT_EQ(mode(), 2);
    EXPECT_EQ(takeSent(), Lines{"lock 0"});
    EXPECT_EQ(m_trace.countLines(TCSI::Channel::UICEby, TCSI::kError, "Saving an Ebmroidery-Design timed out!"), 1U);
}

}  // namespace
}  // namespace ebyctltest
