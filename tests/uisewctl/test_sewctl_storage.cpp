// The storage flows of the sewing controller as sequences through the state recorder: patterns saved to, overwritten
// in and deleted from the personal folder, combinations saved to and overwritten in the combination folder, with the
// property sets the devices are given, the questions asked before an entry with a picture is replaced, the full
// folder, the device without free space and the read-only combination.
#include "SewControlFixture.h"

#include "UICSew/SewParamIds.h"
#include "UICSew/UICSewEvents.h"

#include "UICUtil/CUIStorageDeviceCatalog.h"
#include "UICUtil/IUIWinMsgBox.h"
#include "UICI/CMsgUICMessageBoxShow.h"
#include "SWCI/CMsgSWCSaveCombination.h"
#include "BTI/CByteArray.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CVariant.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/TraceTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace sewctltest {
namespace {

using Lines = std::vector<std::string>;
using UICSew::CUICSewControl;
namespace param = UICSew::param;

// Turns a property set into one comparable line, such as "properties 43=2 45=102 116=true".
// Picture bytes are reduced to the word "picture", so expectations depend on a thumbnail being
// there and not on its contents. A null set gives "properties none", which differs from an empty
// set's bare "properties".
std::string describe(const SDDI::CCountedParamSetRef& properties)
{
    std::string text = "properties";
    if (properties.isNull()) {
        return text + " none";
    }
    for (const auto& [id, parameter] : properties->getParameters()) {
        text += " " + std::to_string(id) + "=";
        const PARI::CVariant* value = parameter->getValue();
        // Absence is tested before the type questions, so the value pointer is not used when null.
        // The id is still printed, as in "44=-", which lets a test tell a parameter sent without a
        // value from one left out of the set.
        if (value == nullptr || parameter->isNull()) {
            text += "-";
        } else if (value->isByteArray()) {
            text += "picture";
        } else if (value->isBool()) {
            text += value->getBool() ? "true" : "false";
        } else if (value->isLong()) {
            text += std::to_string(value->getLong());
        } else {
            text += "?";
        }
    }
    return text;
}

// A user folder's device that notes the property set of every create and change.
class CPropertyNotingDevice : public browsertest::CScriptedDevice {
public:
    // The name and plan are moved on to the scripted device, while the recorder is passed to the
    // base and also kept here for the property lines.
    CPropertyNotingDevice(CStateRecorder& states, std::string name, std::vector<devicetest::SPlannedNode> plan)
        : CScriptedDevice(states, std::move(name), std::move(plan)), m_states(states)
    {
    }
    void createEntry(const char* name, const SDDI::CCountedParamSetRef& properties,
                     const PCC::CCatalogFolderRef& folder, SDDI::ILogicDeviceClientCB* cb) override
    {
        // Noted before the call is passed on, so the property line stands directly above the
        // "device createEntry" line in the expected flows.
        m_states.note(describe(properties));
        CScriptedDevice::createEntry(name, properties, folder, cb);
    }
    void changeCatalogEntry(const PCC::CCatalogEntryRef& entry, const SDDI::CCountedParamSetRef& properties,
                            bool deleteFile, SDDI::ILogicDeviceClientCB* cb) override
    {
        // Same order as for a create: first the properties, then the base device's own line for
        // the change.
        m_states.note(describe(properties));
        CScriptedDevice::changeCatalogEntry(entry, properties, deleteFile, cb);
    }

private:
    CStateRecorder& m_states;
};

// Notes every modal box with its kind and text and gives the set answer.
class CNotingBoxFactory : public UICUtil::IUIWinMsgBox::IFactory {
public:
    // One factory gives one fixed answer to all boxes. The tests use 0 for confirmed and 1 for
    // declined.
    CNotingBoxFactory(CStateRecorder& states, std::int32_t answer) : m_states(states), m_answer(answer) {}
    // Answers on the spot without building a window; the out parameter for the box is left
    // untouched.
    std::int32_t showMessageBox(std::int32_t boxType, const char* text, const PARI::CParameterRef& value,
                                UICUtil::IUIWinMsgBox** /*boxOut*/, const char* /*allowedCharacters*/) override
    {
        // Gives lines such as "box 7 U1 with picture". The suffix depends on the parameter holding
        // a value, so a box asked without a thumbnail ends after its text.
        m_states.note("box " + std::to_string(boxType) + " " + text +
                      (PARI::isParameterValueSet(value) ? " with picture" : ""));
        return m_answer;
    }

private:
    CStateRecorder& m_states;
    std::int32_t m_answer;
};

// Keeps the message boxes requested by message.
class CBoxRequests : public UICI::CMsgUICMessageBoxShow::CMsgUICMessageBoxShowReceiver {
public:
    void onMsgUICMessageBoxShow(const UICI::CMsgUICMessageBoxShow& message) override
    {
        // Messages arrive on the receiver's thread while the test takes the list from its own, so
        // both sides hold the lock.
        std::lock_guard<std::mutex> guard(m_lock);
        // The box type goes in front of the text, which is why the expected messages in the
        // savePattern test start with "1 ".
        m_boxes.push_back(std::to_string(message.getBoxType()) + " " + message.getText());
    }
    Lines take()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // Hands out the collected boxes and leaves an empty list, so the next case of a loop
        // doesn't see those of the one before.
        return std::exchange(m_boxes, {});
    }

private:
    std::mutex m_lock;
    Lines m_boxes;
};

