// The system-mode window in the main application: which sub modes open it and with what, the energy-saving screen's wake key, the machine-state view that key 600 toggles, and pairing a wireless foot control.
#include "PopupsFixture.h"

#include "UIM43/popups/CUIWinSystemMode.h"

#include "KICI/CMsgKICKeyStateChanged.h"
#include "KICI/MessageCreators.h"
#include "MACI/CMsgMACChangeSystemMode.h"
#include "MACI/CMsgMACSystemModeChanged.h"
#include "MSGI/IMsgReceiver.h"
#include "MSGI/IMsgSender.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFPanel.h"
#include "USSI/CMsgUSSSet.h"
#include "WFCI/CMsgWFCAcceptNewFootControl.h"
#include "WFCI/CMsgWFCNewFootControlPedalPressed.h"

#include "support/CLineLog.h"

#include <string>
#include <vector>

namespace uiapptest {
namespace {

using Lines = std::vector<std::string>;

// The mode requests and foot-control answers, as "mode <run>/<sub>" and "accept <id> <flag>".
class CSystemModeRequests : public MACI::CMsgMACChangeSystemMode::CMsgMACChangeSystemModeReceiver {
public:
    // The answer class has no typed receiver: its channel is read plainly.
    class CAnswers : public MSGI::IMsgReceiver {
    public:
        // Subscribes to the answer's class channel and keeps a reference to a log it does not own.
        explicit CAnswers(testsupport::CLineLog& log)
            : IMsgReceiver(&WFCI::CMsgWFCAcceptNewFootControl::getClassChannel()), m_log(log)
        {
        }
        void receive(const MSGI::IMessage& message) override
        {
            // Only the class channel of this message type is subscribed, which is what the
            // unchecked cast relies on.
            const auto& answer = static_cast<const WFCI::CMsgWFCAcceptNewFootControl&>(message);
            m_log.add("accept " + answer.getID() + " " + (answer.getAccept() ? "true" : "false"));
        }

    private:
        testsupport::CLineLog& m_log;
    };

    // Both receivers write to one log, so mode requests and pairing answers keep their common
    // order. The log is declared before m_answers, so it is built first and destroyed last, and
    // the reference held by m_answers stays valid.
    CSystemModeRequests() : m_answers(log) {}
    void onMsgMACChangeSystemMode(const MACI::CMsgMACChangeSystemMode& message) override
    {
        log.add("mode " + std::to_string(message.getRunMode()) + "/" + std::to_string(message.getSubMode()));
    }

    testsupport::CLineLog log;

private:
    CAnswers m_answers;
};

// Sends on whatever channel it is given; pedal() uses it to put a message on that message's own
// class channel.
class CPlainSender : public MSGI::IMsgSender {
public:
    explicit CPlainSender(MSGI::IMsgChannel* channel) : IMsgSender(channel) {}
};

class PopupsSystemMode : public PopupsFixture {
protected:
    static constexpr std::int32_t kWakeKey = UIM43::CUIWinSystemMode::kWakeKey;

