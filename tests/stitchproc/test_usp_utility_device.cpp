// Utility stitches loaded from a storage device: device, catalog entry keyed by the utility number, reader; and a
// device that never answers.
#include "CMemoryNodeFactory.h"

#include "USP/CDeviceUtilityStitchSource.h"
#include "USP/CElementTreePacker.h"
#include "USP/CUniversalSewingProcessor.h"
#include "USP/CUsp2003Manager.h"
#include "USPModel/AElement.h"
#include "USPModel/CAction.h"
#include "USPModel/CCombination.h"
#include "USPModel/CElementFactory.h"
#include "USPModel/CPattern.h"
#include "USPModel/CSegment.h"
#include "USPModel/ElementParamIds.h"

#include "SDD/CDeviceMGR.h"
#include "SDDI/CDeviceCatalogReader.h"
#include "SDDI/IDeviceMGR.h"
#include "SDDI/ILogicDeviceClientCB.h"
#include "SDDI/ILogicDeviceProvider.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "oxf/OMClock.h"
#include "oxf/OXF.h"
#include "support/CConsoleTraceTest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>
#include <string>
#include <vector>

namespace {

using USP::CElementRef;

// Reads a copy of its tree into the packer it is given.
class CTreeReader : public SDDI::CDeviceCatalogReader {
public:
    explicit CTreeReader(CElementRef tree) : myTree(std::move(tree)) {}

    using SDDI::CDeviceCatalogReader::read;
    // The source passes its packer in as a general serialization object, so the cast recovers the
    // type that can take a whole element tree. A false return covers both a foreign object and a
    // reader built without a tree, which is how entry "b" fails.
    bool read(SERI::IComplexType& object) override
    {
        auto* packer = dynamic_cast<USP::CElementTreePacker*>(&object);
        if (packer == nullptr || !myTree) {
            return false;
        }
        const CElementRef copy = myTree->makeDeepCopy();
        // The static cast holds because mount() makes the root with createCombination(); a stitch
        // with another kind of root must not be given to this reader. The packer gets a fresh copy
        // on each read, so the provider's own tree is never handed out.
        packer->setElementTree(static_cast<USP::CCombination*>(copy.get()));
        return true;
    }

private:
    CElementRef myTree;
};

// Entries "a" (type 31) and "b" (type 38, unreadable); when silent, no request is ever answered.
class CUtilityProvider : public SDDI::ILogicDeviceProvider {
public:
    CUtilityProvider(CElementRef stitch, bool silent) : myStitch(std::move(stitch)), mySilent(silent)
    {
        // Entry "a" lies one folder down and "b" directly under the root, so finding number 31
        // takes a search through subfolders. The numbers the tests ask for are the values stored
        // under parameter 59; 44 is stored nowhere.
        myRoot = devicetest::makeTree(
            "Utility", {devicetest::folder("Sub", {devicetest::entry("a", {{59, devicetest::longParameter(59, 31)}})}),
                        devicetest::entry("b", {{59, devicetest::longParameter(59, 38)}})});
    }

    // This and the other changing requests reply with an error inside the call itself, so a client
    // that used one would not be left waiting.
    void changeCatalogEntry(const PCC::CCatalogEntryRef&, const SDDI::CCountedParamSetRef&, bool,
                            SDDI::ILogicDeviceClientCB* cb) override
    {
        cb->logicDeviceError();
    }
    void changeCatalogFolder(const PCC::CCatalogFolderRef&, const SDDI::CCountedParamSetRef&,
                             SDDI::ILogicDeviceClientCB* cb) override
    {
        cb->logicDeviceError();
    }
    void createEntry(const char*, const SDDI::CCountedParamSetRef&, const PCC::CCatalogFolderRef&,
                     SDDI::ILogicDeviceClientCB* cb) override
    {
        cb->logicDeviceError();
    }
    void createFolder(const char*, const PCC::CCatalogFolderRef&, SDDI::ILogicDeviceClientCB* cb) override
    {
        cb->logicDeviceError();
    }
    void deleteEntry(const char*, const PCC::CCatalogFolderRef&, SDDI::ILogicDeviceClientCB* cb) override
    {
        cb->logicDeviceError();
    }
    void deleteFolder(const char*, const PCC::CCatalogFolderRef&, SDDI::ILogicDeviceClientCB* cb) override
    {
        cb->logicDeviceError();
    }
    double getFreeSpace() override { return 0.0; }
    double getFreeUserSpace() override { return 0.0; }
    const std::string& getName() const override { return myName; }
    double getTotalSpace() override { return 0.0; }
    void makeUniqueName(const PCC::CCatalogNodeRef&, SDDI::ILogicDeviceClientCB* cb) override
    {
        cb->logicDeviceError();
    }
    // The request is counted before the silent check, so unanswered ones count too. A normal
    // answer comes back synchronously, before this call returns.
    void openCatalog(SDDI::ILogicDeviceClientCB* cb) override
    {
        ++catalogs;
        if (!mySilent) {
            cb->logicDeviceReceiveFolder(myRoot);
        } else {
            // Only the latest callback is kept, as a plain pointer that does not own the client.
            unanswered = cb;
        }
    }
    void openCatalogPF(PARI::IParameterSet*, SDDI::ILogicDeviceClientCB* cb) override { openCatalog(cb); }
    void openReader(const PCC::CCatalogEntryRef& entry, SDDI::ILogicDeviceClientCB* cb) override
    {
        // Counted for unreadable entries as well: loading 44, 31 and 38 gives 2, since 44 has no
        // entry to open.
        ++readers;
        if (entry->getNodeName() == "a") {
            cb->logicDeviceReceiveReader(SDDI::CDeviceCatalogReaderRef(new CTreeReader(myStitch)));
        } else {
            // Opening succeeds even here; the failure shows up later, when read() finds no tree.
            cb->logicDeviceReceiveReader(SDDI::CDeviceCatalogReaderRef(new CTreeReader(CElementRef())));
        }
    }
    void openWriter(const PCC::CCatalogEntryRef&, SDDI::ILogicDeviceClientCB* cb) override { cb->logicDeviceError(); }
    // True for a silent device too, so a load gets as far as the catalog request and waits there.
    bool isAvailable() override { return true; }

