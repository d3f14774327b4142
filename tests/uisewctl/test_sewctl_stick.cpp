// The sewing window's storage stick over the controller's window-only catalog opened on a scripted "SEW_PC_CARD":
// its modes and the placeholder of a new file, saves written in pairs of one base name (new, overwritten after the
// question), loads of sewing files (the ending without case) and stitch files, deletes after the question, the
// free-space refusals and the follow-up action run once, as the lines of the devices, boxes and messages.
#include "SewControlFixture.h"

#include "SDDI/CatalogServices.h"
#include "UICSew/CUICSewApp.h"
#include "UICSew/CUICSewUSBStickDevice.h"
#include "UICSew/CUICSewUSBStickDeviceExpLoader.h"
#include "UICSew/CUIStitchEditor.h"

#include "MACI/CMsgMACLockSystemMode.h"
#include "PCC/CCatalogEntry.h"
#include "SDDI/IRawContent.h"
#include "SWCI/CMsgSWCLoadNewCombination.h"
#include "SWCI/CMsgSWCSaveCombination.h"
#include "UEPExp/CStitchCoordPool.h"
#include "UEPExp/CUepExpMGR.h"
#include "UEPI/IUepMGR.h"
#include "UICI/CMsgUICMessageBoxShow.h"
#include "UICUtil/CUIStorageDeviceCatalog.h"
#include "UICUtil/IUIWinMsgBox.h"
#include "UIF/CUIFValueModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sewctltest {
namespace {

using Stick = UICSew::CUICSewUSBStickDevice;
using Lines = std::vector<std::string>;

// The device is registered and later opened under this one name, so both places must use the
// constant.
constexpr const char* kStickName = "SEW_PC_CARD";
// Has the form in which CSewingSide notes a box message: the word box, the box type, then the
// text.
constexpr const char* kNoSpace = "box 1 Not enough free Storage-Space! Design cannot be saved!";

// Gives the stitch pool a fixed budget with nothing used, so that its limits do not depend on the
// machine the tests run on.
void plentyOfMemory(std::size_t& budget, std::size_t& used)
{
    budget = 1'000'000'000;
    used = 0;
}

// The stick: answers the unique-name request with a name of the test's choice.
class CStickDevice : public browsertest::CScriptedDevice {
public:
    CStickDevice(CStateRecorder& states, std::vector<devicetest::SPlannedNode> plan)
        : CScriptedDevice(states, kStickName, std::move(plan)), m_states(states)
    {
        // Readers and writers are both enabled, since the tests load from the stick as well as
        // save to it.
        giveReaders();
        giveWriters();
    }
    // Answers from inside the request, so the callback runs before makeUniqueName() returns; the
    // caller must be ready for the name by then.
    void makeUniqueName(const PCC::CCatalogNodeRef& /*node*/, SDDI::ILogicDeviceClientCB* cb) override
    {
        m_states.note("device makeUniqueName");
        cb->logicDeviceReceiveEntryName(uniqueName);
    }
    // The pair takes its base name from this: "N1.usd" leads to N1.exp and N1.usd.
    std::string uniqueName{"N1.usd"};

private:
    CStateRecorder& m_states;
};

// The sewing controller's and the screen's side: what the stick sends.
class CSewingSide : public SWCI::CMsgSWCLoadNewCombination::CMsgSWCLoadNewCombinationReceiver,
                    public SWCI::CMsgSWCSaveCombination::CMsgSWCSaveCombinationReceiver,
                    public UICI::CMsgUICMessageBoxShow::CMsgUICMessageBoxShowReceiver,
                    public MACI::CMsgMACLockSystemMode::CMsgMACLockSystemModeReceiver {
public:
    explicit CSewingSide(CStateRecorder& states) : m_states(states) {}
    void onMsgSWCLoadNewCombination(const SWCI::CMsgSWCLoadNewCombination& /*message*/) override
    {
        m_states.note("swc load");
    }
    void onMsgSWCSaveCombination(const SWCI::CMsgSWCSaveCombination& /*message*/) override
    {
        m_states.note("swc save");
    }
    void onMsgUICMessageBoxShow(const UICI::CMsgUICMessageBoxShow& message) override
    {
        // Boxes are asked for by message and noted as "box type text"; the modal ones go through
        // CQuestions and are noted as "question".
        m_states.note("box " + std::to_string(message.getBoxType()) + " " + message.getText());
    }
    void onMsgMACLockSystemMode(const MACI::CMsgMACLockSystemMode& message) override
    {
        m_states.note(message.getLock() ? "lock" : "unlock");
    }

private:
    CStateRecorder& m_states;
};

// The modal questions: noted, answered as told.
class CQuestions : public UICUtil::IUIWinMsgBox::IFactory {
public:
    CQuestions(CStateRecorder& states, std::int32_t answer) : m_states(states), m_answer(answer) {}
    // Opens no window and returns at once. In these tests 0 lets the overwrite or delete go ahead
    // and 1 turns it down.
    std::int32_t showMessageBox(std::int32_t boxType, const char* text, const PARI::CParameterRef& /*value*/,
                                UICUtil::IUIWinMsgBox** /*boxOut*/, const char* /*allowed*/) override
    {
        // Noted before the answer is returned, so the question stands ahead of whatever the answer
        // sets off.
        m_states.note("question " + std::to_string(boxType) + " " + text);
        return m_answer;
    }

private:
    CStateRecorder& m_states;
    std::int32_t m_answer;
};

// The follow-up the screens give with code 4.
class CNoteAction : public UIF::IUIFActionCB {
public:
    explicit CNoteAction(CStateRecorder& states) : m_states(states) {}
    void execute(UIF::CUIFWidget* /*widget*/) override { m_states.note("done"); }

private:
    CStateRecorder& m_states;
};

// A reader of a file's bytes.
class CBytesReader : public SDDI::CDeviceCatalogReader {
public:
    explicit CBytesReader(std::string bytes) : m_bytes(std::move(bytes)) {}
    using SDDI::CDeviceCatalogReader::read;
    // Works for objects that take raw content and hands them the stored bytes; for another object
    // it returns false and leaves it unchanged. The using line keeps the base's other read()
    // overloads visible, which this override would hide.
    bool read(SERI::IComplexType& object) override
    {
        auto* const raw = dynamic_cast<SDDI::IRawContent*>(&object);
        if (raw != nullptr) {
            raw->rawBytes() = m_bytes;
        }
        return raw != nullptr;
    }

private:
    std::string m_bytes;
};

// Runs the stick against a controller and a scripted device. A test calls start(), acts through
// run(), choose() or the catalog, and compares the lines that flow() returns; stop() allows a
// second start() in the same test.
class SewStick : public SewControlFixture {
protected:
    void SetUp() override
    {
        // The pool gets its memory query before it is installed, and both it and the stitch
        // manager are in place before the controller's fixture starts.
        m_pool = std::make_unique<UEPExp::CStitchCoordPool>(UEPExp::CStitchCoordPool::kLimit);
        m_pool->setMemoryQuery(&plentyOfMemory);
        UEPExp::CStitchCoordPool::setInstance(m_pool.get());
        UEPI::IUepMGR::setInstance(new UEPExp::CUepExpMGR);
        SewControlFixture::SetUp();
        m_states.setLabeller([](const OMReactive& /*reactive*/) { return std::string(); });
    }
    void TearDown() override
    {
        // Runs SetUp backwards. The pool's global pointer is cleared before the pool is freed, so
        // it does not point at a dead object.
        stop();
        SewControlFixture::TearDown();
        UEPI::IUepMGR::destroyInstance();
        UEPExp::CStitchCoordPool::setInstance(nullptr);
        m_pool.reset();
    }
    // Everything `start` made, gone again.
    void stop()
    {
        // The stick is null when start() was not called or stop() already ran, so TearDown may
        // call stop() again after a test that did so itself.
        if (m_stick != nullptr) {
            runOn(m_ui, [this] {
                // The stick was given the editor and the editor was given the app, so they go in
                // that order, on "UI".
                m_stick.reset();
                m_editor->release();
                m_editor = nullptr;
                m_app.reset();
            });
        }
        UICUtil::IUIWinMsgBox::deleteFactory();
        destroyOn(m_ui, m_side);
        endControl();
        m_control.reset();
        // Taken out of the manager before it is freed, and after the controller whose catalog had
        // it open.
        if (m_device != nullptr) {
            m_manager->remove(m_device.get());
            m_device.reset();
        }
        // The closing lines and the lock counts are dropped, so a following start() begins from
        // nothing.
        m_states.take();
        m_locks = 0;
        m_unlocks = 0;
    }

