// Parameter adapters and their sets on the window thread: rounding and limits of change requests, value texts, one adapter per id, change notices; the window adapter base.
#include "support/MessageThreadsFixture.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "UICI/CUIGenericParameters.h"
#include "UICI/CUIParameters.h"
#include "UICI/IUIWinAdapter.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/IUIFTextProvider.h"

#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace uictltest {
namespace {

using PARI::CParameter;
using PARI::CParameterRef;
using PARI::CVariant;

// A parameter of `id` whose DEFAULT (and so effective) value is `value`.
CParameterRef makeParameter(std::int32_t id, CVariant* value, CVariant* min = nullptr, CVariant* max = nullptr)
{
    // The id is narrowed to 16 bits, so a larger one would wrap. A null min or max gives a
    // parameter without that limit.
    return CParameterRef(new CParameter(static_cast<std::uint16_t>(id), value, min, max));
}

// What a request asked for: the id and the value as text ("b1", "l2", "f0.4000").
struct SRequest {
    std::int32_t id{0};
    std::string value;
    // Lets whole request lists be compared with EXPECT_EQ, so a missing, extra or reordered
    // request fails as well as a wrong value.
    bool operator==(const SRequest& other) const { return id == other.id && value == other.value; }
};

// Used by the test framework to print a mismatch in readable form, such as 14=f0.4000.
std::ostream& operator<<(std::ostream& out, const SRequest& request)
{
    return out << request.id << "=" << request.value;
}

// Serves the change requests of its ids and notes them.
class CRequestRecorder : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver {
public:
    // Only the ids listed here are served, so a test that expects no request has to serve the id
    // first for the empty list to mean anything.
    explicit CRequestRecorder(std::vector<std::int32_t> ids)
    {
        for (std::int32_t id : ids) {
            setServing(id, true);
        }
    }
    // Runs on the owner's thread. The prefix records the type as well as the value, so a long 1
    // ("l1") and a bool true ("b1") stay distinct; a value of any other type leaves the text
    // empty.
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        const CVariant* value = message.getParameter()->getValue();
        std::string text;
        if (value->isBool()) {
            text = value->getBool() ? "b1" : "b0";
        } else if (value->isLong()) {
            text = "l" + std::to_string(value->getLong());
        } else if (value->isFloat()) {
            char buffer[32];
            // Four decimals hide the float's representation error while still telling steps of
            // 0.025 apart.
            std::snprintf(buffer, sizeof buffer, "f%.4f", static_cast<double>(value->getFloat()));
            text = buffer;
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back({message.getParameter()->getId(), text});
    }
    // Hands over the noted requests and leaves the list empty, so each take covers just what came
    // since the last one.
    std::vector<SRequest> take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<SRequest> taken;
        taken.swap(m_requests);
        return taken;
    }

private:
    std::mutex m_mutex;
    std::vector<SRequest> m_requests;
};

// The count is a plain int: it is raised on the window thread and read by the test once that
// thread has settled.
class CObserver : public UIF::CUIFModelCB {
public:
    void modelChanged() override { ++changes; }
    int changes{0};
};

