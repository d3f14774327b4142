// The help key's context help: the overlay, the page of the touched element, its close button, the key as a toggle and the knobs over a shown page.
#include "WelcomeFixture.h"

#include "UIM43/application/CUIActionContextHelp.h"

#include "KICI/CMsgKICKeyStateChanged.h"
#include "UICUtil/CUIManualIncrementEncoder.h"
#include "UICUtil/CUIVFMActionDelegator.h"
#include "UIF/CUIFContextHelpDialog.h"
#include "UIF/CUIFHTMLPanel.h"
#include "VFM/CKeyCodeMap.h"
#include "VFM/CKeyCodeMapEntry.h"

#include <gtest/gtest.h>

namespace uiapptest {
namespace {

constexpr std::uint16_t kHelpKey = 0;
constexpr std::uint16_t kHelpFunction = 39;

class UiContextHelp : public WelcomeFixture {
protected:
    void SetUp() override
    {
        VFM::CKeyCodeMap::Entries entries;
        entries.push_back(std::make_unique<VFM::CKeyCodeMapEntry>(kHelpFunction, std::vector<std::uint16_t>{kHelpKey},
                                                                  true, 0, std::vector<std::uint16_t>{}));
        // The map is replaced before the base SetUp runs, so the application set up there finds
        // key 0 on function 39 from the start.
        VFM::CKeyCodeMap::destroyInstance();
        ASSERT_NE(VFM::CKeyCodeMap::createInstance(std::move(entries)), nullptr);
        WelcomeFixture::SetUp();
    }
    void TearDown() override
    {
        // One more release, so that no test leaves the key down; it has to be worked off before
        // the base TearDown.
        m_keys.sendMsgKICKeyStateChanged(kHelpKey, false);
        settle();
        pump();
        WelcomeFixture::TearDown();
    }
    // Down and up are settled one after the other, so one call is one full press. With the key as
    // a toggle, a first call opens the help and a second one closes it.
    void pressHelpKey()
    {
        m_keys.sendMsgKICKeyStateChanged(kHelpKey, true);
        settle();
        m_keys.sendMsgKICKeyStateChanged(kHelpKey, false);
        settle();
        pump();
    }
    UIF::CUIFContextHelpDialog* dialog() { return UIF::CUIFContextHelpDialog::openDialog(); }
    UIM43::CUIActionContextHelp::CWinContextHelp* helpWindow()
    {
        // Null when no dialog is open and also when its help is of another class, so a caller
        // checks the result before using it.
        return dialog() != nullptr ? dynamic_cast<UIM43::CUIActionContextHelp::CWinContextHelp*>(dialog()->help())
                                   : nullptr;
    }
    std::size_t knobBindings(std::int32_t code) { return m_app->knob(code)->stackSize(); }

    KICI::CMsgKICKeyStateChanged::CMsgKICKeyStateChangedSender m_keys;
};

TEST_F(UiContextHelp, helpKey_showsTheOverlay_aTapShowsItsPage_closeReturnsToTheScreenBelow)
{
    enter(0);
    pressHelpKey();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(expectScreen("contexthelp_overlay.png"));
    // The middle of the 480 by 272 screen: 480 / 2 = 240 and 272 / 2 = 136.
    tap(240, 136);
    EXPECT_EQ(UIF::CUIFContextHelpDialog::chosenPage(), "w4724.htm");
    UIM43::CUIActionContextHelp::CWinContextHelp* const help = helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->helpShownModel()->value(), 1.0f);
    EXPECT_TRUE(expectScreen("contexthelp_page.png"));
    tap(456, 22);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(expectScreen("popups_sewing.png"));
}

TEST_F(UiContextHelp, helpKeyTwice_opensAndClosesWithoutAPage)
{
    enter(0);
    pressHelpKey();
    ASSERT_NE(dialog(), nullptr);
    pressHelpKey();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(expectScreen("popups_sewing.png"));
    // A run of the action while one is open answers false.
    bool opened = true;
    // Starts as the opposite of the expected answer, so a block that did not run would fail the
    // test.
    bool second = true;
    runOn(m_thread, [&] {
        // Counted: whoever holds it last deletes it.
        auto* action = new UIM43::CUIActionContextHelp();
        // The test's own reference keeps the action valid for the second open call, whatever the
        // first one does with it.
        action->retain();
        opened = action->open();
        second = action->open();
        action->release();
    });
    pump();
    EXPECT_TRUE(opened);
    EXPECT_FALSE(second);
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(UiContextHelp, knobs_scrollAShownPage_andGetTheirBindingsBackOnClose)
{
    enter(0);
    const std::size_t before1 = knobBindings(1);
    const std::size_t before2 = knobBindings(2);
    pressHelpKey();
    // The overlay by itself stacks nothing on the knobs, the page does: a knob with n bindings has
    // n + 1 while the page is shown and n again after the close button.
    EXPECT_EQ(knobBindings(1), before1);
    tap(240, 136);
    EXPECT_EQ(knobBindings(1), before1 + 1);
    EXPECT_EQ(knobBindings(2), before2 + 1);
    tap(456, 22);
    EXPECT_EQ(knobBindings(1), before1);
    EXPECT_EQ(knobBindings(2), before2);
}

TEST_F(UiContextHelp, welcomeText_mapsTheHelpKeyAgain_butNotForTheDebugWord)
{
    enter(0);
    publishText(kWelcomeTextId, "VORNA");
    pressHelpKey();
    EXPECT_EQ(dialog(), nullptr);
    // Another text is enough to bring the key back; the same press that did nothing under the
    // debug word now opens the overlay.
    publishText(kWelcomeTextId, "Hello");
    pressHelpKey();
    EXPECT_NE(dialog(), nullptr);
    pressHelpKey();
    EXPECT_EQ(dialog(), nullptr);
}

}  // namespace
}  // namespace uiapptest
