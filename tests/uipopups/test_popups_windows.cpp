// The exceptions and maintenance pop-ups in the main application: when they open and close, what they show, and what their buttons send.
#include "PopupRequests.h"
#include "PopupsFixture.h"

#include "UIM43/popups/CUIWinExceptions.h"
#include "UIM43/popups/CUIWinMaintenance.h"

#include "EXMI/CMsgEXMThrowException.h"
#include "MACI/CMsgMACChangeSystemMode.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "UICUtil/CUIModelExceptions.h"
#include "UICUtil/CUIModelMaintenance.h"
#include "UICUtil/IUIWinMsgBox.h"
#include "UIF/CUIFCardDeck.h"

#include <mutex>
#include <string>
#include <vector>

namespace uiapptest {
namespace {

using Lines = std::vector<std::string>;
using popupstest::CPopupRequests;

// Notes each box instead of showing it.
class CNotingBoxes : public UICUtil::IUIWinMsgBox::IFactory {
public:
    std::int32_t showMessageBox(std::int32_t boxType, const char* text, const PARI::CParameterRef& /*value*/,
                                UICUtil::IUIWinMsgBox** /*boxOut*/, const char* /*allowedCharacters*/) override
    {
        shown.push_back(std::to_string(boxType) + " " + (text != nullptr ? text : ""));
        return UICUtil::IUIWinMsgBox::kNotConfirmed;
    }
    // Filled by whichever thread asks for a box and not locked, so read it only after settle().
    Lines shown;
};

// The exceptions and maintenance pop-ups with the requests they send.
class PopupsWindows : public PopupsFixture {
protected:
    void SetUp() override
    {
        PopupsFixture::SetUp();
        m_requests = makeOn<CPopupRequests>(m_host);
        // The serving flags are changed on m_host, the thread the recorder lives on. TearDown
        // clears them there before it destroys the recorder.
        runOn(m_host, [&] {
            m_requests->setServing(UICUtil::CUIModelMaintenance::kLubricationId, true);
            m_requests->setServing(UICUtil::CUIModelMaintenance::kMaintenanceId, true);
        });
    }
    void TearDown() override
    {
        runOn(m_host, [&] {
            m_requests->setServing(UICUtil::CUIModelMaintenance::kLubricationId, false);
            m_requests->setServing(UICUtil::CUIModelMaintenance::kMaintenanceId, false);
        });
        destroyOn(m_host, m_requests);
        PopupsFixture::TearDown();
    }
    void raise(std::int32_t code, const std::string& info)
    {
        // Returns after settle() and pump(), so the pop-up can be checked directly afterwards.
        EXMI::CMsgEXMThrowException::CMsgEXMThrowExceptionSender().sendMsgEXMThrowException(code, 1, info);
        settle();
        pump();
    }
    void counter(std::int32_t id, std::int32_t value)
    {
        // Plays the parameter's owner announcing a new value. Tests use it both to make a reminder
        // due and to answer the reset request a button sent.
        auto* parameter = new PARI::CParameter(id, new PARI::CVariant(value));
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(
            PARI::CParameterRef(parameter));
        settle();
        pump();
    }
    UIM43::CUIWinExceptions& exceptionsWindow() { return *m_app->exceptionsWindow(); }
    UIM43::CUIWinMaintenance& maintenanceWindow() { return *m_app->maintenanceWindow(); }
    // The user value of the card the window's first deck shows, -1 for none.
    static float shownCard(UIF::CUIFWidget* root)
    {
        // Only the first child is considered, so a deck placed later among the children is not
        // found and gives -1.
        auto* deck = root != nullptr ? dynamic_cast<UIF::CUIFCardDeck*>(root->getFirstChild()) : nullptr;
        if (deck == nullptr || deck->currentCard() == nullptr) {
            return -1.0f;
        }
        return deck->currentCard()->widget()->userValue();
    }
    static float shownIndex(UIF::CUIFWidget* root)
    {
        // Reads the position from the deck's selector, not the card's user value. In the
        // exceptions window 0 is the list and 1 the trace card.
        auto* deck = root != nullptr ? dynamic_cast<UIF::CUIFCardDeck*>(root->getFirstChild()) : nullptr;
        return deck != nullptr ? deck->selector()->value() : -1.0f;
    }