    // Answers the request it kept, as a device that answers late.
    void answerLate() { unanswered.exchange(nullptr)->logicDeviceReceiveFolder(myRoot); }

    // The tests read both counters only after a load has returned.
    std::int32_t readers{0};
    std::int32_t catalogs{0};
    // Kept on the devices' thread, answered on the test's.
    std::atomic<SDDI::ILogicDeviceClientCB*> unanswered{nullptr};

private:
    std::string myName{"Utility"};
    CElementRef myStitch;
    bool mySilent{false};
    PCC::CCatalogFolderRef myRoot;
};

class UspUtilityStitchDevice : public testsupport::CConsoleTraceTest {
protected:
    void SetUp() override
    {
        CConsoleTraceTest::SetUp();
        // The manual clock is chosen before the framework starts, so that time moves only when a
        // test advances it and a ten-second deadline passes quickly.
        OMClock::useManual();
        ASSERT_TRUE(OXF::initialize(10, 100, true));
        OXF::start(true);
        SDDI::IDeviceMGR::setInstance(new SDD::CDeviceMGR());
    }
    void TearDown() override
    {
        // Null when the test never reached mount(), for example after a failed assertion in
        // SetUp().
        if (provider != nullptr) {
            SDDI::IDeviceMGR::getInstance()->unregisterDevice(provider);
            // Lets the events of the unregistration run out while the manager still exists; it is
            // destroyed next, and the framework ends after it.
            EXPECT_TRUE(OMClock::runUntilIdle());
        }
        SDDI::IDeviceMGR::destroyInstance();
        OXF::end();
        OMClock::useReal();
        takeTrace();
        CConsoleTraceTest::TearDown();
    }

    // Each test calls this before its first load. The stitch is a combination holding one pattern,
    // with one segment of three actions, which the first test counts again in the loaded copy.
    void mount(bool silent)
    {
        USP::CElementFactory& factory = *processor.getRoot().getElementFactory();
        CElementRef root(factory.createCombination());
        CElementRef pattern(factory.createPattern());
        CElementRef segment(factory.createSegment());
        for (int i = 0; i < 3; ++i) {
            segment->addChild(CElementRef(factory.createAction()));
        }
        pattern->addChild(segment);
        root->addChild(pattern);
        provider = new CUtilityProvider(root, silent);
        // This reference is taken before registration and outlives unregistration, so the tests
        // can still use the plain pointer for counters and late answers.
        held = PARI::CCountedRef<CUtilityProvider>(provider);
        SDDI::IDeviceMGR::getInstance()->registerDevice(provider);
        // Registration has to be worked off before a load looks the device up by name.
        EXPECT_TRUE(OMClock::runUntilIdle());
    }

    // The load on a thread of its own, the clock advanced until it ends.
    CElementRef loadWaiting(USP::CDeviceUtilityStitchSource& source, std::int32_t number, std::uint32_t& advanced)
    {
        // The load blocks its thread until it is answered or times out, so this thread must stay
        // free to advance the clock. The lambda captures by reference, which holds because get()
        // below waits for it to end.
        auto waiting = std::async(std::launch::async, [&] { return source.loadUtilityStitch("Utility", number); });
        advanced = 0;
        // Each round gives the load up to 5 ms of real time, then moves the clock by 500. A
        // ten-second deadline thus needs at least 20 rounds; stepping stops at 60000, after 120.
        while (waiting.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready && advanced < 60000) {
            OMClock::advance(500);
            advanced += 500;
        }
        return waiting.get();
    }