    void SetUp() override
    {
        // The machine-state view lists every observable: none is left of a
        // safety-circuit request an earlier test sent.
        USSI::CMsgUSSSet::resetLastActivate();
        PopupsFixture::SetUp();
        // The energy-saving screen's touch areas make the key messages by name.
        KICI::registerMessageCreators();
        // The recorder is created on m_host and has to be destroyed there too. It listens before
        // the first mode is entered, so a request sent from then on lands in the log.
        m_requests = makeOn<CSystemModeRequests>(m_host);
        enter(0);
    }
    void TearDown() override
    {
        // This comes before the base TearDown, while the m_host thread of the base fixture can
        // still run the destruction.
        destroyOn(m_host, m_requests);
        // The pressed state is read through a static function and so outlives the fixture. A test
        // that stops early with the wake key down would otherwise pass it on to the next test.
        KICI::CMsgKICKeyStateChanged::CMsgKICKeyStateChangedSender().sendMsgKICKeyStateChanged(kWakeKey, false);
        settle();
        PopupsFixture::TearDown();
        // The current mode pair is static state as well, so it is reset for the next test.
        MACI::CMsgMACSystemModeChanged::resetCurrentSystemMode();
    }
    // The machine controller's broadcast of the new mode pair.
    void modeChanged(std::int32_t runMode, std::int32_t subMode)
    {
        // Like the other senders below, this returns only after settle() and pump(), so a test can
        // check the window on its next line.
        MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedSender().sendMsgMACSystemModeChanged(runMode, subMode);
        settle();
        pump();
    }
    void key(std::int32_t code, bool pressed)
    {
        KICI::CMsgKICKeyStateChanged::CMsgKICKeyStateChangedSender().sendMsgKICKeyStateChanged(code, pressed);
        settle();
        pump();
    }
    void pedal(const std::string& id)
    {
        // The message is handed to send() and neither used nor deleted here afterwards.
        auto* message = new WFCI::CMsgWFCNewFootControlPedalPressed();
        message->setID(id);
        CPlainSender(&WFCI::CMsgWFCNewFootControlPedalPressed::getClassChannel()).send(message);
        settle();
        pump();
    }
    void machineModel(std::int32_t model)
    {
        // The new parameter goes straight into a CParameterRef; the test keeps no pointer to it
        // and does not delete it.
        auto* parameter = new PARI::CParameter(UIM43::CUIWinSystemMode::kModelId, new PARI::CVariant(model));
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(
            PARI::CParameterRef(parameter));
        settle();
        pump();
    }
    UIM43::CUIWinSystemMode& window() { return *m_app->systemModeWindow(); }
    // The user value of the main deck's card, -1 for none.
    float shownCard()
    {
        // The result is -1 both without a deck and with a deck that shows no card. The second case
        // is what sub mode 174 is expected to give. User values are small whole numbers, which a
        // float holds exactly, so tests compare them with ==.
        auto* deck = deckIn(window().rootWidget());
        if (deck == nullptr || deck->currentCard() == nullptr) {
            return -1.0f;
        }
        return deck->currentCard()->widget()->userValue();
    }
    static UIF::CUIFCardDeck* deckIn(PegThing* parent)
    {
        // Looks at direct children only and returns the first deck in sibling order. A null parent
        // gives null, so calls can be chained.
        for (PegThing* child = parent != nullptr ? parent->getFirstChild() : nullptr; child != nullptr;
             child = child->getNext()) {
            if (auto* deck = dynamic_cast<UIF::CUIFCardDeck*>(child)) {
                return deck;
            }
        }
        return nullptr;
    }
    // The slide show of the energy-saving screen's second card: its slide deck.
    UIF::CUIFCardDeck* slideDeck()
    {
        UIF::CUIFCardDeck* const main = deckIn(window().rootWidget());
        // The main deck must be showing a card when this is called, since its current card is used
        // without a null check. The slide show test opens sub mode 181 first.
        UIF::CUIFCardDeck* const eco = main != nullptr ? deckIn(main->currentCard()->widget()) : nullptr;
        if (eco == nullptr || eco->cardCount() < 2) {
            return nullptr;
        }
        // If the second card's widget is not itself a deck, the cast gives null, the loop is
        // skipped and the result is null.
        UIF::CUIFCardDeck* deck = dynamic_cast<UIF::CUIFCardDeck*>(eco->card(1)->widget());
        // Nested by model: follow the shown cards down to the panel that holds the slides.
        while (deck != nullptr && deck->currentCard() != nullptr) {
            // A shown card that is itself a deck is one more level to descend. The first one that
            // is not a deck is taken as the panel, and the deck among its direct children is the
            // result.
            PegThing* const shown = deck->currentCard()->widget();
            if (auto* nested = dynamic_cast<UIF::CUIFCardDeck*>(shown)) {
                deck = nested;
                continue;
            }
            return deckIn(shown);
        }
        return nullptr;
    }
    static std::string pictureOf(UIF::CUIFWidget* slide)
    {
        // Every missing link, from the visual aspect to a provider of another type, ends in an
        // empty string. A slide without a named picture thus appears as an empty entry in the
        // compared list instead of stopping the test.
        UIF::CUIFVisualAspect* const look = slide->currentVisualAspect();
        UIF::CUIFBitmapDescriptor* const background = look != nullptr ? look->findBackgroundBitmap() : nullptr;
        auto* named =
            background != nullptr ? dynamic_cast<UIF::CUIFStreamedBitmapProvider*>(background->provider()) : nullptr;
        return named != nullptr ? named->name() : std::string();
    }