    std::unique_ptr<CPopupRequests> m_requests;
};

TEST_F(PopupsWindows, exception_opensThePopupWithItsText_okCloses)
{
    enter(0);
    EXPECT_FALSE(exceptionsWindow().isOpen());
    raise(3, "X");
    ASSERT_TRUE(exceptionsWindow().isOpen());
    EXPECT_TRUE(expectScreen("exceptions_one.png"));
    tap(431, 242);
    EXPECT_FALSE(exceptionsWindow().isOpen());
    // Closing with OK also acknowledges the exception, so nothing stays pending.
    EXPECT_EQ(m_app->exceptions()->pendingCount(), 0u);
    EXPECT_TRUE(expectScreen("sewing_standin.png"));
}

TEST_F(PopupsWindows, ignoredAndLowMemoryCodes_openNothing_lowMemoryAsksForItsHelpBox)
{
    enter(0);
    auto* boxes = new CNotingBoxes();
    // The factory is swapped on m_thread, the earlier one being deleted before the new one is set.
    // The test keeps its pointer only to read the notes and does not delete the object.
    runOn(m_thread, [&] {
        UICUtil::IUIWinMsgBox::deleteFactory();
        UICUtil::IUIWinMsgBox::setFactory(boxes);
    });
    raise(28, "blocked");
    EXPECT_FALSE(exceptionsWindow().isOpen());
    raise(31, "low");
    settle();
    EXPECT_FALSE(exceptionsWindow().isOpen());
    EXPECT_EQ(m_app->exceptions()->pendingCount(), 0u);
    // A single entry proves that code 28 asked for no box and code 31 for exactly one.
    EXPECT_EQ(boxes->shown, (Lines{"1 htm://w4742.htm"}));
}

TEST_F(PopupsWindows, threeExceptions_twoRows_forwardPagesToTheThird_aLaterOneAddsARowToTheSameTree)
{
    enter(0);
    raise(3, "First");
    // The root is remembered to show that later exceptions extend the open window instead of
    // rebuilding it.
    UIF::CUIFWidget* const tree = exceptionsWindow().rootWidget();
    raise(4, "Second");
    raise(5, "Third");
    EXPECT_EQ(exceptionsWindow().rootWidget(), tree);
    EXPECT_TRUE(expectScreen("exceptions_three_first_page.png"));
    // With two rows to a page, "First" and "Second" fill the first page and "Third" is alone on
    // the second.
    tap(139, 242);
    EXPECT_TRUE(expectScreen("exceptions_three_second_page.png"));
    tap(431, 242);
    EXPECT_FALSE(exceptionsWindow().isOpen());
}

TEST_F(PopupsWindows, informationShowsTheTraceCard_cancelGoesBack_aNewOpeningStartsOnTheList)
{
    enter(0);
    raise(3, "X");
    EXPECT_EQ(shownIndex(exceptionsWindow().rootWidget()), 0.0f);
    tap(327, 242);
    EXPECT_EQ(shownIndex(exceptionsWindow().rootWidget()), 1.0f);
    // This is the spot that closes the window from the list. On the trace card it only goes back,
    // from index 1 to 0.
    tap(431, 242);
    EXPECT_EQ(shownIndex(exceptionsWindow().rootWidget()), 0.0f);
    tap(327, 242);
    EXPECT_EQ(shownIndex(exceptionsWindow().rootWidget()), 1.0f);
    // Acknowledged from elsewhere while on the trace card: the window closes.
    runOn(m_thread, [&] { m_app->exceptions()->acknowledgeAll(); });
    pump();
    EXPECT_FALSE(exceptionsWindow().isOpen());
    raise(6, "Again");
    ASSERT_TRUE(exceptionsWindow().isOpen());
    // The window was last closed on the trace card, so index 0 shows that the position is reset on
    // opening.
    EXPECT_EQ(shownIndex(exceptionsWindow().rootWidget()), 0.0f);
}

TEST_F(PopupsWindows, oilingDue_opensItsCard_okResetsTheCounterAndClosesAtOnce)
{
    enter(0);
    counter(254, 1);
    ASSERT_TRUE(maintenanceWindow().isOpen());
    EXPECT_EQ(shownCard(maintenanceWindow().rootWidget()), 1.0f);
    EXPECT_TRUE(expectScreen("maintenance_oiling.png"));
    tap(450, 241);
    EXPECT_FALSE(maintenanceWindow().isOpen());
    // The button only requests the value 0; the window closes without waiting for the counter to
    // change.
    EXPECT_EQ(m_requests->take(), (Lines{"254=0"}));
    // Until the owner answers the reminder stays.
    EXPECT_EQ(m_app->maintenance()->reminder(), 1);
    // Now the owner's answer arrives, which clears the reminder and must not open the window
    // again.
    counter(254, 0);
    EXPECT_EQ(m_app->maintenance()->reminder(), 0);
    EXPECT_FALSE(maintenanceWindow().isOpen());
}

TEST_F(PopupsWindows, serviceDueWhileOpen_switchesTheCardInTheSameTree)
{
    enter(0);
    counter(254, 1);
    UIF::CUIFWidget* const tree = maintenanceWindow().rootWidget();
    // Oiling is still due when service becomes due, and card 2 replaces card 1.
    counter(252, 1);
    EXPECT_EQ(maintenanceWindow().rootWidget(), tree);
    EXPECT_EQ(shownCard(tree), 2.0f);
    EXPECT_TRUE(expectScreen("maintenance_service.png"));
    // Counter 252 still stands at 1, yet the zero for 254 is enough to close the window.
    counter(254, 0);
    EXPECT_FALSE(maintenanceWindow().isOpen());
}

TEST_F(PopupsWindows, cleaningDue_asksForSetupOnce_closedByTheUserStaysClosedUntilTheReminderChanges)
{
    enter(0);
    counter(850, -1);
    // The repeated value must not ask again: two messages, one "mode 3/166" in the log.
    counter(850, -1);
    EXPECT_EQ(m_requests->take(), (Lines{"mode 3/166"}));
    ASSERT_TRUE(maintenanceWindow().isOpen());
    EXPECT_EQ(shownCard(maintenanceWindow().rootWidget()), 3.0f);
    EXPECT_TRUE(expectScreen("maintenance_cleaning_guide.png"));
    // Continue shows the cleaning step.
    tap(377, 244);
    EXPECT_TRUE(expectScreen("maintenance_cleaning_step.png"));
    // Closes the window without resetting anything, so reminder 3 stays. The same value again
    // leaves the window closed, while 254 changes the reminder and opens it.
    tap(459, 22);
    EXPECT_FALSE(maintenanceWindow().isOpen());
    EXPECT_EQ(m_app->maintenance()->reminder(), 3);
    counter(850, -1);
    EXPECT_FALSE(maintenanceWindow().isOpen());
    counter(254, 1);
    EXPECT_TRUE(maintenanceWindow().isOpen());
}

TEST_F(PopupsWindows, serviceRunMode_opensNoMaintenanceWindow)
{
    enter(2);
    counter(254, 1);
    EXPECT_FALSE(maintenanceWindow().isOpen());
    EXPECT_EQ(m_app->maintenance()->reminder(), 0);
    enter(0);
    // The counter is sent anew because the one sent in run mode 2 left the reminder at 0.
    counter(254, 1);
    EXPECT_TRUE(maintenanceWindow().isOpen());
}

}  // namespace
}  // namespace uiapptest