// Uses two threads as the program does: the set and its adapters live on "UI", while change
// broadcasts and served requests run on "OWNER".
class UictlParams : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        // The table is shared by the whole process, and a new adapter starts from the value it
        // finds there, so leftovers would change the results.
        PARI::CCurrentValueTable::getInstance().releaseAll();
        m_ui = makeOwnerThread("UI");
        m_owner = makeOwnerThread("OWNER");
        m_set = makeOn<UICI::CUIParameters>(m_ui);
    }
    void TearDown() override
    {
        // A test may have destroyed the set itself to check what its adapters do afterwards.
        if (m_set != nullptr) {
            destroyOn(m_ui, m_set);
        }
        if (m_requests != nullptr) {
            destroyOn(m_owner, m_requests);
        }
        PARI::CCurrentValueTable::getInstance().releaseAll();
        // No test of this fixture may leave a recorded assertion behind, so this also checks the
        // silent paths, such as null results and missing values.
        EXPECT_TRUE(assertions().empty());
        MessageThreadsFixture::TearDown();
    }
    void serve(std::vector<std::int32_t> ids) { m_requests = makeOn<CRequestRecorder>(m_owner, std::move(ids)); }
    // The owner's change broadcast of `parameter`.
    void broadcast(const CParameterRef& parameter)
    {
        // Sent from the owner's thread; the settle afterwards lets the window thread take the
        // change, so callers can check the adapters straight away.
        runOn(m_owner, [&] {
            PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(parameter);
        });
        settle();
    }
    // The set's adapter of `id`, held by the test until `drop`.
    UICI::CUIParamAdapter* hold(std::int32_t id)
    {
        UICI::CUIParamAdapter* adapter = nullptr;
        // Lookup and retain happen in one visit to the window thread, so the adapter is never left
        // without a holder in between.
        runOn(m_ui, [&] {
            adapter = m_set->adapter(id);
            adapter->retain();
        });
        return adapter;
    }
    void drop(UICI::CUIParamAdapter* adapter)
    {
        // The last release ends the adapter, so it runs on the window thread and the pointer must
        // not be used afterwards.
        runOn(m_ui, [&] { adapter->release(); });
    }
    std::string textOf(UICI::CUIParamAdapter* adapter)
    {
        std::string text;
        // The text is copied while on the window thread, because the provider's buffer may change
        // with the next parameter change.
        runOn(m_ui, [&] { text = adapter->textProvider()->text(); });
        return text;
    }

    OMThread* m_ui{nullptr};
    OMThread* m_owner{nullptr};
    std::unique_ptr<UICI::CUIParameters> m_set;
    std::unique_ptr<CRequestRecorder> m_requests;
};

// Each row gives the parameter that fixes type and limits, the float passed to setValue, and the
// one request that must come out of it.
TEST_F(UictlParams, setValue_roundsAndLimitsByTheId_andRequestsTheIdsType)
{
    struct SCase {
        std::int32_t id;
        CParameterRef parameter;
        float input;
        std::string requested;
    };
    // Id 14 goes in steps of 0.025: 0.4124 is 16.496 steps, rounds to 16 and gives 0.4, while 3.0
    // stops at the limit 1.0. Id 334 wraps instead of stopping: -10 becomes 350 and 370 becomes
    // 10. Id 122 turns 0.5 into true and 0 into false. Id 475 cuts towards zero, so -2.9 gives -2,
    // not -3.
    const std::vector<SCase> cases = {
        {14, makeParameter(14, new CVariant(0.3f), new CVariant(0.0f), new CVariant(1.0f)), 0.4124f, "f0.4000"},
        {14, makeParameter(14, new CVariant(0.3f), new CVariant(0.0f), new CVariant(1.0f)), 3.0f, "f1.0000"},
        {334, makeParameter(334, new CVariant(0.0f), new CVariant(0.0f), new CVariant(360.0f)), -10.0f, "f350.0000"},
        {334, makeParameter(334, new CVariant(0.0f), new CVariant(0.0f), new CVariant(360.0f)), 370.0f, "f10.0000"},
        {122, makeParameter(122, new CVariant(false)), 0.5f, "b1"},
        {122, makeParameter(122, new CVariant(true)), 0.0f, "b0"},
        {475, makeParameter(475, new CVariant(std::int32_t{1})), 2.9f, "l2"},
        {475, makeParameter(475, new CVariant(std::int32_t{1})), -2.9f, "l-2"},
    };
    serve({14, 122, 334, 475});
    for (const SCase& one : cases) {
        // The broadcast comes before the adapter is fetched, so the adapter starts with this row's
        // type and limits; dropping it at the end makes the next row start afresh.
        broadcast(one.parameter);
        UICI::CUIParamAdapter* adapter = hold(one.id);
        runOn(m_ui, [&] { adapter->setValue(one.input); });
        settle();
        // The list must hold exactly one entry: a repeated request would fail too.
        EXPECT_EQ(m_requests->take(), (std::vector<SRequest>{{one.id, one.requested}}))
            << one.id << " set to " << one.input;
        drop(adapter);
    }
}