// The sewing controller's side of a save: the writer arrives.
class CSaveTaker : public SWCI::CMsgSWCSaveCombination::CMsgSWCSaveCombinationReceiver {
public:
    explicit CSaveTaker(CStateRecorder& states) : m_states(states) {}
    void onMsgSWCSaveCombination(const SWCI::CMsgSWCSaveCombination& /*message*/) override
    {
        // A fixed line without the message's content: the tests check that a writer was handed on
        // and at which point of the flow, not what it holds.
        m_states.note("swc save");
    }

private:
    CStateRecorder& m_states;
};

// Two bytes are enough because describe() prints a byte array as "picture" whatever is in it. In
// the expected lines this parameter appears under id 44.
PARI::CParameterRef picture()
{
    const BTI::CByteArray bytes("BM", 2);
    return PARI::CParameterRef(new PARI::CParameter(param::VXK_THUMBNAIL, new PARI::CVariant(bytes)));
}

// `count` entries "U1" ... with numbers 1 ... and object ids 901 ...; the
// first has a picture when `firstWithPicture`.
std::vector<devicetest::SPlannedNode> userEntries(std::int32_t count, bool firstWithPicture)
{
    std::vector<devicetest::SPlannedNode> plan;
    // Counts from 1 so that name, number and object id agree: a count of 2 gives U1 with 1 and
    // 901, and U2 with 2 and 902. Catalog indexes start at 0, so selecting index 0 means U1.
    for (std::int32_t index = 1; index <= count; ++index) {
        std::map<std::int32_t, PARI::CParameterRef> properties{
            {param::SEW_COMBINATION_NUMBER, devicetest::longParameter(param::SEW_COMBINATION_NUMBER, index)},
            {param::VXK_PERSISTENT_OBJECT_ID, devicetest::longParameter(param::VXK_PERSISTENT_OBJECT_ID, 900 + index)},
        };
        if (index == 1 && firstWithPicture) {
            // Just U1 can get a picture. The tests that select index 0 therefore decide with this
            // flag whether the question about replacing a picture comes up.
            properties[param::VXK_THUMBNAIL] = picture();
        }
        plan.push_back(devicetest::entry("U" + std::to_string(index), properties));
    }
    return plan;
}

