// The file browser's list and selection: option entries, the thumbnail filter, sorting, required parameters, start
// parameters, going up a level, and the texts, help pages and looks of the listed nodes.
#include "BrowserFixture.h"

#include "UICUtil/CNodePresentationModel.h"
#include "UIF/IUIFBitmapProvider.h"
#include "UIF/IUIFTextProvider.h"
#include "PCC/CCatalogEntry.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CVariant.h"
#include "BTI/CByteArray.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace browsertest {
namespace {

using devicetest::entry;
using devicetest::folder;
using devicetest::longParameter;
using devicetest::stringParameter;

// Without a value the parameter still exists on the entry, which the filter tells apart from an
// entry that has no parameter 44 at all.
PARI::CParameterRef thumbnail(bool withValue)
{
    return PARI::CParameterRef(withValue ? new PARI::CParameter(44, new PARI::CVariant(BTI::CByteArray(8)))
                                         : new PARI::CParameter(44));
}

PARI::CParameterRef floatParameter(std::uint16_t id, float value)
{
    return PARI::CParameterRef(new PARI::CParameter(id, new PARI::CVariant(value)));
}

// Runs the browser on the scripted device "Card" under the fake manager, so each test plans its
// own tree and decides what the callback accepts.
class BrowserLists : public BrowserFixture {
protected:
    // Browser and manager hold bare pointers to the callback and the device, so both are released
    // only after the browser has ended and the base has torn down.
    void TearDown() override
    {
        endBrowser();
        settle();
        BrowserFixture::TearDown();
        m_callback.reset();
        m_device.reset();
    }

    // A browser showing the root of "Card" over `plan`; with `callback` the recording callback is attached first.
    void open(std::vector<devicetest::SPlannedNode> plan, bool callback = true, PARI::CParameterRef start = {},
              bool notify = false)
    {
        // Tests that open several times end the browser first; the old device must also leave the
        // manager before it is replaced below, or the manager would keep a pointer to a deleted
        // device.
        if (m_device != nullptr) {
            m_manager->remove(m_device.get());
        }
        m_device = std::make_unique<CScriptedDevice>(m_states, "Card", std::move(plan));
        m_manager->add(m_device.get());
        m_callback = std::make_unique<CRecordingCB>(m_states);
        makeBrowser();
        // Capturing by reference works because `onUi` waits until the work is done before `start`
        // and `notify` go out of scope.
        onUi([&](UICUtil::CUIStorageDeviceCatalog& browser) {
            if (callback) {
                // Attached before the acquisition, so that the callback already hears of a start
                // entry selected while the device is being opened.
                browser.setCatalogCB(m_callback.get());
            }
            browser.acquireDevice("Card", start, notify);
        });
    }