TEST_F(UictlParams, adapterWithoutOwner_sendsNothing)
{
    serve({14});
    broadcast(makeParameter(14, new CVariant(0.3f)));
    runOn(m_ui, [&] {
        // Made directly instead of through a set, so it has no owner to send its requests.
        auto* adapter = new UICI::CUIParamAdapter(14);
        adapter->retain();
        // Gives the adapter a current parameter, so that the missing owner is the one thing left
        // that can stop the request.
        adapter->parameterChanged(UICI::CUIParameters::currentParameter(14));
        adapter->setValue(0.5f);
        adapter->release();
    });
    settle();
    EXPECT_TRUE(m_requests->take().empty());
}

TEST_F(UictlParams, valueTexts_byTypeAndId)
{
    struct SCase {
        CParameterRef parameter;
        std::string text;
    };
    // For 769 a value of 60 still shows as 00:60 and 61 is the first to carry over, as 01:01. Id
    // 14 shows ten times its value with the second decimal only where needed: 0.45 gives 4.5,
    // 0.425 gives 4.25. Id 12 shows a hundred times its value rounded up from the half: 12.5 gives
    // 13. Id 334 shows 190 as 10.0, and 217 drops the letter after the number.
    const std::vector<SCase> cases = {
        {makeParameter(769, new CVariant(std::int32_t{60})), "00:60"},
        {makeParameter(769, new CVariant(std::int32_t{61})), "01:01"},
        {makeParameter(471, new CVariant(std::int32_t{125})), "02:05"},
        {makeParameter(14, new CVariant(0.45f)), "4.5"},
        {makeParameter(14, new CVariant(0.425f)), "4.25"},
        {makeParameter(337, new CVariant(std::int32_t{8})), "<8"},
        {makeParameter(337, new CVariant(std::int32_t{9})), "9"},
        {makeParameter(12, new CVariant(0.125f)), "13"},
        {makeParameter(334, new CVariant(190.0f)), "10.0"},
        {makeParameter(217, new CVariant("12N")), "12"},
        {makeParameter(122, new CVariant(true)), "1"},
        {makeParameter(475, new CVariant(std::int32_t{-3})), "-3"},
        {makeParameter(722, new CVariant(1.0f / 3.0f)), "0.33"},
    };
    for (const SCase& one : cases) {
        broadcast(one.parameter);
        UICI::CUIParamAdapter* adapter = hold(one.parameter->getId());
        EXPECT_EQ(textOf(adapter), one.text) << one.parameter->getId();
        drop(adapter);
    }
}

// A long parameter's number in kilobytes keeps every digit: the flash size
// 264212084 is no float (which would make it 264212080).
TEST_F(UictlParams, aLongParametersNumber_isShownExactly_aFloatsInItsSteps)
{
    // Floats of this size lie 16 apart, so the last digits survive only if the value never passes
    // through a float on its way to the text.
    broadcast(makeParameter(456, new CVariant(std::int32_t{264212084})));
    broadcast(makeParameter(334, new CVariant(264212084.0f)));
    UICI::CUIParamAdapter* flash = hold(456);
    UICI::CUIParamAdapter* angle = hold(334);
    runOn(m_ui, [&] {
        EXPECT_EQ(flash->wholeValue(), std::optional<std::int64_t>(264212084));
        // A float parameter offers no whole value even when it holds a whole number, so users of
        // the adapter must be ready for the empty optional.
        EXPECT_FALSE(angle->wholeValue().has_value());
        auto* kilobytes = new UIF::CUIFNumericTextPresentationModel(flash, "%.0f KB", 1.0f);
        kilobytes->retain();
        // The exact digits show that the model takes the adapter's whole value here, although its
        // format is one for floating-point numbers.
        EXPECT_STREQ(kilobytes->textProvider()->text(), "264212084 KB");
        kilobytes->release();
    });
    drop(flash);
    drop(angle);
}

// Nothing is broadcast, so both adapters exist without a parameter. The text is then an empty
// string rather than null, and visibility depends on the id: 54 stays visible where 475 does not.
TEST_F(UictlParams, withoutAValue_theTextIsEmpty_andOnlyThePresserFootStaysVisible)
{
    UICI::CUIParamAdapter* counter = hold(475);
    UICI::CUIParamAdapter* presserFoot = hold(54);
    runOn(m_ui, [&] {
        EXPECT_STREQ(counter->textProvider()->text(), "");
        EXPECT_FALSE(counter->isEnabled());
        EXPECT_FALSE(counter->isVisible());
        EXPECT_TRUE(presserFoot->isVisible());
    });
    drop(counter);
    drop(presserFoot);
}