class SewStorage : public SewControlFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first, since the devices, the UI thread and the recorder used
        // below belong to it. The value table is a singleton, so it is emptied here and again at
        // the end to keep parameter values from passing between tests.
        SewControlFixture::SetUp();
        PARI::CCurrentValueTable::getInstance().releaseAll();
        // Only the controller's chart gets the label "sew"; other reactive objects get an empty
        // one. The "sew: Transition" filter in flow() relies on this label.
        m_states.setLabeller([](const OMReactive& reactive) {
            return std::string(reactive.getReactiveName()) == "CUICSewControl" ? "sew" : "";
        });
        for (const auto& device : m_devices) {
            device->giveReaders();
        }
        // Both receivers are created on the UI thread and have to be destroyed there too, which
        // TearDown does with destroyOn.
        m_taker = makeOn<CSaveTaker>(m_ui, m_states);
        m_boxes = makeOn<CBoxRequests>(m_ui);
    }
    void TearDown() override
    {
        // The controller ends first, while the box factory, the receivers and the devices it may
        // still use exist. Tests that loop over cases have already ended and reset theirs by this
        // point.
        endControl();
        UICUtil::IUIWinMsgBox::deleteFactory();
        destroyOn(m_ui, m_taker);
        destroyOn(m_ui, m_boxes);
        // Covers devices that useFolder() replaced earlier as well, because they stay in m_own;
        // for those this is a repeated removal.
        for (const auto& device : m_own) {
            m_manager->remove(device.get());
        }
        SewControlFixture::TearDown();
        // The devices are destroyed after the base teardown, so they outlive whatever the base
        // fixture still holds on them.
        m_own.clear();
        PARI::CCurrentValueTable::getInstance().releaseAll();
    }

    // The user folder `name` ("Personal", "MyCombination") holds `plan`; its
    // device reports `free` user space of 4000.
    void useFolder(const std::string& name, std::vector<devicetest::SPlannedNode> plan, double free = 500.0)
    {
        // A folder name must lead to one device, so the fixture's own device of that name is taken
        // out of the manager before the new one is added. It is removed there but not destroyed.
        for (const auto& device : m_devices) {
            if (device->getName() == name) {
                m_manager->remove(device.get());
            }
        }
        // The same for devices from earlier calls: in a test with several cases, the second call
        // finds the first call's "Personal" here. The object itself lives on in m_own until
        // TearDown.
        for (const auto& device : m_own) {
            if (device->getName() == name) {
                m_manager->remove(device.get());
            }
        }
        m_own.push_back(std::make_unique<CPropertyNotingDevice>(m_states, name, std::move(plan)));
        // Set before the device is added, so the manager and the controller meet it with its final
        // free space.
        m_own.back()->freeUserSpace = free;
        m_manager->add(m_own.back().get());
    }
    void answerBoxes(std::int32_t answer)
    {
        // The previous factory is dropped before the next is set, so a loop can change the answer
        // from case to case. The fixture keeps no pointer to the new one; TearDown ends it through
        // deleteFactory().
        UICUtil::IUIWinMsgBox::deleteFactory();
        UICUtil::IUIWinMsgBox::setFactory(new CNotingBoxFactory(m_states, answer));
    }

    // Takes a newly allocated event and passes it to the controller's queue on the controller's
    // thread; callers must not use it afterwards. Settling before the return lets a test read the
    // recorder directly after a post.
    void post(OMEvent* event)
    {
        onControl([event](CRecordingSewControl& control) { control.queue(event); });
        settle();
    }
    // Practical's "P2" (number 2, object id 102) chosen and loaded in single mode.
    void choosePattern()
    {
        // Opening the category has to settle before the pattern is selected, since the catalog is
        // filled by then. Index 1 is the second entry, hence P2, whose 2 and 102 return as "43=2
        // 45=102" in the saved properties.
        onControl(
            [](CRecordingSewControl& control) { control.openCategory(CUICSewControl::kCategoryPractical, {}, false); });
        settle();
        onControl([](CRecordingSewControl& control) { control.getMainCatalog()->setValue(1.0f); });
        settle();
    }
    // The getter is passed as a member pointer, so one helper serves both the personal and the
    // combination catalog. Setting the value acts like a user's choice, because the catalog's
    // callback hears of it.
    void select(UICUtil::CUIStorageDeviceCatalog* (CUICSewControl::*catalog)() const, std::int32_t index)
    {
        onControl([&](CRecordingSewControl& control) { (control.*catalog)()->setValue(static_cast<float>(index)); });
        settle();
    }
    // The lines of the flows: the chart's transitions, the writes and deletes
    // the devices were asked for with their property sets, the boxes asked
    // and the writers handed on.
    Lines flow()
    {
        // These are prefixes, compared from the start of the line: "properties" keeps "properties
        // 44=-" as well. A new kind of line has to be added here before a test can expect it.
        static const char* const kept[] = {"sew: Transition",
                                           "device makeUniqueName",
                                           "device createEntry",
                                           "device changeCatalogEntry",
                                           "device deleteEntry",
                                           "properties",
                                           "box ",
                                           "swc save"};
        Lines lines;
        // Taking empties the recorder, including the lines dropped by the filter. A second flow()
        // therefore shows just what happened since the first.
        for (const std::string& line : m_states.take()) {
            if (std::any_of(std::begin(kept), std::end(kept),
                            [&](const char* part) { return line.rfind(part, 0) == 0; })) {
                lines.push_back(line);
            }
        }
        return lines;
    }
    std::string leaf()
    {
        std::string name;
        onControl([&](CRecordingSewControl& control) {
            const OMState* state = &control.chart().UIApp;
            // Follows the active child from the top state down until a state has none, so the
            // result is the innermost active state, such as "selectPattern" inside its groups.
            while (state->getActiveChild() != nullptr) {
                state = state->getActiveChild();
            }
            name = state->getName();
        });
        return name;
    }
    void startInCombinationMode()
    {
        // The mode is announced and settled before the controller is made, so the controller finds
        // combination mode already set when it starts.
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(
            PARI::CParameterRef(new PARI::CParameter(param::SEW_MODE_IS_COMBINATION, new PARI::CVariant(true))));
        settle();
        makeControl();
        // Drops the lines of the start, so the first transition in a test's flow comes from its
        // own first event.
        m_states.take();
    }

    // Keeps replaced devices too, and so grows with each useFolder() call; it is cleared at the
    // end of TearDown.
    std::vector<std::unique_ptr<CPropertyNotingDevice>> m_own;
    std::unique_ptr<CSaveTaker> m_taker;
    std::unique_ptr<CBoxRequests> m_boxes;
};

