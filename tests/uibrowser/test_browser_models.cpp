// The file browser's models and actions for the windows: free space, device state, filter results, folder-name
// lookup, has-entries, go-to-parent and the selected node; the open-device, free-space-device, filter and delete-all
// actions.
#include "BrowserFixture.h"

#include "UICStp/CUICStpWinSetup.h"
#include "UICUtil/CUIStorageDeviceCatalogModels.h"
#include "UIF/IUIFTextProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace browsertest {
namespace {

using devicetest::entry;
using devicetest::folder;
using devicetest::longParameter;

using Browser = UICUtil::CUIStorageDeviceCatalog;

// Entries carry this id as a property and the filters ask for it, so in these tests a filter
// matches or misses by the value alone.
constexpr std::int32_t kTypeId = 200;

// Counts the notifications a model sends. The tests keep it on the stack while the browser's own
// models live on until TearDown, so each test takes it off the model before the observer goes out
// of scope.
class CCountingObserver : public UIF::CUIFModelCB {
public:
    void modelChanged() override { ++calls; }
    int calls{0};
};

// Owns the devices and the callback, which the manager and the browser know only by plain pointer.
// Both must therefore outlive the browser.
class BrowserModels : public BrowserFixture {
protected:
    void TearDown() override
    {
        // The order matters: the browser ends and the fixture settles while the callback and the
        // devices still exist. Only then are they freed, so nothing still pending can reach a
        // deleted object.
        endBrowser();
        settle();
        BrowserFixture::TearDown();
        m_callback.reset();
        m_devices.clear();
    }

    // The returned reference stays good when further devices are added: a growing vector moves the
    // owning pointers, not the devices they point to.
    CScriptedDevice& addDevice(const std::string& name, std::vector<devicetest::SPlannedNode> plan = {})
    {
        m_devices.push_back(std::make_unique<CScriptedDevice>(m_states, name, std::move(plan)));
        m_manager->add(m_devices.back().get());
        return *m_devices.back();
    }

    // A browser showing the root of "Card" over `plan`, with the recording callback.
    CScriptedDevice& open(std::vector<devicetest::SPlannedNode> plan)
    {
        CScriptedDevice& device = addDevice("Card", std::move(plan));
        m_callback = std::make_unique<CRecordingCB>(m_states);
        makeBrowser();
        // The callback goes in before the device is asked for, so that it is already in place when
        // the root is first listed.
        onUi([&](Browser& browser) {
            browser.setCatalogCB(m_callback.get());
            browser.acquireDevice(kCard, {}, false);
        });
        return device;
    }

    // Opens the listed folder of that name.
    void enter(const std::string& name)
    {
        onUi([&](Browser& browser) {
            const std::int32_t index = browser.indexOfName(name);
            // A name that is not listed gives a negative index. The assertion leaves only this
            // lambda, so the test itself runs on after the failure is noted.
            ASSERT_GE(index, 0) << name;
            browser.openFolder(browser.getNodeAt(index));
        });
    }