TEST_F(UictlParams, looks_pressedSelectedEnabled)
{
    // Value, default and both limits equal: pressed and not enabled.
    broadcast(makeParameter(475, new CVariant(std::int32_t{5}), new CVariant(std::int32_t{5}),
                            new CVariant(std::int32_t{5})));
    // Tension 0.45 over the default 0.425: one step of 0.025 apart.
    CParameterRef tension = makeParameter(14, new CVariant(0.425f), new CVariant(0.0f), new CVariant(1.0f));
    // The constructor set the default; this sets the current value alone, so the two now differ,
    // which is what makes the adapter selected.
    tension->setFloat(0.45f);
    broadcast(tension);
    // Value and default are both 10, yet the adapter must report selected: for this id the rule is
    // not a comparison with the default.
    broadcast(makeParameter(313, new CVariant(std::int32_t{10})));
    UICI::CUIParamAdapter* counter = hold(475);
    UICI::CUIParamAdapter* thread = hold(14);
    UICI::CUIParamAdapter* foot = hold(313);
    runOn(m_ui, [&] {
        EXPECT_TRUE(counter->isPressed());
        // With both limits at 5 there is no other value to choose, so the control is disabled.
        EXPECT_FALSE(counter->isEnabled());
        EXPECT_FALSE(counter->isSelected());
        EXPECT_TRUE(thread->isSelected());
        EXPECT_FALSE(thread->isPressed());
        EXPECT_TRUE(thread->isEnabled());
        EXPECT_TRUE(foot->isSelected());
    });
    drop(counter);
    drop(thread);
    drop(foot);
}

// Both holds give the same object with two references. The set counts adapters, not references, so
// the count stays at 1 until the second drop.
TEST_F(UictlParams, oneAdapterPerId_untilItsLastRelease)
{
    UICI::CUIParamAdapter* first = hold(14);
    UICI::CUIParamAdapter* again = hold(14);
    EXPECT_EQ(first, again);
    EXPECT_EQ(m_set->adapterCount(), 1u);
    drop(again);
    EXPECT_EQ(m_set->adapterCount(), 1u);
    drop(first);
    EXPECT_EQ(m_set->adapterCount(), 0u);
    // A new request makes a new adapter that starts from the current parameter.
    broadcast(makeParameter(14, new CVariant(0.45f)));
    // The broadcast came while no adapter existed, so the text shows that a new one reads the
    // current parameter when it is made instead of waiting for the next change.
    UICI::CUIParamAdapter* fresh = hold(14);
    EXPECT_EQ(m_set->adapterCount(), 1u);
    EXPECT_EQ(textOf(fresh), "4.5");
    drop(fresh);
}

TEST_F(UictlParams, unchangedParameter_notifiesNobody_aChangedLimitDoes)
{
    UICI::CUIParamAdapter* adapter = hold(475);
    CObserver observer;
    // Observers are added and removed on the window thread, where the notices are sent. This one
    // lives on the test's stack, so it must be removed before the test returns.
    runOn(m_ui, [&] { adapter->addObserver(&observer); });
    broadcast(makeParameter(475, new CVariant(std::int32_t{7})));
    broadcast(makeParameter(475, new CVariant(std::int32_t{7})));
    // Two broadcasts, one notice: the second brought the same value and the same limits.
    EXPECT_EQ(observer.changes, 1);
    EXPECT_EQ(textOf(adapter), "7");
    // The value stays 7 and only a maximum is added. That must still notify, because limits decide
    // whether a control is enabled.
    broadcast(makeParameter(475, new CVariant(std::int32_t{7}), nullptr, new CVariant(std::int32_t{9})));
    EXPECT_EQ(observer.changes, 2);
    broadcast(makeParameter(475, new CVariant(std::int32_t{8}), nullptr, new CVariant(std::int32_t{9})));
    EXPECT_EQ(observer.changes, 3);
    EXPECT_EQ(textOf(adapter), "8");
    runOn(m_ui, [&] { adapter->removeObserver(&observer); });
    drop(adapter);
}