    // The stick holding `plan` and reporting `free` user space, the
    // controller, the stick device over its window-only catalog opened on
    // the stick, and an editor of the device's own.
    void start(std::vector<devicetest::SPlannedNode> plan, double free = 500.0)
    {
        m_device = std::make_unique<CStickDevice>(m_states, std::move(plan));
        m_device->freeUserSpace = free;
        // The device must be known to the manager before the controller's catalog opens it by name
        // below.
        m_manager->add(m_device.get());
        makeControl();
        m_side = makeOn<CSewingSide>(m_ui, m_states);
        onControl(
            [](CRecordingSewControl& control) { control.getWindowCatalog()->acquireDevice(kStickName, {}, false); });
        settle();
        onControl([this](CRecordingSewControl& control) {
            m_app = std::make_unique<UICSew::CUICSewApp>();
            m_editor = new UICSew::CUIStitchEditor(m_app.get(), nullptr, nullptr);
            // The fixture holds its own reference to the editor, given back in stop().
            m_editor->retain();
            m_stick = std::make_unique<Stick>(control.getWindowCatalog(), control.getCombinationView(), m_editor);
        });
        settle();
        // Throws away the lines of opening the device, so the first flow() of a test shows what
        // the test did.
        m_states.take();
    }
    void answer(std::int32_t answer)
    {
        // The earlier factory is removed before the new one is set, so a test can change the
        // answer as it goes.
        UICUtil::IUIWinMsgBox::deleteFactory();
        UICUtil::IUIWinMsgBox::setFactory(new CQuestions(m_states, answer));
    }
    UICUtil::CUIStorageDeviceCatalog* catalog() { return m_control->getWindowCatalog(); }
    // Runs `code` as the screens do, through a new action.
    void run(std::int32_t code, bool withFollowUp = false)
    {
        onControl([&](CRecordingSewControl&) {
            // Without a follow-up the action gets null, which is how most codes are run.
            Stick::CAction* const made =
                Stick::createAction(m_stick.get(), code, withFollowUp ? new CNoteAction(m_states) : nullptr);
            made->retain();
            made->execute(nullptr);
            made->release();
        });
        settle();
    }
    // The listed node of `name`, visited as the catalog does when it is chosen.
    void choose(const std::string& name)
    {
        onControl([&](CRecordingSewControl&) {
            const std::int32_t index = catalog()->indexOfName(name);
            // The assertion leaves just the lambda: a missing name fails the test, but choose()
            // still goes on to settle().
            ASSERT_GE(index, 0) << name;
            const PCC::CCatalogNodeRef node = catalog()->getNodeAt(index);
            m_stick->visitEntry(Stick::CEntryRef(static_cast<const PCC::CCatalogEntry*>(node.get())));
        });
        settle();
    }
    // What the stick did: its requests to the device, the writes, the
    // messages, the questions and the follow-ups.
    Lines flow()
    {
        // These are beginnings of lines, so "swc " lets through both "swc save" and "swc load".
        // Other notes, such as the device's listing work, are left out to keep the expected lines
        // short.
        static const char* const kept[] = {"device makeUniqueName",
                                           "device createEntry",
                                           "device changeCatalogEntry",
                                           "device deleteEntry",
                                           "device openReader",
                                           "device write",
                                           "swc ",
                                           "box ",
                                           "question ",
                                           "done"};
        Lines lines;
        // Taking the lines empties the recorder, so two calls in a row split the flow at the point
        // between them.
        for (const std::string& line : m_states.take()) {
            // The lock's messages arrive after the question that holds it.
            m_locks += line == "lock" ? 1 : 0;
            // The counts add up over several calls until stop() clears them, and they are right
            // only after flow() has read the lines.
            m_unlocks += line == "unlock" ? 1 : 0;
            if (std::any_of(std::begin(kept), std::end(kept),
                            [&](const char* part) { return line.rfind(part, 0) == 0; })) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    int m_locks{0};
    int m_unlocks{0};
    std::unique_ptr<UEPExp::CStitchCoordPool> m_pool;
    std::unique_ptr<CStickDevice> m_device;
    std::unique_ptr<CSewingSide> m_side;
    std::unique_ptr<UICSew::CUICSewApp> m_app;
    UICSew::CUIStitchEditor* m_editor{nullptr};
    std::unique_ptr<Stick> m_stick;
};

// One pair of files with the base name B, used where a test needs something to overwrite, delete
// or list.
const std::vector<devicetest::SPlannedNode> kPair{devicetest::entry("B.usd"), devicetest::entry("B.exp")};

TEST_F(SewStick, saveMode_listsThePlaceholderFirstAndSelectsIt_andItWritesANewPair)
{
    start(kPair);
    // The follow-up is handed over first and kept; it runs when the save that comes later is
    // finished.
    run(Stick::kWhenDone, true);
    run(Stick::kSave);
    onControl([&](CRecordingSewControl&) {
        EXPECT_EQ(m_stick->mode(), Stick::EMode::kSaving);
        ASSERT_GT(catalog()->getNodeCount(), 0);
        EXPECT_TRUE(Stick::isPlaceholder(*catalog()->getNodeAt(0)));
        EXPECT_EQ(catalog()->getSelectedIndex(), 0);
    });
    EXPECT_EQ(flow(), Lines{}) << "selecting the placeholder does not act";

    // Visiting the placeholder is what starts the save, unlike the selection made on entering the
    // mode.
    onControl([&](CRecordingSewControl&) {
        const PCC::CCatalogNodeRef placeholder = catalog()->getNodeAt(0);
        m_stick->visitEntry(Stick::CEntryRef(static_cast<const PCC::CCatalogEntry*>(placeholder.get())));
    });
    settle();
    // The sewing controller's message arrives after the follow-up ran.
    EXPECT_EQ(flow(), (Lines{"device makeUniqueName", "device createEntry N1.exp", "device write N1.exp CDesign",
                             "device createEntry N1.usd", "done", "swc save"}))
        << "a unique name ending \".usd\" is written as \".exp\" first, then its sewing file";
    // The next save does not run the follow-up again.
    run(Stick::kWrite);
    // Counts single lines and leaves the order open: the point is that the kept follow-up was used
    // up by the first save while the save itself still happens.
    const Lines again = flow();
    EXPECT_EQ(std::count(again.begin(), again.end(), "done"), 0);
    EXPECT_EQ(std::count(again.begin(), again.end(), "swc save"), 1);
}

TEST_F(SewStick, anExistingFile_isOverwrittenAfterTheQuestion_withItsCompanionOnce)
{
    struct SCase {
        const char* chosen;
        std::int32_t answer;
        Lines lines;
    };
    // The chosen file is overwritten first, its companion second, with one question for both. With
    // B.usd first, "swc save" arrives before the companion is touched; with B.exp first, the
    // sewing file comes last and its message arrives after "done". The answer 1 ends it after the
    // question.
    const SCase cases[] = {
        {"B.usd",
         0,
         {"question 12 B.usd", "device changeCatalogEntry B.usd 0", "swc save", "device changeCatalogEntry B.exp 0",
          "device write B.exp CDesign", "done"}},
        {"B.exp",
         0,
         {"question 12 B.exp", "device changeCatalogEntry B.exp 0", "device write B.exp CDesign",
          "device changeCatalogEntry B.usd 0", "done", "swc save"}},
        {"B.usd", 1, {"question 12 B.usd"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.chosen) + " " + std::to_string(c.answer));
        start(kPair);
        answer(c.answer);
        run(Stick::kWhenDone, true);
        run(Stick::kSave);
        // Drops the lines of entering the save mode, so the comparison starts with the choice.
        flow();
        choose(c.chosen);
        EXPECT_EQ(flow(), c.lines);
        stop();
    }
}

TEST_F(SewStick, saving_withoutFreeSpace_asksForTheNoSpaceBoxAndWritesNothing)
{
    start(kPair, 0.0);
    // The answer would permit overwriting, so the refusal can come from the space alone. No
    // question line is expected, which means the space is checked before asking.
    answer(0);
    run(Stick::kSave);
    flow();
    choose("B.usd");
    run(Stick::kWrite);
    // Two tries, two boxes: one from choosing an existing file and one from writing a new file.
    EXPECT_EQ(flow(), (Lines{kNoSpace, kNoSpace})) << "a free space of 0 is none";
}

TEST_F(SewStick, load_aSewingFileWhateverTheCaseOfItsEnding_goesToTheSewingController_theFollowUpOnce)
{
    start({devicetest::entry("A.USD"), devicetest::entry("C.usd")});
    run(Stick::kWhenDone, true);
    run(Stick::kLoad);
    EXPECT_EQ(m_stick->mode(), Stick::EMode::kLoading);
    choose("A.USD");
    // "A.USD" is recognised despite its capitals and read from the device. The load message is
    // received after the follow-up has run, so "done" stands before "swc load".
    EXPECT_EQ(flow(), (Lines{"device openReader A.USD", "done", "swc load"}));
    choose("C.usd");
    // The follow-up was used up by the first load, so the second one shows no "done".
    EXPECT_EQ(flow(), (Lines{"device openReader C.usd", "swc load"}));
}

TEST_F(SewStick, load_aStitchFile_fillsTheEditorThroughTheConverter_whichAppliesIt)
{
    start({});
    onControl([&](CRecordingSewControl&) {
        // The braces make a string of four bytes including the zeros, at which a plain literal
        // would end. The cast is needed where char is unsigned, since -10 in braces would then be
        // a narrowing conversion.
        const std::string steps{10, 0, 0, static_cast<char>(-10)};
        // The reader is passed in directly, as if the device had delivered it, so no "device
        // openReader" line appears in the flow.
        m_stick->onReaderReceived(SDDI::CDeviceCatalogReaderRef(new CBytesReader(steps)),
                                  PCC::CCatalogNodeRef(new PCC::CCatalogEntry("S.Exp", nullptr)));
        // Checked in the same call, so the editor must be filled by the time onReaderReceived()
        // returns.
        EXPECT_EQ(m_editor->pointCount(), 3);
    });
    settle();
    EXPECT_EQ(flow(), (Lines{"swc load"})) << "the editor's stitch, applied";
}

TEST_F(SewStick, delete_asksFirst_andClearsTheSelectionWhateverTheAnswer)
{
    for (const std::int32_t given : {1, 0}) {
        SCOPED_TRACE(given);
        start(kPair);
        answer(given);
        run(Stick::kDelete);
        // Selects index 0, which is B.usd, through the catalog and not through choose(), because
        // the catalog's own selection is checked afterwards.
        onControl([&](CRecordingSewControl&) { catalog()->setValue(0.0f); });
        settle();
        Lines expected{"question 7 B.usd"};
        if (given == 0) {
            expected.push_back("device deleteEntry B.usd");
        }
        EXPECT_EQ(flow(), expected);
        // An index of -1 means that nothing is selected. It holds for both answers, so the same
        // file can be chosen again to repeat the question.
        onControl([&](CRecordingSewControl&) { EXPECT_EQ(catalog()->getSelectedIndex(), -1); });
        // One lock and one unlock for either answer: a refused delete must give the system mode
        // back too.
        EXPECT_EQ(m_locks, 1) << "the question is asked while the system mode is locked";
        EXPECT_EQ(m_unlocks, 1);
        stop();
    }
}

TEST_F(SewStick, modeModel_setsTheMode_andCodesOutsideTheTableDoNothing)
{
    start(kPair);
    onControl([&](CRecordingSewControl&) {
        // The model takes the mode as a number, here 3 for deleting and 1 for loading.
        m_stick->getModelMode()->setValue(3.0f);
        EXPECT_EQ(m_stick->mode(), Stick::EMode::kDeleting);
        m_stick->getModelMode()->setValue(1.0f);
        EXPECT_EQ(m_stick->mode(), Stick::EMode::kLoading);
        // Code 7 has no entry in the table, so the loading mode set before must remain.
        m_stick->runAction(7, nullptr);
        EXPECT_EQ(m_stick->mode(), Stick::EMode::kLoading);
        m_stick->runAction(Stick::kWhenDone, nullptr);
        EXPECT_EQ(m_stick->followUp(), nullptr) << "code 4 without an action keeps none";
    });
    settle();
}

TEST_F(SewStick, previews_ofStitchFilesComeFromTheConverter_sewingFilesHaveNone)
{
    start(kPair);
    run(Stick::kSave);
    onControl([&](CRecordingSewControl&) {
        const PCC::CCatalogNodeRef placeholder = catalog()->getNodeAt(0);
        // The placeholder is no file on the stick, so it is asked for without a device or folder
        // and must still yield a value.
        EXPECT_TRUE(PARI::isParameterValueSet(
            m_stick->getEntryInfo(nullptr, {}, static_cast<const PCC::CCatalogEntry&>(*placeholder))));
        const PCC::CCatalogNodeRef sewing = catalog()->getNodeAt(catalog()->indexOfName("B.usd"));
        // For a sewing file the answer is a null reference, even with the real device and folder
        // given.
        EXPECT_TRUE(m_stick
                        ->getEntryInfo(catalog()->getDevice(), catalog()->getCurrentFolder(),
                                       static_cast<const PCC::CCatalogEntry&>(*sewing))
                        .isNull());
    });
}

// The stick tells its file kinds by the catalog services' ending test.
TEST_F(SewStick, endsWithNoCase_comparesTheEndingOnly)
{
    EXPECT_TRUE(SDDI::endsWithNoCase("A.USD", ".usd"));
    EXPECT_TRUE(SDDI::endsWithNoCase(".exp", ".EXP"));
    // The text is shorter than the ending, so the comparison must fail without reaching before its
    // start. In the next case the ending occurs in the name but is not at its end.
    EXPECT_FALSE(SDDI::endsWithNoCase("usd", ".usd"));
    EXPECT_FALSE(SDDI::endsWithNoCase("A.usdx", ".usd"));
}

TEST_F(SewStick, aMissingCatalogOrDevice_isAnAssertion)
{
    runOn(m_ui, [] {
        // Both ways of lacking something are tried in one go: a stick built without its catalog,
        // and an action built without its stick.
        Stick orphan(nullptr, nullptr, nullptr);
        Stick::CAction* const action = Stick::createAction(nullptr, Stick::kLoad, nullptr);
        action->retain();
        action->execute(nullptr);
        action->release();
    });
    const auto recorded = assertions();
    // An assertion is matched by its source name and number together, so a change to either in the
    // device class needs a change here. The search accepts additional assertions in the record.
    EXPECT_NE(std::find(recorded.begin(), recorded.end(), std::make_pair(std::string("CUICSewUSBStickDevice"), 451)),
              recorded.end());
    EXPECT_NE(std::find(recorded.begin(), recorded.end(), std::make_pair(std::string("CUICSewUSBStickDevice"), 59)),
              recorded.end());
    // The expected assertions are removed again, so the record is empty when the fixture is taken
    // down.
    clearAssertions();
}

}  // namespace
}  // namespace sewctltest