    // The tests hand over this one pointer again and again. Device-state models are kept by the
    // address of the name, so an equal text stored elsewhere would count as another name.
    static constexpr const char* kCard = "Card";
    std::vector<std::unique_ptr<CScriptedDevice>> m_devices;
    std::unique_ptr<CRecordingCB> m_callback;
};

TEST_F(BrowserModels, freeSpace_isThePercentOfUserSpace_zeroWithoutSpace_atMostHundred_pressedAtZero)
{
    struct SCase {
        double free;
        double total;
        float percent;
    };
    // 500 of 4000 is 12.5 percent. 9000 of 4000 would be 225 and is cut to 100, while a negative
    // free space is raised to 0. A total of zero or below gives 0 whatever is free, so there is no
    // division by it.
    const std::vector<SCase> cases{
        {500.0, 4000.0, 12.5f}, {0.0, 4000.0, 0.0f},      {500.0, 0.0, 0.0f},
        {500.0, -1.0, 0.0f},    {9000.0, 4000.0, 100.0f}, {-10.0, 4000.0, 0.0f},
    };
    CScriptedDevice& device = open({entry("a")});
    for (const SCase& item : cases) {
        SCOPED_TRACE(std::to_string(item.free) + " of " + std::to_string(item.total));
        device.freeUserSpace = item.free;
        device.totalUserSpace = item.total;
        onUi([&](Browser& browser) {
            Browser::CModelDeviceFreeSpacePercentage* model = browser.getModelDeviceFreeSpacePercentage("");
            ASSERT_NE(model, nullptr);
            // The percentage is cached. Without the reset, every case after the first would still
            // read the 12.5 of the first one.
            model->reset();
            EXPECT_FLOAT_EQ(model->value(), item.percent);
            // Pressed and enabled are opposites here, both decided by whether the percentage is
            // above zero. A button drawn from this model thus shows a full device and a device
            // without any space in the same way.
            EXPECT_EQ(model->isPressed(), item.percent <= 0.0f);
            EXPECT_EQ(model->isEnabled(), item.percent > 0.0f);
            EXPECT_EQ(model->minimum(), 0.0f);
            EXPECT_EQ(model->maximum(), 100.0f);
        });
    }
}

TEST_F(BrowserModels, freeSpace_isCachedUntilTheBrowserRefreshes_thenNotifiesAndRecomputes)
{
    CScriptedDevice& device = open({entry("a")});
    CCountingObserver observer;
    onUi([&](Browser& browser) {
        // Asking with a null name gives the browser's own model, the one that follows the device
        // it shows. It stays the same object across calls, so an observer added here still hears
        // the refresh in the next step.
        Browser::CModelDeviceFreeSpacePercentage* model = browser.getModelDeviceFreeSpacePercentage(nullptr);
        EXPECT_EQ(model, browser.getModelDeviceFreeSpacePercentage("")) << "the browser's own model";
        EXPECT_FLOAT_EQ(model->value(), 12.5f);
        model->addObserver(&observer);
    });
    // Changing the device tells nobody: the model goes on answering 12.5 until the browser
    // refreshes. After that, 1000 of 4000 gives 25.
    device.freeUserSpace = 1000.0;
    onUi([&](Browser& browser) {
        Browser::CModelDeviceFreeSpacePercentage* model = browser.getModelDeviceFreeSpacePercentage("");
        EXPECT_FLOAT_EQ(model->value(), 12.5f) << "cached";
        browser.refresh();
        // At least one call, not exactly one: the test leaves open how often a refresh notifies,
        // as long as it does.
        EXPECT_GE(observer.calls, 1);
        EXPECT_FLOAT_EQ(model->value(), 25.0f);
        model->removeObserver(&observer);
    });
}

TEST_F(BrowserModels, freeSpaceOfANamedDevice_isANewModelBoundToIt_anUnknownNameShowsZero)
{
    open({entry("a")});
    CScriptedDevice& stick = addDevice("Stick");
    stick.freeUserSpace = 3000.0;
    onUi([&](Browser& browser) {
        // Unlike the browser's own model, this one is made for the call. It is reference counted,
        // so the test retains it before use and lets it go with release, which also ends its use
        // of the pointer.
        Browser::CModelDeviceFreeSpacePercentage* named = browser.getModelDeviceFreeSpacePercentage("Stick");
        named->retain();
        EXPECT_NE(named, browser.getModelDeviceFreeSpacePercentage(""));
        // The model is tied to the device itself, so it shows 3000 of 4000, or 75 percent,
        // although the browser still has "Card" open.
        EXPECT_EQ(named->getBoundDevice(), &stick);
        EXPECT_FLOAT_EQ(named->value(), 75.0f);
        named->release();

        // No device of this name exists, so the model stays unbound and falls back to the device
        // the browser shows. The 12.5 is therefore the value of "Card", not of "Stick".
        Browser::CModelDeviceFreeSpacePercentage* unknown = browser.getModelDeviceFreeSpacePercentage("Nowhere");
        unknown->retain();
        EXPECT_EQ(unknown->getBoundDevice(), nullptr) << "follows the browser's device";
        EXPECT_FLOAT_EQ(unknown->value(), 12.5f);
        unknown->release();
    });
}

TEST_F(BrowserModels, changeFreeSpaceDevice_rebindsTheOwnModel_anUnknownNameFollowsTheBrowserAgain)
{
    open({entry("a")});
    CScriptedDevice& stick = addDevice("Stick");
    stick.freeUserSpace = 2000.0;
    CCountingObserver observer;
    onUi([&](Browser& browser) {
        Browser::CModelDeviceFreeSpacePercentage* model = browser.getModelDeviceFreeSpacePercentage("");
        model->addObserver(&observer);
        EXPECT_FLOAT_EQ(model->value(), 12.5f);

        // The action changes the binding of the model already handed out, not the model itself.
        // The observer and the pointer taken above stay valid, and the cached 12.5 gives way to
        // 2000 of 4000, or 50.
        Browser::CActionChangeFreeSpaceDevice* action = browser.createActionChangeFreeSpaceDevice("Stick");
        action->retain();
        action->run(0.0f);
        action->release();
        EXPECT_EQ(observer.calls, 1);
        EXPECT_FLOAT_EQ(model->value(), 50.0f);

        // The direct call does the same work as the action. An unknown name is no error: it clears
        // the binding, which counts as a change and notifies a second time.
        browser.setFreeSpaceDevice("Nowhere");
        EXPECT_EQ(observer.calls, 2);
        EXPECT_EQ(model->getBoundDevice(), nullptr);
        EXPECT_FLOAT_EQ(model->value(), 12.5f);
        model->removeObserver(&observer);
    });
}

// Two names of equal text at different addresses show that both the cache and the selection go by
// the pointer. Whoever asks for such a model must pass the same pointer that is used to acquire
// the device.
TEST_F(BrowserModels, deviceState_isCachedByTheVeryName_andSelectedOnlyForTheNameTheBrowserHolds)
{
    open({entry("a")});
    // Equal content, another address.
    static const char kOtherCard[] = {'C', 'a', 'r', 'd', '\0'};
    CCountingObserver observer;
    onUi([&](Browser& browser) {
        Browser::CModelDeviceState* card = browser.getModelDeviceState(kCard);
        EXPECT_EQ(card, browser.getModelDeviceState(kCard));
        Browser::CModelDeviceState* other = browser.getModelDeviceState(kOtherCard);
        EXPECT_NE(card, other);
        EXPECT_EQ(browser.getModelDeviceState(nullptr), nullptr);
        EXPECT_STREQ(card->textProvider()->text(), "Card");
        // Only the model whose name pointer is the one the browser holds is selected, although
        // both would show the text "Card".
        EXPECT_TRUE(card->isSelected());
        EXPECT_FALSE(other->isSelected());
        other->addObserver(&observer);
        // A start parameter makes the browser ask again for the same device.
        browser.acquireDevice(kOtherCard, longParameter(195, 1), false);
    });
    // A second step, because the acquisition is only requested in the first one and is worked off
    // after it. By now the browser holds the other pointer, and the selection has moved from one
    // model to the other.
    onUi([&](Browser& browser) {
        EXPECT_GE(observer.calls, 1) << "the device-state models hear of a new device";
        EXPECT_FALSE(browser.getModelDeviceState(kCard)->isSelected());
        EXPECT_TRUE(browser.getModelDeviceState(kOtherCard)->isSelected());
        browser.getModelDeviceState(kOtherCard)->removeObserver(&observer);
    });
}

// Of the five nodes, "a" and "c" match value 1. "b" has another value, "bare" has no property at
// all, and "x" lies in a subfolder, which is not searched.
TEST_F(BrowserModels, filterResult_countsMatchingEntriesOfTheFolder_cachedByEqualParameter_resetByRefresh)
{
    open({entry("a", {{kTypeId, longParameter(kTypeId, 1)}}), entry("b", {{kTypeId, longParameter(kTypeId, 2)}}),
          entry("c", {{kTypeId, longParameter(kTypeId, 1)}}), entry("bare"),
          folder("F", {entry("x", {{kTypeId, longParameter(kTypeId, 1)}})})});
    onUi([&](Browser& browser) {
        // Without a parameter there is nothing to count, and no model is made. Callers must expect
        // null here.
        EXPECT_EQ(browser.getModelFilterResult({}), nullptr);
        Browser::CModelFilterResult* ones = browser.getModelFilterResult(longParameter(kTypeId, 1));
        EXPECT_EQ(ones, browser.getModelFilterResult(longParameter(kTypeId, 1))) << "an equal parameter";
        EXPECT_NE(ones, browser.getModelFilterResult(longParameter(kTypeId, 2)));
        EXPECT_FLOAT_EQ(ones->value(), 2.0f);
        EXPECT_TRUE(ones->isVisible());
        EXPECT_TRUE(ones->isEnabled());

        // A filter that matches nothing still has a model. It hides and disables itself, so a
        // button for an empty group disappears without further code.
        Browser::CModelFilterResult* none = browser.getModelFilterResult(longParameter(kTypeId, 7));
        EXPECT_FLOAT_EQ(none->value(), 0.0f);
        EXPECT_FALSE(none->isVisible());
        EXPECT_FALSE(none->isEnabled());

        // The browser's own filter plays no part (its refresh makes the count anew).
        CCountingObserver observer;
        // This observer lives only inside the lambda, so it must be removed before the lambda
        // ends.
        ones->addObserver(&observer);
        browser.setFilterProperty(longParameter(kTypeId, 2));
        EXPECT_EQ(observer.calls, 1);
        // The list shrinks to "b" while the count for value 1 stays at 2: the count looks at the
        // folder's entries, not at the rows the browser's filter leaves.
        EXPECT_EQ(browser.getNodeCount(), 1);
        EXPECT_FLOAT_EQ(ones->value(), 2.0f);
        ones->removeObserver(&observer);
    });
}

// At the root only "a" counts, as "x", "y" and "z" are one level down. After the folder is opened
// the same question gives 3, so a count cached for the root must not survive the change of folder.
TEST_F(BrowserModels, filterResult_ofASubfolder_isRecountedWhenTheFolderChanges)
{
    open({entry("a", {{kTypeId, longParameter(kTypeId, 1)}}),
          folder("F", {entry("x", {{kTypeId, longParameter(kTypeId, 1)}}),
                       entry("y", {{kTypeId, longParameter(kTypeId, 1)}}),
                       entry("z", {{kTypeId, longParameter(kTypeId, 1)}})})});
    onUi([&](Browser& browser) {
        EXPECT_FLOAT_EQ(browser.getModelFilterResult(longParameter(kTypeId, 1))->value(), 1.0f);
    });
    enter("F");
    onUi([&](Browser& browser) {
        EXPECT_FLOAT_EQ(browser.getModelFilterResult(longParameter(kTypeId, 1))->value(), 3.0f);
    });
}

TEST_F(BrowserModels, folderNameLookup_topLevelFindsTheFolderBelowTheRootWithoutRegardToCase)
{
    // The folder is written differently from the "EbyAlphabets" of the list on purpose: the match
    // must ignore case.
    open({folder("ebyALPHABETS", {folder("Sub", {entry("x")})}), folder("Motifs"), entry("e")});
    Browser::CModelFolderNameLookup* top = nullptr;
    Browser::CModelFolderNameLookup* plain = nullptr;
    CCountingObserver observer;
    onUi([&](Browser& browser) {
        // The flag chooses which folder is looked up. With true it is the ancestor directly below
        // the root, with false the current folder itself. The two differ only from the second
        // level down.
        top = browser.getModelFolderNameLookup("Motifs,EbyAlphabets,SewingStitch,MyDesign", true);
        plain = browser.getModelFolderNameLookup("Motifs,EbyAlphabets,SewingStitch,MyDesign", false);
        top->retain();
        plain->retain();
        top->addObserver(&observer);
        // The value is an index into the names, with -1 for no match. The maximum is the number of
        // names, 4, and so one above the last index, 3.
        EXPECT_EQ(top->getNames().size(), 4u);
        EXPECT_EQ(top->minimum(), -1.0f);
        EXPECT_EQ(top->maximum(), 4.0f);
        EXPECT_EQ(top->value(), -1.0f) << "the root's name is not in the list";
    });
    enter("ebyALPHABETS");
    // Both lookups are kept over several steps, which the retain above makes possible.
    // "ebyALPHABETS" is itself the folder below the root, so both modes give index 1, its place in
    // the list.
    onUi([&](Browser&) {
        EXPECT_GE(observer.calls, 1) << "a change of the browser reaches the lookup's observers";
        EXPECT_EQ(top->value(), 1.0f);
        EXPECT_EQ(plain->value(), 1.0f);
    });
    enter("Sub");
    // "Sub" is not among the names, so the plain lookup falls back to -1. The top-level one climbs
    // to "ebyALPHABETS" and stays at 1.
    onUi([&](Browser&) {
        EXPECT_EQ(top->value(), 1.0f) << "below it";
        EXPECT_EQ(plain->value(), -1.0f);
        top->removeObserver(&observer);
        top->release();
        plain->release();
    });
}

TEST_F(BrowserModels, folderNameLookup_splitsAtEveryComma_dropsAnEmptyLastPiece)
{
    struct SCase {
        const char* names;
        std::vector<std::string> expected;
    };
    // Only an empty piece at the very end is dropped: "A,B," gives two names, while "A,,B" gives
    // three with an empty one in the middle. The gap must stay, or "B" would move from index 2 to
    // 1 and the value would name another folder.
    const std::vector<SCase> cases{
        {"A", {"A"}}, {"A,B,", {"A", "B"}}, {"A,,B", {"A", "", "B"}}, {"", {}}, {",", {""}},
    };
    // An empty device is enough, since the names come from the given text and not from the
    // catalog.
    open({});
    for (const SCase& item : cases) {
        SCOPED_TRACE(item.names);
        onUi([&](Browser& browser) {
            Browser::CModelFolderNameLookup* model = browser.getModelFolderNameLookup(item.names, false);
            model->retain();
            EXPECT_EQ(model->getNames(), item.expected);
            EXPECT_EQ(model->maximum(), static_cast<float>(item.expected.size()));
            model->release();
        });
    }
}

TEST_F(BrowserModels, goToParent_isInvisibleAtTheRoot_countsTheDepth_andSettingItOpensTheParent)
{
    open({folder("A", {folder("B", {entry("x")})})});
    onUi([&](Browser& browser) {
        Browser::CGoToParentFolderModel* model = browser.getModelGoToParentFolder();
        ASSERT_NE(model, nullptr);
        EXPECT_FALSE(model->isVisible());
        EXPECT_EQ(model->value(), 0.0f);
        // At the root a set value has no effect, whatever the number is.
        model->setValue(3.0f);
    });
    EXPECT_EQ(listed(), Lines{"A"}) << "nothing above the root";
    enter("A");
    enter("B");
    onUi([&](Browser& browser) {
        Browser::CGoToParentFolderModel* model = browser.getModelGoToParentFolder();
        EXPECT_TRUE(model->isVisible());
        EXPECT_EQ(model->value(), 2.0f);
        // The number set is not a depth to go to. From depth 2, setting 0 goes up one folder to
        // "A" and not to the root, as the list with "B" and the depth of 1 show.
        model->setValue(0.0f);
    });
    EXPECT_EQ(listed(), Lines{"B"});
    onUi([&](Browser& browser) { EXPECT_EQ(browser.getModelGoToParentFolder()->value(), 1.0f); });
}

TEST_F(BrowserModels, hasEntries_isVisibleWhileAnEntryIsListed)
{
    open({folder("F", {folder("G")}), entry("e")});
    onUi([&](Browser& browser) {
        Browser::CModelHasEntries* model = browser.getModelHasEntries();
        ASSERT_NE(model, nullptr);
        EXPECT_TRUE(model->isVisible());
        EXPECT_TRUE(model->isEnabled());
        // The callback decides which nodes are listed, and its answer takes effect with the next
        // refresh. "e" is still on the device, but it no longer counts once it is not listed.
        m_callback->acceptEntries = false;
        browser.refresh();
        EXPECT_FALSE(model->isVisible()) << "only listed entries count";
        // Undone before "F" is opened. Otherwise the hidden state there could come from the
        // callback and not from the folder, which holds only "G".
        m_callback->acceptEntries = true;
        browser.refresh();
    });
    enter("F");
    onUi([&](Browser& browser) {
        EXPECT_FALSE(browser.getModelHasEntries()->isVisible()) << "only a folder";
        EXPECT_FALSE(browser.getModelHasEntries()->isEnabled());
    });
}

TEST_F(BrowserModels, selectedNode_showsTheTextOfTheSelectedNodesModel_andHearsOfTheSelection)
{
    open({entry("a"), entry("b")});
    CCountingObserver observer;
    onUi([&](Browser& browser) {
        Browser::CSelectedNodePresentationModel* model = browser.getModelSelectedNode();
        ASSERT_NE(model, nullptr);
        model->addObserver(&observer);
        // Until something is selected the model has nothing to pass on, so its users must be ready
        // for null from each of these three.
        EXPECT_EQ(model->textProvider(), nullptr) << "nothing selected";
        EXPECT_EQ(model->bitmapProvider(), nullptr);
        EXPECT_EQ(model->helpPage(), nullptr);
        browser.setValue(1.0f);
        EXPECT_EQ(observer.calls, 1);
        ASSERT_NE(model->textProvider(), nullptr);
        // Compares the providers themselves and not only their texts: the model hands on the
        // provider of the selected row and keeps none of its own.
        EXPECT_EQ(model->textProvider(), browser.itemModel(1.0f)->textProvider());
        EXPECT_STREQ(model->textProvider()->text(), browser.itemModel(1.0f)->textProvider()->text());
        model->removeObserver(&observer);
    });
}

TEST_F(BrowserModels, openDeviceAction_acquiresTheNamedDevice_withItsStartParameter)
{
    open({entry("a")});
    addDevice("Stick", {entry("s1"), entry("s2")});
    // One named pointer serves the request and the check below, so the comparison holds whether it
    // goes by address or by text.
    static const char* const kStick = "Stick";
    onUi([&](Browser& browser) {
        Browser::CActionOpenDevice* action = browser.createActionOpenDevice(kStick, longParameter(195, 2), 1);
        action->retain();
        action->run(0.0f);
        action->release();
    });
    EXPECT_EQ(listed(), (Lines{"s1", "s2"}));
    onUi([&](Browser& browser) {
        EXPECT_EQ(browser.getDeviceName(), kStick);
        // The value 2 in the start parameter goes with row 1, that is "s2": the parameter counts
        // from one, the rows from zero.
        EXPECT_EQ(browser.getSelectedIndex(), 1) << "start index 2";
    });
}

TEST_F(BrowserModels, setFilterAction_filtersTheList_aNullFilterOverNoneChangesNothing)
{
    open({entry("a", {{kTypeId, longParameter(kTypeId, 1)}}), entry("b", {{kTypeId, longParameter(kTypeId, 2)}})});
    // Switched on so that the empty record expected below speaks for the folder notes too. The
    // take that follows throws away what opening the device has recorded.
    m_callback->noteFolders = true;
    m_states.take();
    onUi([&](Browser& browser) {
        Browser::CActionSetFilterProperty* none = browser.createActionSetFilterProperty({});
        none->retain();
        none->run(0.0f);
        none->release();
    });
    EXPECT_EQ(m_states.take(), Lines{}) << "no refresh";
    onUi([&](Browser& browser) {
        // With a real filter the action does refresh. Only "b" carries the value 2, so it alone
        // remains.
        Browser::CActionSetFilterProperty* twos = browser.createActionSetFilterProperty(longParameter(kTypeId, 2));
        twos->retain();
        twos->run(0.0f);
        twos->release();
    });
    EXPECT_EQ(listed(), Lines{"b"});
}

TEST_F(BrowserModels, deleteAllAction_deletesTheEntriesOfTheFolder)
{
    open({entry("a"), entry("b")});
    m_states.take();
    onUi([&](Browser& browser) {
        Browser::CActionDeleteAllEntries* action = browser.createActionDeleteAllEntries();
        action->retain();
        action->run(0.0f);
        action->release();
    });
    // Keeps the deletions and the entry into the bulk state, and leaves out the other transitions.
    // A find at position 0 is a test for the start of the line.
    Lines deletions;
    for (const std::string& line : m_states.take()) {
        if (line.rfind("device delete", 0) == 0 || line == "Enter deleteAllEntries") {
            deletions.push_back(line);
        }
    }
    // The list is worked off from its end, so "b" goes before "a".
    EXPECT_EQ(deletions, (Lines{"Enter deleteAllEntries", "device deleteEntry b", "device deleteEntry a"}));
    EXPECT_EQ(listed(), Lines{});
}

// The setup window's count of the user's programs over the personal
// folder's browser: its buttons hear of every change of the count, and only
// then.
TEST_F(BrowserModels, personalProgramsCount_followsTheBrowsersEntries_andTellsItsObserversOfEveryChange)
{
    open({entry("a"), entry("b")});
    using CCount = UICStp::CUICStpWinSetup::CModelNrOfPersonalSewingEntries;
    CCountingObserver observer;
    // Kept outside the lambda because the count is checked again after the deletion has run. The
    // retain holds it until the release in the last step, while the browser it counts for still
    // exists.
    CCount* count = nullptr;
    onUi([&](Browser& browser) {
        count = new CCount(nullptr, &browser);
        count->retain();
        count->addObserver(&observer);
        // The first draw counts.
        count->setAuxiliaryState(nullptr);
        EXPECT_EQ(count->value(), 2.0f);
        EXPECT_TRUE(count->isEnabled());
        // A change that leaves the count: nothing to draw again.
        browser.refresh();
        EXPECT_EQ(observer.calls, 0);
        // Deleting is only started here. The answers arrive once the lambda has returned, so the
        // new count is read in a step of its own.
        Browser::CActionDeleteAllEntries* action = browser.createActionDeleteAllEntries();
        action->retain();
        action->run(0.0f);
        action->release();
    });
    settle();
    onUi([&](Browser& /*browser*/) {
        EXPECT_EQ(count->value(), 0.0f);
        EXPECT_FALSE(count->isEnabled());
        // At least one, since the count may go from 2 to 0 directly or by way of 1.
        EXPECT_GE(observer.calls, 1);
        count->removeObserver(&observer);
        count->release();
    });
}

// A null name is a mistake of the caller: it gets no action but null, and one assertion is
// recorded. The record is emptied before, so that only this one is compared, and again afterwards.
TEST_F(BrowserModels, openDeviceWithoutAName_isRefusedWithAnAssertion)
{
    open({entry("a")});
    clearAssertions();
    onUi([&](Browser& browser) { EXPECT_EQ(browser.createActionOpenDevice(nullptr, {}, 0), nullptr); });
    using SAssertion = testsupport::CTestTraceController::SAssertion;
    EXPECT_EQ(assertions(), (std::vector<SAssertion>{{"CUIStorageDeviceCatalog", 3}}));
    clearAssertions();
}

TEST_F(BrowserModels, checkNodeType_answersTheNodeAsEntryOrFolder_andNothingForNoNode)
{
    open({entry("e"), folder("F")});
    onUi([&](Browser& browser) {
        // The check takes any node and gives it back under its own type, leaving the other answer
        // null. Callers can test for null instead of casting, and each test here does so before it
        // uses the node.
        Browser::CCheckCatalogNodeType entryKind(browser.getNodeAt(browser.indexOfName("e")));
        ASSERT_FALSE(entryKind.getEntry().isNull());
        EXPECT_EQ(entryKind.getEntry()->getNodeName(), "e");
        EXPECT_TRUE(entryKind.getFolder().isNull());

        Browser::CCheckCatalogNodeType folderKind(browser.getNodeAt(browser.indexOfName("F")));
        EXPECT_TRUE(folderKind.getEntry().isNull());
        ASSERT_FALSE(folderKind.getFolder().isNull());
        EXPECT_EQ(folderKind.getFolder()->getNodeName(), "F");

        // A null node is allowed and is neither entry nor folder.
        Browser::CCheckCatalogNodeType nothing({});
        EXPECT_TRUE(nothing.getEntry().isNull());
        EXPECT_TRUE(nothing.getFolder().isNull());
    });
}

}  // namespace
}  // namespace browsertest