    USP::CElementTreePacker& packer() { return *processor.getRoot().getElementTreePacker(); }

    // Declared before the provider reference and so destroyed after it: the stitch elements came
    // from this processor's factory.
    USP::CUniversalSewingProcessor processor;
    CUtilityProvider* provider{nullptr};
    PARI::CCountedRef<CUtilityProvider> held;
};

TEST_F(UspUtilityStitchDevice, theEntryOfTheNumberIsReadIntoACopyOfItsOwn)
{
    mount(false);
    USP::CDeviceUtilityStitchSource source(packer());
    std::uint32_t advanced = 0;
    const CElementRef stitch = loadWaiting(source, 31, advanced);
    ASSERT_TRUE(stitch);
    EXPECT_EQ(stitch->getChild(0)->getChild(0)->getChildCount(), 3);
    EXPECT_NE(stitch.get(), packer().getElementTree()) << "the packer's next read must not change it";
    EXPECT_FALSE(source.hasTimedOut());

    // No entry of the number: empty, without a reader.
    EXPECT_FALSE(loadWaiting(source, 44, advanced));
    // Still 1 from the load of 31, so the missing number was settled from the catalog alone.
    EXPECT_EQ(provider->readers, 1);
    // An entry that cannot be read: empty, with the text of a missing stitch.
    takeTrace();
    EXPECT_FALSE(loadWaiting(source, 38, advanced));
    EXPECT_NE(takeTrace().find("Securing Stitch not found - basic securing will be used instead"), std::string::npos);
    // An unknown device: empty.
    EXPECT_FALSE(source.loadUtilityStitch("NoSuchDevice", 31));
    // The unknown device was tried on the test's own thread with nobody advancing the clock, so
    // that load had to return without a timed wait.
    EXPECT_FALSE(source.hasTimedOut());
}

TEST_F(UspUtilityStitchDevice, oneLoadOpensTheDeviceAndCatalogOnceForAllNumbers)
{
    mount(false);
    USP::CDeviceUtilityStitchSource source(packer());
    auto waiting = std::async(std::launch::async, [&] { return source.loadUtilityStitches("Utility", {44, 31, 38}); });
    while (waiting.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) {
        // Small steps keep the deadline far off: 10 s would take 1000 rounds here, against 20 in
        // loadWaiting().
        OMClock::advance(10);
    }
    const std::vector<CElementRef> stitches = waiting.get();
    // Results keep the order of the request, with an empty reference in place of each number that
    // failed.
    ASSERT_EQ(stitches.size(), 3U);
    EXPECT_FALSE(stitches[0]) << "no entry of 44";
    EXPECT_TRUE(stitches[1]);
    EXPECT_FALSE(stitches[2]) << "38 cannot be read";
    EXPECT_EQ(provider->catalogs, 1);
    EXPECT_EQ(provider->readers, 2);
}

TEST_F(UspUtilityStitchDevice, aDeviceThatNeverAnswersEndsTheLoadAfterTenSeconds)
{
    mount(true);
    USP::CDeviceUtilityStitchSource source(packer());
    std::uint32_t advanced = 0;
    takeTrace();
    EXPECT_FALSE(loadWaiting(source, 31, advanced));
    EXPECT_GE(advanced, 10000U);
    // The upper bound leaves room for overshoot, as the clock may be stepped several times before
    // the loading thread wakes and ends.
    EXPECT_LT(advanced, 30000U);
    EXPECT_TRUE(source.hasTimedOut());
    EXPECT_NE(takeTrace().find("no answer to openCatalog of Utility within 10 s"), std::string::npos);
    // The request stays unanswered; the device manager's end lets it go (the
    // fixture's tear-down, under the leak checker).
}

TEST_F(UspUtilityStitchDevice, anAnswerAfterTheDeadlineIsHarmless)
{
    mount(true);
    USP::CDeviceUtilityStitchSource source(packer());
    std::uint32_t advanced = 0;
    EXPECT_FALSE(loadWaiting(source, 31, advanced));
    // answerLate() calls through this pointer without a check, so the test must stop here if no
    // request was kept.
    ASSERT_NE(provider->unanswered, nullptr);
    provider->answerLate();
    // The late folder does not turn the timed-out load into a successful one.
    EXPECT_TRUE(source.hasTimedOut());
    takeTrace();
}

}  // namespace