// Saving the chosen pattern to the personal folder (`savePattern`).

TEST_F(SewStorage, savePattern_writesAPersonalEntry_unlessTheFolderIsFullOrHasNoSpace)
{
    const std::string low = "1 Not enough free Storage-Space! Design cannot be saved!";
    const std::string full = "1 More than 100 Designs in Folder! Design cannot be saved!";
    struct Case {
        const char* name;
        std::int32_t entries;
        double free;
        bool written;
        Lines boxes;
    };
    // The limits are tried from both sides: with 99 entries the new one becomes the 100th and is
    // written, with 100 it is refused. In the third case the count is under 100, so the refusal
    // comes from the missing space and brings the other text.
    const Case cases[] = {
        {"99 entries", 99, 500.0, true, {}},
        {"100 entries on a device without a budget", 100, 500.0, false, {full}},
        // "Personal" keeps a budget of 96 entries: from then on it has no space.
        {"96 entries on the budget", 96, 0.0, false, {low}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useFolder("Personal", userEntries(c.entries, false), c.free);
        makeControl();
        choosePattern();
        // Start, category opening and loading leave lines of their own; they are dropped so that
        // the flow begins with the save event.
        m_states.take();
        post(new UICSew::evUICSewAddPatternToPersonalProgram);
        if (c.written) {
            // The entry carries the number and object id of P2. The writer is handed on last,
            // after the chart has already returned to selectPattern, so the save does not hold the
            // state.
            EXPECT_EQ(flow(), (Lines{
                                  "sew: Transition selectPattern->savePattern",
                                  "device makeUniqueName Personal",
                                  "properties 43=2 45=102 116=true",
                                  "device createEntry 7",
                                  "sew: Transition savePattern->selectPattern",
                                  "swc save",
                              }));
        } else {
            // A refusal happens before the device is asked for anything: no unique name, no
            // properties, no create. The box is missing here because it is sent as a message and
            // collected by m_boxes, not asked through the factory.
            EXPECT_EQ(flow(), (Lines{
                                  "sew: Transition selectPattern->savePattern",
                                  "sew: Transition savePattern->selectPattern",
                              }));
        }
        EXPECT_EQ(m_boxes->take(), c.boxes);
        EXPECT_EQ(leaf(), "selectPattern");
        // While saving, the personal catalog may be the one reporting to the controller. Written
        // or refused, the main catalog must have the callback again afterwards and the personal
        // one none, or the next choice would go to the wrong catalog.
        onControl([](CRecordingSewControl& control) {
            EXPECT_EQ(control.getMainCatalog()->getCatalogCB(), &control);
            EXPECT_EQ(control.getPersonalCatalog()->getCatalogCB(), nullptr);
        });
        // The controller is ended and released before the next round, where useFolder() swaps the
        // device and a new controller starts from the beginning.
        endControl();
        m_control.reset();
    }
}

TEST_F(SewStorage, savePattern_withoutAChosenPattern_returnsAtOnce)
{
    useFolder("Personal", userEntries(2, false));
    makeControl();
    post(new UICSew::evUICSewAddPatternToPersonalProgram);
    // The state is entered and left again without a request to the device, so an empty choice
    // creates no entry.
    EXPECT_EQ(flow(), (Lines{
                          "sew: Transition selectPattern->savePattern",
                          "sew: Transition savePattern->selectPattern",
                      }));
}

TEST_F(SewStorage, aLengthControlledPattern_isSavedAsNotAllowedInCombinations)
{
    useFolder("Personal", userEntries(1, false));
    // Sent before the controller exists, as in startInCombinationMode(), so the mode is in force
    // when the pattern is chosen and saved.
    PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(
        PARI::CParameterRef(new PARI::CParameter(param::SEW_LENGTH_CONTROL_MODE, new PARI::CVariant(std::int32_t{1}))));
    settle();
    makeControl();
    choosePattern();
    m_states.take();
    post(new UICSew::evUICSewAddPatternToPersonalProgram);
    const Lines lines = flow();
    // Only the property line matters here, so it is searched for instead of comparing the whole
    // flow. Compared with a plain save, just 116 changes from true to false.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "properties 43=2 45=102 116=false"), lines.end())
        << ::testing::PrintToString(lines);
}

// Saving in single mode (`saveSingle`).

TEST_F(SewStorage, saveSingle_aNewEntry_carriesNoNumberForAStitchOfTheUsersOwn)
{
    for (const bool edited : {false, true}) {
        SCOPED_TRACE(edited ? "user stitch" : "pattern");
        useFolder("Personal", userEntries(2, false));
        makeControl();
        choosePattern();
        if (edited) {
            onControl([](CRecordingSewControl& control) { control.setUserStitchEdited(); });
        }
        // Enters saveSingle first; the lines of that step are dropped, so the flow below holds the
        // save alone.
        post(new UICSew::evUICSewBeginSave);
        m_states.take();
        post(new UICSew::evUICSewSave);
        // For an edited stitch, 43 is still sent but without a value, while 45 keeps the object id
        // 102 of the pattern it came from. No transition is expected: the chart stays in
        // saveSingle after the save.
        EXPECT_EQ(flow(), (Lines{
                              "device makeUniqueName Personal",
                              edited ? "properties 43=- 45=102 116=true" : "properties 43=2 45=102 116=true",
                              "device createEntry 7",
                              "swc save",
                          }));
        onControl([](CRecordingSewControl& control) {
            // After the save the progress model stands at 2, and the personal catalog has no entry
            // selected, which is the value -1.
            EXPECT_EQ(control.getSaveProgressModel()->value(), 2.0f);
            EXPECT_EQ(control.getPersonalCatalog()->value(), -1.0f);
        });
        EXPECT_EQ(leaf(), "saveSingle");
        endControl();
        m_control.reset();
    }
}

TEST_F(SewStorage, saveSingle_aChosenEntry_isOverwrittenAfterTheQuestion_onlyWhenItHasAPicture)
{
    struct Case {
        const char* name;
        bool withPicture;
        std::int32_t answer;
        Lines flow;
    };
    // The first case sets the declining answer on purpose: the overwrite goes through all the
    // same, as no question is asked. The written 43=1 and 45=901 are those of U1, not the 2 and
    // 102 of the chosen pattern, so an overwritten entry keeps its own number and id.
    const Case cases[] = {
        {"no picture: no question", false, 1, {"properties 43=1 45=901", "device changeCatalogEntry U1 0"}},
        {"picture, confirmed",
         true,
         0,
         {"box 12 U1 with picture", "properties 43=1 44=picture 45=901", "device changeCatalogEntry U1 0"}},
        {"picture, declined", true, 1, {"box 12 U1 with picture"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useFolder("Personal", userEntries(2, c.withPicture));
        answerBoxes(c.answer);
        makeControl();
        choosePattern();
        post(new UICSew::evUICSewBeginSave);
        m_states.take();
        select(&CUICSewControl::getPersonalCatalog, 0);
        Lines lines = flow();
        // What follows an overwrite is the device's answer: the writer.
        std::erase(lines, "swc save");
        EXPECT_EQ(lines, c.flow);
        // Holds for all three cases: the selection is cleared after a declined question too, not
        // just after a write.
        onControl([](CRecordingSewControl& control) { EXPECT_EQ(control.getPersonalCatalog()->value(), -1.0f); });
        EXPECT_EQ(leaf(), "saveSingle");
        endControl();
        m_control.reset();
    }
}

// The combination folder.

TEST_F(SewStorage, saveCombi_aCombinationWithoutPatterns_isSavedWithAThumbnailWithoutValue)
{
    useFolder("MyCombination", userEntries(1, false));
    startInCombinationMode();
    post(new UICSew::evUICSewBeginSave);
    post(new UICSew::evUICSewSave);
    // With no pattern there is nothing to draw, yet the thumbnail is still part of the set, as
    // "44=-". Number and object id are not sent for a combination.
    EXPECT_EQ(flow(), (Lines{
                          "sew: Transition selectOrRemovePattern->saveCombi",
                          "device makeUniqueName MyCombination",
                          "properties 44=-",
                          "device createEntry 7",
                          "swc save",
                      }));
    onControl([](CRecordingSewControl& control) {
        EXPECT_EQ(control.getSaveProgressModel()->value(), 2.0f);
        // A saved combination no longer counts as modified, even when it was empty.
        EXPECT_FALSE(control.isCombinationModified());
    });
}

TEST_F(SewStorage, overwriteSelected_declined_savesUnderANewName_andConfirmed_overwrites)
{
    struct Case {
        std::int32_t answer;
        Lines flow;
    };
    // Declining does not cancel the save here, unlike in saveSingle: the combination goes into a
    // new entry and U1 stays as it is. Confirming changes U1 in place, without asking for a unique
    // name.
    const Case cases[] = {
        {1,
         {"box 7 U1 with picture", "device makeUniqueName MyCombination", "properties 44=-", "device createEntry 7",
          "swc save"}},
        {0, {"box 7 U1 with picture", "properties 44=-", "device changeCatalogEntry U1 0", "swc save"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        useFolder("MyCombination", userEntries(2, true));
        answerBoxes(c.answer);
        startInCombinationMode();
        post(new UICSew::evUICSewModeOverwriteCombination);
        // The entry is chosen without being handed over, then the save key is pressed.
        onControl([](CRecordingSewControl& control) {
            UICUtil::CUIStorageDeviceCatalog* catalog = control.getCombinationCatalog();
            // With the callback in place, setting the value would start the overwrite at once.
            // Taking it off for the moment leaves U1 merely selected, so the save event that
            // follows has to find the choice itself.
            catalog->setCatalogCB(nullptr);
            catalog->setValue(0.0f);
            catalog->setCatalogCB(&control);
        });
        m_states.take();
        post(new UICSew::evUICSewAddPatternToPersonalProgram);
        Lines lines = flow();
        const Lines leave{"sew: Transition loadOrOverwriteDelete->selectOrRemovePattern"};
        // Must stop the test on an empty flow, since back() and pop_back() below need at least one
        // line.
        ASSERT_FALSE(lines.empty());
        // Both answers end with leaving the group, so that line is checked and removed once and
        // the cases list just what comes before it.
        EXPECT_EQ(lines.back(), leave.front());
        lines.pop_back();
        EXPECT_EQ(lines, c.flow);
        endControl();
        m_control.reset();
    }
}

TEST_F(SewStorage, overwriteEntry_aReadOnlyCombination_isRefusedWithTheBoxAndLeavesTheGroup)
{
    std::vector<devicetest::SPlannedNode> plan = userEntries(1, false);
    // The flag goes on the entry itself before the device gets its plan, so the controller reads
    // it from the catalog like any other property.
    plan.front().properties[param::VXK_CATALOG_IS_READ_ONLY] =
        devicetest::boolParameter(param::VXK_CATALOG_IS_READ_ONLY, true);
    useFolder("MyCombination", plan);
    answerBoxes(0);
    startInCombinationMode();
    post(new UICSew::evUICSewModeOverwriteCombination);
    m_states.take();
    traceRecorder().clearLines();
    select(&CUICSewControl::getCombinationCatalog, 0);
    // The box only informs: although the factory would answer 0 for confirmed, no property set or
    // change follows and the group is left at once.
    EXPECT_EQ(flow(), (Lines{
                          "box 0 Cant Overwrite Combination - it is read only!",
                          "sew: Transition loadOrOverwriteDelete->selectOrRemovePattern",
                      }));
    // The refusal is also traced as an error, exactly once. The trace lines were cleared just
    // before the selection, so earlier ones don't count.
    EXPECT_EQ(traceRecorder().countLines(TCSI::Channel::UICSew, TCSI::kError,
                                         "Combination cant be overwritten - it is read only!"),
              1U);
}

// Deleting.

TEST_F(SewStorage, deleteSingle_deletesTheChosenEntryOnlyWhenConfirmed)
{
    for (const std::int32_t answer : {1, 0}) {
        SCOPED_TRACE(answer);
        useFolder("Personal", userEntries(2, true));
        answerBoxes(answer);
        makeControl();
        post(new UICSew::evUICSewBeginDelete);
        m_states.take();
        select(&CUICSewControl::getPersonalCatalog, 0);
        // The question comes in both runs, but the device is asked to delete in the confirmed one
        // alone. No transition appears either way, so the delete state remains active.
        const Lines expected =
            answer == 0 ? Lines{"box 7 U1 with picture", "device deleteEntry U1"} : Lines{"box 7 U1 with picture"};
        EXPECT_EQ(flow(), expected);
        endControl();
        m_control.reset();
    }
}

TEST_F(SewStorage, emptyCombination_takesThePictureAwayAfterTheQuestion)
{
    useFolder("MyCombination", userEntries(2, true));
    answerBoxes(0);
    startInCombinationMode();
    post(new UICSew::evUICSewModeDeleteCombination);
    m_states.take();
    select(&CUICSewControl::getCombinationCatalog, 0);
    // The entry is changed and not deleted: its thumbnail is sent without a value, and the line
    // ends in 1 where the overwrites end in 0.
    EXPECT_EQ(flow(), (Lines{"box 7 U1 with picture", "properties 44=-", "device changeCatalogEntry U1 1"}));
    onControl([](CRecordingSewControl& control) { EXPECT_EQ(control.getCombinationCatalog()->value(), -1.0f); });
}

TEST_F(SewStorage, removeFromPersonalProgram_deletesTheRememberedPattern_andTheCallbackReturnsToTheMainCatalog)
{
    useFolder("Personal", userEntries(2, false));
    makeControl();
    choosePattern();
    m_states.take();
    post(new UICSew::evUICSewRemovePatternFromPersonalProgram);
    // The device is asked for P2, the pattern chosen in the main catalog, and not for U1 or U2 of
    // the personal folder. No box is asked first.
    EXPECT_EQ(flow(), (Lines{"device deleteEntry P2"}));
    onControl([](CRecordingSewControl& control) {
        EXPECT_EQ(control.getMainCatalog()->getCatalogCB(), &control);
        EXPECT_EQ(control.getPersonalCatalog()->getCatalogCB(), nullptr);
    });
    EXPECT_EQ(leaf(), "selectPattern");
}

}  // namespace
}  // namespace sewctltest