    // Drops the device's own lines and the state notes. Taking empties the recorder, so each call
    // covers only the time since the last one.
    Lines told()
    {
        Lines lines;
        for (const std::string& line : m_states.take()) {
            if (line.rfind("cb ", 0) == 0) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    // The model is fetched and read on "UI". A null text comes back as an empty string, and so
    // does a missing model, which also fails the test.
    std::string textAt(std::int32_t index)
    {
        std::string text;
        onUi([&](UICUtil::CUIStorageDeviceCatalog& browser) {
            UIF::CUIFPresentationModel* model = browser.itemModel(static_cast<float>(index));
            ASSERT_NE(model, nullptr);
            const char* shown = model->textProvider()->text();
            text = shown != nullptr ? shown : "";
        });
        return text;
    }

    std::int32_t selected()
    {
        // -1 is the browser's answer for no selection; starting at -2 keeps a read that never ran
        // from passing as that.
        std::int32_t index = -2;
        onUi([&](UICUtil::CUIStorageDeviceCatalog& browser) { index = browser.getSelectedIndex(); });
        return index;
    }

    std::unique_ptr<CScriptedDevice> m_device;
    std::unique_ptr<CRecordingCB> m_callback;
};

TEST_F(BrowserLists, optionEntries_comeFirstAndLast_evenInAnEmptyFolder_withoutAskingTheCallback)
{
    struct SCase {
        std::uint32_t options;
        std::vector<devicetest::SPlannedNode> plan;
        Lines expected;
    };
    // The options are bits: 1 puts a nameless entry in front, 2 puts "Empty" at the end, 3 does
    // both. The last case shows that they need no entries between them.
    const std::vector<SCase> cases{
        {0, {entry("a"), entry("b")}, {"a", "b"}},
        {1, {entry("a"), entry("b")}, {"", "a", "b"}},
        {2, {entry("a"), entry("b")}, {"a", "b", "Empty"}},
        {3, {entry("a"), entry("b")}, {"", "a", "b", "Empty"}},
        {3, {}, {"", "Empty"}},
    };
    for (const SCase& item : cases) {
        SCOPED_TRACE(item.options);
        open(item.plan);
        // Refusing starts before `setOption`, because setting the option rebuilds the list and
        // asks the callback again.
        m_callback->acceptEntries = false;
        m_callback->asked = 0;
        onUi([&](UICUtil::CUIStorageDeviceCatalog& browser) { browser.setOption(item.options, true); });
        // Keeps only the browser's own entries of the case: for options 3 that is "" and "Empty",
        // for options 0 nothing.
        Lines expected;
        for (const std::string& name : item.expected) {
            if (name.empty() || name == "Empty") {
                expected.push_back(name);
            }
        }
        EXPECT_EQ(listed(), expected) << "the callback hides the entries but not the browser's own";
        // One question for each planned entry, so 2 in the first four cases and 0 in the last; the
        // browser's own entries are never put to the callback.
        EXPECT_EQ(m_callback->asked, static_cast<int>(item.plan.size()));
        // Changing the flag does not touch the list already built; only the refresh asks again.
        m_callback->acceptEntries = true;
        onUi([](UICUtil::CUIStorageDeviceCatalog& browser) { browser.refresh(); });
        EXPECT_EQ(listed(), item.expected);
        endBrowser();
        settle();
        m_states.take();
    }
}

TEST_F(BrowserLists, thumbnailFilter_withAValueListsThoseWithOne_withoutAValueThoseWithout_neverThoseLackingIt)
{
    // Covers the three states: "pic" and "pic2" have the parameter with a value, "blank" has it
    // without one, and "bare" does not have it.
    open({entry("pic", {{44, thumbnail(true)}}), entry("blank", {{44, thumbnail(false)}}), entry("bare"),
          entry("pic2", {{44, thumbnail(true)}})});
    EXPECT_EQ(listed(), (Lines{"pic", "blank", "bare", "pic2"}));
    onUi([](UICUtil::CUIStorageDeviceCatalog& browser) { browser.setFilterProperty(thumbnail(true)); });
    EXPECT_EQ(listed(), (Lines{"pic", "pic2"}));
    onUi([](UICUtil::CUIStorageDeviceCatalog& browser) { browser.setFilterProperty(thumbnail(false)); });
    // "bare" has no thumbnail value either, but is left out because the parameter itself is
    // missing.
    EXPECT_EQ(listed(), (Lines{"blank"}));
    // A null filter lifts the restriction and brings back all four in their planned order.
    onUi([](UICUtil::CUIStorageDeviceCatalog& browser) { browser.setFilterProperty({}); });
    EXPECT_EQ(listed(), (Lines{"pic", "blank", "bare", "pic2"}));
}

TEST_F(BrowserLists, theSameSortOrderAgain_orANullFilterOverNone_doesNotRefresh)
{
    open({entry("b"), entry("C"), entry("a")});
    // Switched on only after the opening, so that each "onFolderOpened" line from here on stands
    // for one rebuilding of the list.
    m_callback->noteFolders = true;
    m_states.take();
    onUi([](UICUtil::CUIStorageDeviceCatalog& browser) { browser.setSortOrder(76, true); });
    EXPECT_EQ(told(), Lines{"cb onFolderOpened Card"});
    // By character code the capital "C" would come first, giving C, a, b.
    EXPECT_EQ(listed(), (Lines{"a", "b", "C"})) << "names compare without regard to case";
    // Neither call changes anything: the order is the one already set, and no filter was in force.
    onUi([](UICUtil::CUIStorageDeviceCatalog& browser) {
        browser.setSortOrder(76, true);
        browser.setFilterProperty({});
    });
    EXPECT_EQ(told(), Lines{});
    onUi([](UICUtil::CUIStorageDeviceCatalog& browser) { browser.setSortOrder(76, false); });
    EXPECT_EQ(listed(), (Lines{"C", "b", "a"}));
}

TEST_F(BrowserLists, callbackRefusals_hideAllFoldersOrAllEntries)
{
    // The folder's own entry "x" never shows, since a refresh lists only the children of the
    // folder on display.
    open({entry("a"), folder("F", {entry("x")}), entry("b")});
    m_callback->acceptFolders = false;
    onUi([](UICUtil::CUIStorageDeviceCatalog& browser) { browser.refresh(); });
    EXPECT_EQ(listed(), (Lines{"a", "b"}));
    m_callback->acceptFolders = true;
    m_callback->acceptEntries = false;
    onUi([](UICUtil::CUIStorageDeviceCatalog& browser) { browser.refresh(); });
    EXPECT_EQ(listed(), (Lines{"F"}));
}

TEST_F(BrowserLists, startIndexOne_selectsTheFirstNodeOfTheRoot_andHandsItToTheCallback)
{
    // The start index counts from one, so 1 selects list index 0. The entry is handed over
    // although `notify` is false here.
    open({entry("a"), entry("b")}, true, longParameter(195, 1));
    EXPECT_EQ(selected(), 0);
    EXPECT_EQ(told(), Lines{"cb visitEntry a"});
    endBrowser();
    settle();

    // Without a callback a folder at that index is opened.
    open({folder("F", {entry("x")}), entry("b")}, false, longParameter(195, 1));
    EXPECT_EQ(listed(), (Lines{"x"}));
}

TEST_F(BrowserLists, startNameInASubfolder_showsTheSubfolderWithTheEntrySelected_notifyHandsItOver)
{
    for (const bool notify : {false, true}) {
        SCOPED_TRACE(notify);
        // The name is searched for below the root too: "target.exp" lies in "Sub", where it is the
        // second node and so has index 1.
        open({entry("a"), folder("Sub", {entry("c"), entry("target.exp")})}, true, stringParameter(76, "target.exp"),
             notify);
        EXPECT_EQ(listed(), (Lines{"c", "target.exp"}));
        EXPECT_EQ(selected(), 1);
        EXPECT_EQ(told(), notify ? Lines{"cb visitEntry target.exp"} : Lines{});
        // The start parameter is used up by the opening and reads as null afterwards.
        onUi([](UICUtil::CUIStorageDeviceCatalog& browser) { EXPECT_TRUE(browser.getStartParameter().isNull()); });
        endBrowser();
        settle();
        m_states.take();
    }
    // A name nowhere in the tree shows the root.
    open({entry("a"), folder("Sub", {entry("c")})}, true, stringParameter(76, "missing"));
    EXPECT_EQ(listed(), (Lines{"a", "Sub"}));
    EXPECT_EQ(selected(), -1);
}

TEST_F(BrowserLists, goingUp_selectsTheFolderJustLeft)
{
    open({entry("a"), folder("One", {entry("x")}), folder("Two", {entry("y")})}, false);
    // With no callback attached, setting the value to a folder's index opens that folder: index 2
    // is "Two".
    onUi([](UICUtil::CUIStorageDeviceCatalog& browser) { browser.setValue(2.0f); });
    EXPECT_EQ(listed(), (Lines{"y"}));
    onUi([](UICUtil::CUIStorageDeviceCatalog& browser) {
        EXPECT_EQ(browser.getParentFolder()->getNodeName(), "Card");
        browser.openFolder(PCC::CCatalogNodeRef(browser.getParentFolder().get()));
    });
    EXPECT_EQ(listed(), (Lines{"a", "One", "Two"}));
    // "Two" is again at index 2, so the user lands on the folder just left and not at the top of
    // the list.
    EXPECT_EQ(selected(), 2);
    // The root has no parent, which ends the way up.
    onUi([](UICUtil::CUIStorageDeviceCatalog& browser) { EXPECT_TRUE(browser.getParentFolder().isNull()); });
}

TEST_F(BrowserLists, requiredParameters_enableMatchingEntries_andLimitTheSearch)
{
    // "a" carries 195=1 and 590=2, "b" carries 195=2 and 590=3, so a requirement on 590 separates
    // them while 195 serves as the search key.
    open({entry("a", {{195, longParameter(195, 1)}, {590, longParameter(590, 2)}}),
          entry("b", {{195, longParameter(195, 2)}, {590, longParameter(590, 3)}}), folder("F")});
    // Filled on "UI" and compared after the work, since the models belong to that thread's
    // browser.
    bool enabled[3] = {};
    onUi([&](UICUtil::CUIStorageDeviceCatalog& browser) {
        browser.setParameter(longParameter(590, 3));
        for (int index = 0; index < 3; ++index) {
            enabled[index] = browser.itemModel(static_cast<float>(index))->isEnabled();
        }
        // "a" does have 195=1, but its 590 is 2 and not the required 3, so the search passes it
        // over and returns null.
        EXPECT_TRUE(browser.selectEntryByParameter(longParameter(195, 1), false).isNull());
        // "b" meets both; with `true` it is also handed to the callback, the single "visitEntry b"
        // expected at the end.
        EXPECT_FALSE(browser.selectEntryByParameter(longParameter(195, 2), true).isNull());
        EXPECT_EQ(browser.getSelectedIndex(), 1);
        // A parameter without value takes the requirement back, null takes all back.
        browser.setParameter(PARI::CParameterRef(new PARI::CParameter(590)));
        EXPECT_TRUE(browser.getRequiredParameters().isEmpty());
        browser.setParameter(longParameter(590, 2));
        browser.setParameter({});
        EXPECT_TRUE(browser.getRequiredParameters().isEmpty());
    });
    EXPECT_FALSE(enabled[0]);
    EXPECT_TRUE(enabled[1]);
    EXPECT_TRUE(enabled[2]) << "folders follow the browser alone";
    EXPECT_EQ(told(), Lines{"cb visitEntry b"});
}

// The browser acts as a value model whose value is the selected index, so its limits follow from
// the number of listed nodes.
TEST_F(BrowserLists, valueModel_limitsAndEnabled_followTheShownFolder)
{
    open({entry("a"), entry("b")});
    onUi([](UICUtil::CUIStorageDeviceCatalog& browser) {
        // The maximum is the last index: two entries give 1. With no folder shown it falls to -1,
        // below the minimum, so the range is empty.
        EXPECT_EQ(browser.maximum(), 1.0f);
        EXPECT_EQ(browser.minimum(), 0.0f);
        EXPECT_TRUE(browser.isEnabled());
        EXPECT_EQ(browser.itemModel(5.0f), nullptr);
        EXPECT_EQ(browser.itemModel(0.0f), browser.itemModel(0.0f)) << "cached until the next refresh";
        browser.setValue(7.0f);
        // An index beyond the end is not clamped to 1; nothing becomes selected.
        EXPECT_EQ(browser.value(), -1.0f);
        browser.setEnabled(false);
        browser.setValue(1.0f);
        EXPECT_EQ(browser.value(), -1.0f) << "a disabled browser selects nothing";
        EXPECT_FALSE(browser.isEnabled());
        browser.setEnabled(true);
        // Showing no folder disables the browser even though it was enabled just before.
        browser.showFolder({});
        EXPECT_EQ(browser.maximum(), -1.0f);
        EXPECT_FALSE(browser.isEnabled());
        EXPECT_EQ(browser.indexOfNode(nullptr), -1);
    });
}

TEST_F(BrowserLists, aThumbnailViewChange_rebuildsTheList)
{
    open({entry("a")});
    m_callback->noteFolders = true;
    m_states.take();
    // The change is sent as a general message and not as a call on the browser, so `settle` has to
    // let it arrive before the lines are read.
    PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender sender;
    sender.sendMsgPARParameterChanged(longParameter(767, 1));
    settle();
    // The single "onFolderOpened" shows that the list was rebuilt once.
    EXPECT_EQ(told(), Lines{"cb onFolderOpened Card"});
    sender.sendMsgPARParameterChanged(PARI::CParameterRef(new PARI::CParameter(767)));
    settle();
    EXPECT_EQ(told(), Lines{}) << "a change to no value does nothing";
}

// Every case gets a device with one node and a browser of its own, so no text setting carries over
// to the next.
TEST_F(BrowserLists, nodeTexts_dropTheExtension_cutLongOnes_andFormatNumbers)
{
    struct SCase {
        devicetest::SPlannedNode node;
        std::int32_t textParameter;
        std::int32_t cut;
        std::string expected;
    };
    // Names lose ".exp", but the longer ending of "ab.cdef" stays. With a cut of 8, "Butterfly 2"
    // (11 characters) becomes its first 8 and two dots, while "Leaf" fits; a cut of 0 leaves the
    // length alone. Whole numbers print plainly, floats with two decimals, and other strings such
    // as "page.htm" keep their ending. An entry without the parameter, or text parameter -1, gives
    // an empty text. The 120-character name comes out as its first 99 characters, without dots.
    const std::vector<SCase> cases{
        {entry("design.exp"), 76, 0, "design"},
        {entry("abc"), 76, 0, "abc"},
        {entry("ab.cdef"), 76, 0, "ab.cdef"},
        {entry("Butterfly 2"), 76, 8, "Butterfl.."},
        {entry("Leaf"), 76, 8, "Leaf"},
        {entry("n", {{195, longParameter(195, 12)}}), 195, 0, "12"},
        {entry("f", {{14, floatParameter(14, 2.5f)}}), 14, 0, "2.50"},
        {entry("s", {{346, stringParameter(346, "page.htm")}}), 346, 0, "page.htm"},
        {entry("none"), 195, 0, ""},
        {entry("hidden.exp"), -1, 0, ""},
        {entry(std::string(120, 'x')), 76, 8, std::string(99, 'x')},
    };
    for (const SCase& item : cases) {
        SCOPED_TRACE(item.node.name);
        open({item.node});
        // The refresh comes after both settings because item models, once made, are kept until the
        // next one.
        onUi([&](UICUtil::CUIStorageDeviceCatalog& browser) {
            browser.setEntryTextParameter(item.textParameter);
            browser.setEntryTextCut(item.cut);
            browser.refresh();
        });
        EXPECT_EQ(textAt(0), item.expected);
        endBrowser();
        settle();
    }
}

TEST_F(BrowserLists, nameWhenNoThumbnail_showsTheBareName_whateverTheTextParameter)
{
    // The entry has no parameter 44, so it counts as one without a thumbnail; its value 3 under
    // 195 makes the two texts easy to tell apart.
    open({entry("rose.exp", {{195, longParameter(195, 3)}})}, false);
    onUi([](UICUtil::CUIStorageDeviceCatalog& browser) {
        browser.setEntryTextParameter(195);
        browser.refresh();
    });
    EXPECT_EQ(textAt(0), "3");
    onUi([](UICUtil::CUIStorageDeviceCatalog& browser) {
        browser.setNameWhenNoThumbnail(true);
        browser.refresh();
    });
    // The name takes the place of the chosen parameter's "3", and its extension is dropped as
    // usual.
    EXPECT_EQ(textAt(0), "rose");
}

// The pressed look is what sets a folder apart from an entry in the list. An entry's help page
// comes from its parameter 346 and is null when it has none.
TEST_F(BrowserLists, foldersArePressed_andEntriesShowTheirHelpPage)
{
    open({folder("F"), entry("e", {{346, stringParameter(346, "w1234.htm")}}), entry("plain")});
    onUi([](UICUtil::CUIStorageDeviceCatalog& browser) {
        UIF::CUIFPresentationModel* folderModel = browser.itemModel(0.0f);
        UIF::CUIFPresentationModel* entryModel = browser.itemModel(1.0f);
        EXPECT_TRUE(folderModel->isPressed());
        EXPECT_FALSE(entryModel->isPressed());
        ASSERT_NE(entryModel->helpPage(), nullptr);
        EXPECT_STREQ(entryModel->helpPage(), "w1234.htm");
        EXPECT_EQ(browser.itemModel(2.0f)->helpPage(), nullptr);
        // Only direct children count: the root holds "F", while "F" is empty. An entry or a null
        // node simply answers false.
        EXPECT_TRUE(browser.hasSubfolder(browser.getRootFolder()));
        EXPECT_FALSE(browser.hasSubfolder(browser.getNodeAt(0))) << "F holds no folder";
        EXPECT_FALSE(browser.hasSubfolder(browser.getNodeAt(1)));
        EXPECT_FALSE(browser.hasSubfolder({}));
    });
}

// Answers a thumbnail for the entry "asked" only.
class CThumbnailCB : public CRecordingCB {
public:
    using CRecordingCB::CRecordingCB;
    // Counts every question, whatever the answer, so a test can tell how often the browser had to
    // ask. A null parameter means there is no thumbnail to offer.
    PARI::CParameterRef getEntryInfo(SDDI::ILogicDevice* /*device*/, const PCC::CCatalogNodeRef& /*folder*/,
                                     const PCC::CCatalogEntry& entry) override
    {
        ++infoAsked;
        return entry.getNodeName() == "asked" ? thumbnail(true) : PARI::CParameterRef();
    }
    int infoAsked{0};
};

TEST_F(BrowserLists, thumbnails_theStoredOneFirst_thenTheCallbacksAnswer_elseThePlaceholder)
{
    open({entry("pic", {{44, thumbnail(true)}}), entry("asked"), entry("none")}, false);
    // Lives on the test's stack, while the browser lasts until `TearDown`; it therefore has to be
    // detached before the test returns.
    CThumbnailCB callback(m_states);
    std::vector<std::string> names;
    onUi([&](UICUtil::CUIStorageDeviceCatalog& browser) {
        // With neither a stored thumbnail nor a callback there is no provider at all, not even the
        // placeholder.
        EXPECT_EQ(browser.itemModel(2.0f)->bitmapProvider(), nullptr) << "no callback, nothing stored";
        browser.setCatalogCB(&callback);
        browser.refresh();
        for (float index : {0.0f, 1.0f, 2.0f}) {
            // A missing provider or one of another kind is written down as "-", so it shows up as
            // a difference in the comparison and not as a crash.
            auto* provider = dynamic_cast<UIF::CUIFStreamedBitmapProvider*>(browser.itemModel(index)->bitmapProvider());
            names.push_back(provider != nullptr ? provider->name() : "-");
        }
        // Detaches the callback, and the refresh then rebuilds the list without it, before the
        // callback goes out of scope.
        browser.setCatalogCB(nullptr);
        browser.refresh();
    });
    // "pic" and "asked" show thumbnails under their own entry names; "none" got a null answer and
    // falls back to the placeholder "usdf0023".
    EXPECT_EQ(names, (Lines{"pic", "asked", "usdf0023"}));
    // The two questions are for "asked" and "none", one each.
    EXPECT_EQ(callback.infoAsked, 2) << "a stored thumbnail is not asked for";
}

}  // namespace
}  // namespace browsertest
