// The test screen's page "Parameters" bound on the window thread: its "+" requests the next stitch count, its debug label shows only while the welcome text is the debug word.
#include "UiAppFixture.h"

#include "UIM43/testscreen/CUIM43TestScreen.h"

#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <mutex>
#include <vector>

namespace uiapptest {
namespace {

constexpr std::int32_t kCounterId = UIM43::CUIM43ParametersWindow::kCounterId;
constexpr std::int32_t kWelcomeTextId = 259;
// Inside the debug label, left of its text.
constexpr int kDebugX = 20;
constexpr int kDebugY = 205;

// Serves the stitch counter's change requests and notes the values asked for.
class CCounterOwner : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver {
public:
    // Serving starts with construction, which SetUp() does on the owner thread through makeOn().
    CCounterOwner() { setServing(kCounterId, true); }
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        // A request without a value, or with one that is not numeric, is kept as -1, so it shows
        // up in the compared list instead of vanishing.
        const PARI::CVariant* value = message.getParameter()->getValue();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back(value != nullptr && value->isNumeric() ? value->getLong() : -1);
    }
    // Moves the list out under the lock that the receiving side also takes, so a second call
    // returns just what has come in since the first.
    std::vector<std::int32_t> take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::move(m_requests);
    }

private:
    std::mutex m_mutex;
    std::vector<std::int32_t> m_requests;
};

class UiAppTestScreen : public UiAppFixture {
protected:
    void SetUp() override
    {
        UiAppFixture::SetUp();
        // The counter's owner has to exist before the page is bound and tapped, or there would be
        // nobody to serve the "+" request.
        m_owner = makeOn<CCounterOwner>(makeOwnerThread("Parameters", 10));
        runOn(m_thread, [&] {
            m_testScreen = std::make_unique<UIM43::CUIM43TestScreen>();
            m_testScreen->bindParameters();
            // The screen gives up its widget tree and the window root takes it over, which is why
            // TearDown() destroys the tree through m_root.
            m_testRoot = m_testScreen->releaseRoot();
            m_root->add(m_testRoot);
        });
        pump();
    }
    void TearDown() override
    {
        // Takes things down in the reverse order of SetUp(): the widget tree, then the screen
        // object whose parameters it is bound to, then the counter's owner. The first two go on
        // the window thread, where they were made.
        runOn(m_thread, [&] {
            m_root->destroy(m_testRoot);
            m_testScreen.reset();
        });
        pump();
        m_owner.reset();
        UiAppFixture::TearDown();
    }
    // Press and release are pumped one by one, so the press is handled before the release is
    // posted. The data field is 1 for the press and 0 for the release.
    void tap(int x, int y)
    {
        for (const std::uint16_t type : {PegMsg::kPointerDown, PegMsg::kPointerUp}) {
            PegMessage message(type);
            message.point = PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
            message.data = type == PegMsg::kPointerDown ? 1 : 0;
            m_queue.post(message);
            pump();
        }
    }
    void publish(PARI::CParameter* parameter)
    {
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(
            PARI::CParameterRef(parameter));
        settle();
        pump();
    }
    // Keeps the low 24 bits, so whatever the top byte holds cannot upset the comparison with a
    // colour.
    PegColor pixel(int x, int y) { return m_screen.getPixel(x, y) & 0xFFFFFFu; }

    std::unique_ptr<CCounterOwner> m_owner;
    std::unique_ptr<UIM43::CUIM43TestScreen> m_testScreen;
    PegThing* m_testRoot{nullptr};
};

TEST_F(UiAppTestScreen, parametersPage_plusRequestsTheNextCount_theDebugLabelShowsOnlyForTheDebugWord)
{
    // Gives "+" a known start: from 12 the tap must request 13.
    publish(new PARI::CParameter(kCounterId, new PARI::CVariant(std::int32_t{12})));
    // ">" twice: page "Deck", then page "Parameters".
    tap(456, 18);
    tap(456, 18);
    // An ASSERT, because the coordinates used below mean something only on this page.
    ASSERT_EQ(m_testScreen->pageSelector()->value(), static_cast<float>(UIM43::CUIM43TestScreen::kPageParameters));
    EXPECT_EQ(pixel(kDebugX, kDebugY), pegRgb(240, 240, 240));

    tap(250, 156);
    settle();
    // Comparing the whole list also shows that press and release together make one request, not
    // two.
    EXPECT_EQ(m_owner->take(), (std::vector<std::int32_t>{13}));

    struct SWord {
        const char* text;
        PegColor seen;
    };
    // Shows and hides the label twice, so that each change is seen in both directions. The longer
    // word rules out a comparison by prefix, and the empty text must hide the label too.
    for (const SWord& word : {SWord{"VORNA", pegRgb(255, 200, 0)}, SWord{"VORNAX", pegRgb(240, 240, 240)},
                              SWord{"VORNA", pegRgb(255, 200, 0)}, SWord{"", pegRgb(240, 240, 240)}}) {
        publish(new PARI::CParameter(kWelcomeTextId, new PARI::CVariant(word.text)));
        EXPECT_EQ(pixel(kDebugX, kDebugY), word.seen) << word.text;
    }
}

}  // namespace
}  // namespace uiapptest