    std::unique_ptr<CSystemModeRequests> m_requests;
};

TEST_F(PopupsSystemMode, machineLocked_showsTheEcoScreen_aTouchPressesTheWakeKey_leavingReleasesItAndCloses)
{
    modeChanged(0, 181);
    ASSERT_TRUE(window().isOpen());
    EXPECT_EQ(shownCard(), 181.0f);
    EXPECT_TRUE(expectScreen("systemmode_eco.png"));
    // The key is still pressed after the tap has finished; the check after the next mode change
    // shows that leaving the screen releases it.
    tap(240, 136);
    EXPECT_TRUE(KICI::CMsgKICKeyStateChanged::isKeyPressed(kWakeKey));
    modeChanged(0, 0);
    EXPECT_FALSE(window().isOpen());
    EXPECT_FALSE(KICI::CMsgKICKeyStateChanged::isKeyPressed(kWakeKey));
    EXPECT_TRUE(expectScreen("sewing_standin.png"));
}

TEST_F(PopupsSystemMode, subModesOpenTheirCardOnlyWhenMarked)
{
    struct SCase {
        std::int32_t subMode;
        bool open;
        float card;
    };
    // 176 is not marked; 174 has no card of its own (the background alone); 175 the hourglass.
    for (const SCase& c : {SCase{176, false, -1.0f}, SCase{174, true, -1.0f}, SCase{175, true, 175.0f},
                           SCase{120, true, 120.0f}, SCase{0, false, -1.0f}}) {
        SCOPED_TRACE(c.subMode);
        // The window is not closed between cases, so order matters: 176 is tried while closed, 174
        // opens the window, 175 and 120 change the card while it is open, and 0 closes it.
        modeChanged(0, c.subMode);
        EXPECT_EQ(window().isOpen(), c.open);
        // For closed cases the card is not read, so the -1 in those rows is never compared.
        if (c.open) {
            EXPECT_EQ(shownCard(), c.card);
        }
    }
    modeChanged(0, 174);
    EXPECT_TRUE(expectScreen("systemmode_background.png"));
    modeChanged(0, 175);
    EXPECT_TRUE(expectScreen("systemmode_hourglass.png"));
    modeChanged(0, 0);
    EXPECT_FALSE(window().isOpen());
}

TEST_F(PopupsSystemMode, key600_togglesTheMachineStateView_itsReleaseDoesNothing)
{
    key(600, true);
    ASSERT_TRUE(window().isOpen());
    EXPECT_EQ(shownCard(), 207.0f);
    // With no sub mode's card underneath, the view's own number 207 is also reported as the shown
    // sub mode.
    EXPECT_EQ(window().shownSubMode(), 207);
    EXPECT_TRUE(expectScreen("systemmode_observables.png"));
    key(600, false);
    EXPECT_TRUE(window().isOpen());
    key(600, true);
    EXPECT_FALSE(window().isOpen());
}

TEST_F(PopupsSystemMode, overTheEcoScreen_theViewsEscReturnsToIt_withoutClosing)
{
    modeChanged(0, 181);
    key(600, true);
    EXPECT_EQ(shownCard(), 207.0f);
    // The view only covers the eco screen: the card is 207 while the shown sub mode remains 181,
    // which is where Esc returns to.
    EXPECT_EQ(window().shownSubMode(), 181);
    tap(445, 251);
    EXPECT_TRUE(window().isOpen());
    EXPECT_EQ(shownCard(), 181.0f);
    // A mode change to a marked sub mode shows its card also over the view.
    key(600, true);
    modeChanged(0, 175);
    EXPECT_EQ(shownCard(), 175.0f);
    modeChanged(0, 0);
    EXPECT_FALSE(window().isOpen());
}

TEST_F(PopupsSystemMode, theViewsPages_andItsSewButtonAsksForSewing)
{
    key(600, true);
    // The same spot pages forward twice, from the observables to the parameters and then to the
    // tracks.
    tap(251, 251);
    EXPECT_TRUE(expectScreen("systemmode_parameters.png"));
    tap(251, 251);
    // The speed track (the list's ninth item) switched on draws its curve and label.
    auto* speed = new PARI::CParameter(484, new PARI::CVariant(std::vector<double>{0.0, 120.0, 60.0, 400.0, 380.0}));
    PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(
        PARI::CParameterRef(speed));
    settle();
    tap(396, 218);
    EXPECT_TRUE(expectScreen("systemmode_tracks.png"));
    tap(186, 251);
    tap(24, 251);
    // The log has been filling since SetUp, so this also proves that paging and switching on the
    // track sent no request. Taking the entries here ties the next one, 2/0, to the next tap
    // alone.
    EXPECT_EQ(m_requests->log.take(), (Lines{"mode 0/0"}));
    tap(67, 251);
    EXPECT_EQ(m_requests->log.take(), (Lines{"mode 2/0"}));
}

TEST_F(PopupsSystemMode, pairing_acceptsEveryPedalPress_otherwiseNone)
{
    // Presses before and after sub mode 182 must leave no entry. Of the four presses, only the two
    // sent during pairing are answered, each with its own id.
    pedal("A1");
    modeChanged(0, 182);
    pedal("A1");
    pedal("B7");
    modeChanged(0, 0);
    pedal("A1");
    EXPECT_EQ(m_requests->log.take(), (Lines{"accept A1 true", "accept B7 true"}));
}

TEST_F(PopupsSystemMode, theSlideShowFollowsTheMachineModel)
{
    struct SCase {
        std::int32_t model;
        Lines slides;
    };
    for (const SCase& c : {SCase{23, {"BILD1", "MOTIV0725_SMALL", "MOTIV0499_SMALL"}},
                           SCase{21, {"BILD1", "SAILORINTRO1682-SMALL", "SAILORINTRO1686-SMALL"}},
                           SCase{20, {"BILD1", "IMG_2947_SMALL", "IMG_2884_SMALL", "IMG_2980_SMALL"}}}) {
        SCOPED_TRACE(c.model);
        // The model is sent while the window is closed; the 0/0 at the end of each pass closes it
        // again for the next model.
        machineModel(c.model);
        modeChanged(0, 181);
        // The movie button shows the slide show.
        tap(337, 135);
        UIF::CUIFCardDeck* const slides = slideDeck();
        ASSERT_NE(slides, nullptr);
        Lines shown;
        // Comparing the whole list checks number and order as well as names: models 23 and 21 have
        // three slides, model 20 has four.
        for (std::size_t i = 0; i < slides->cardCount(); ++i) {
            shown.push_back(pictureOf(slides->card(i)->widget()));
        }
        EXPECT_EQ(shown, c.slides);
        modeChanged(0, 0);
    }
}

TEST_F(PopupsSystemMode, markingThePastTheLastSubModeChangesNothing)
{
    // 207 is the card of the view that key 600 opens, but it lies outside the sub modes that can
    // be marked. The call is ignored, so a mode change to 0/207 opens nothing.
    runOn(m_thread, [&] { window().showForSubMode(207, true); });
    EXPECT_FALSE(window().isShownForSubMode(207));
    modeChanged(0, 207);
    EXPECT_FALSE(window().isOpen());
}

}  // namespace
}  // namespace uiapptest