// The test's reference keeps the adapter alive after its set has gone. It must then be inert: a
// broadcast reaches no observer, and setValue sends no request although 475 is served.
TEST_F(UictlParams, setGoneFirst_itsAdaptersNeitherNotifyNorSend)
{
    serve({475});
    UICI::CUIParamAdapter* adapter = hold(475);
    CObserver observer;
    runOn(m_ui, [&] { adapter->addObserver(&observer); });
    destroyOn(m_ui, m_set);
    broadcast(makeParameter(475, new CVariant(std::int32_t{4})));
    runOn(m_ui, [&] { adapter->setValue(5.0f); });
    settle();
    EXPECT_EQ(observer.changes, 0);
    EXPECT_TRUE(m_requests->take().empty());
    runOn(m_ui, [&] { adapter->removeObserver(&observer); });
    drop(adapter);
}

// Generic adapters take their format from the caller. Four of them are held at once to show that
// the set tells them apart by id.
TEST_F(UictlParams, genericAdapter_formatsRoundsAndKeepsTheFirstFormat)
{
    serve({307});
    broadcast(makeParameter(307, new CVariant(std::int32_t{400}), new CVariant(std::int32_t{100}),
                            new CVariant(std::int32_t{900})));
    broadcast(makeParameter(722, new CVariant(2.75f)));
    broadcast(makeParameter(469, new CVariant(std::int32_t{125})));
    auto generic = makeOn<UICI::CUIGenericParameters>(m_ui);
    runOn(m_ui, [&] {
        UICI::CUIGenericParamAdapter* speed = generic->adapter(307, "%d /min");
        speed->retain();
        // The format counts only when the adapter is made; a later request for the same id returns
        // the existing adapter and its first format.
        EXPECT_EQ(generic->adapter(307, "other %d"), speed);
        EXPECT_STREQ(speed->textProvider()->text(), "400 /min");
        // 123 is rounded to 120 and 1000 is held to the limit 900, as the two requests at the end
        // show.
        speed->setValue(123.0f);
        speed->setValue(1000.0f);
        UICI::CUIGenericParamAdapter* tension = generic->adapter(722, "%d");
        tension->retain();
        // The integer format cuts the float 2.75 to 2 instead of rounding it to 3.
        EXPECT_STREQ(tension->textProvider()->text(), "2");
        // No parameter of this id was broadcast; the adapter is made and counted all the same.
        UICI::CUIGenericParamAdapter* plain = generic->adapter(722 + 1, "");
        plain->retain();
        UICI::CUIGenericParamAdapter* time = generic->adapter(469, "");
        time->retain();
        // With an empty format 125 is split into 2 and 5 without padding, unlike the 02:05 that
        // the plain set gives for 471.
        EXPECT_STREQ(time->textProvider()->text(), "2:5");
        EXPECT_EQ(generic->adapterCount(), 4u);
        for (UICI::CUIGenericParamAdapter* each : {speed, tension, plain, time}) {
            each->release();
        }
        EXPECT_EQ(generic->adapterCount(), 0u);
    });
    settle();
    EXPECT_EQ(m_requests->take(), (std::vector<SRequest>{{307, "l120"}, {307, "l900"}}));
    // The set was made on the window thread and is a local here, so the test destroys it there
    // itself; TearDown knows nothing of it.
    destroyOn(m_ui, generic);
}

TEST_F(UictlParams, setsGoneFirst_deleteTheAdaptersNobodyTook_andKeepTheHeldOnes)
{
    broadcast(makeParameter(307, new CVariant(std::int32_t{400})));
    broadcast(makeParameter(469, new CVariant(std::int32_t{125})));
    auto generic = makeOn<UICI::CUIGenericParameters>(m_ui);
    // Of each set the adapter of 307 is taken by nobody and the one of 469 held by the test, which keeps both
    // text providers: a deleted adapter detaches its provider, whose text then goes empty.
    struct SKept {
        // Held through the common base, so one list takes the adapters of both kinds of set.
        UIF::IUIFReferenceCounted* held;
        UIF::IUIFTextProvider* unheldText;
        UIF::IUIFTextProvider* heldText;
    };
    std::vector<SKept> kept;
    runOn(m_ui, [&] {
        const auto keep = [&kept](auto* unheld, auto* held) {
            held->retain();
            kept.push_back({held, unheld->textProvider(), held->textProvider()});
            // The providers get references of their own, so they can still be asked for their text
            // after their adapters are gone.
            kept.back().unheldText->retain();
            kept.back().heldText->retain();
            // Checks that there is a text to lose; otherwise the empty text later on would prove
            // nothing.
            EXPECT_STRNE(kept.back().unheldText->text(), "");
        };
        keep(m_set->adapter(307), m_set->adapter(469));
        keep(generic->adapter(307, "%d"), generic->adapter(469, "%d"));
    });
    destroyOn(m_ui, m_set);
    destroyOn(m_ui, generic);
    runOn(m_ui, [&] {
        for (const SKept& each : kept) {
            EXPECT_STREQ(each.unheldText->text(), "");
            // The held adapter still feeds its provider although the set that made it is gone.
            EXPECT_STRNE(each.heldText->text(), "");
            each.unheldText->release();
            each.heldText->release();
            each.held->release();
        }
    });
}

// A window that counts its closes.
class CWindow : public UICI::IUIWinAdapter {
public:
    void close() override { ++closes; }
    int closes{0};
};

TEST_F(UictlParams, windowAdapter_makesItsSetOnDemand_andItsCloseActionClosesOncePerRun)
{
    auto window = makeOn<CWindow>(m_ui);
    // The window has no set until an adapter is first asked for, so callers of parameters() have
    // to expect null.
    EXPECT_EQ(window->parameters(), nullptr);
    runOn(m_ui, [&] {
        UICI::CUIParamAdapter* first = window->parameterAdapter(14);
        UICI::CUIParamAdapter* second = window->parameterAdapter(14);
        EXPECT_EQ(first, second);
        first->retain();
        EXPECT_EQ(window->parameters()->adapterCount(), 1u);
        // The same action is run twice and must work both times, giving one close per run and 2 in
        // all.
        window->closeAction()->execute(nullptr);
        window->closeAction()->execute(nullptr);
        // Released while the window and its set still exist, on the thread they belong to.
        first->release();
    });
    EXPECT_EQ(window->closes, 2);
    destroyOn(m_ui, window);
}

// The model stands on its own, without a window or a set, and follows parameter 259 by itself.
TEST_F(UictlParams, debugVisibleModel_showsOnlyWhileTheWelcomeTextIsTheKeyword)
{
    UICI::IUIWinAdapter::CUIModelCheatVisible* model = nullptr;
    CObserver observer;
    runOn(m_ui, [&] {
        model = UICI::IUIWinAdapter::createDebugVisibleModel();
        model->retain();
        model->addObserver(&observer);
    });
    const auto visible = [&] {
        bool shown = false;
        runOn(m_ui, [&] { shown = model->isVisible(); });
        return shown;
    };
    EXPECT_FALSE(visible());
    broadcast(makeParameter(259, new CVariant("Hello")));
    EXPECT_FALSE(visible());
    // "Hello" leaves the model hidden but still notifies: observers hear of each change of the
    // text, not just of a change in visibility.
    EXPECT_EQ(observer.changes, 1);
    broadcast(makeParameter(259, new CVariant("VORNA")));
    EXPECT_TRUE(visible());
    EXPECT_EQ(observer.changes, 2);
    // The comparison is case-sensitive, so the same letters in lower case hide the model again.
    broadcast(makeParameter(259, new CVariant("vorna")));
    EXPECT_FALSE(visible());
    runOn(m_ui, [&] {
        model->removeObserver(&observer);
        model->release();
    });
}

// Without the graphic point the call returns null and records no assertion, which TearDown checks,
// so callers have to test the result.
TEST_F(UictlParams, temporaryScreen_withoutTheGraphicPoint_isNull)
{
    IOPI::SScreenRect rect;
    rect.right = 9;
    rect.bottom = 9;
    EXPECT_EQ(UICI::IUIWinAdapter::createTemporaryScreen(rect), nullptr);
}

}  // namespace
}  // namespace uictltest
