// The toolkit's models: counting, observers, the plain and derived models, and the actions.
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFValueModel.h"
#include "UIF/IUIFActionCB.h"

#include "OSSI/Assert.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace UIF;

// Counts its own destruction.
class CCountedModel : public CUIFDefaultValueModel {
public:
    // The destructor writes through `destroyed`, so the counter must outlive the model.
    explicit CCountedModel(int* destroyed) : m_destroyed(destroyed) {}
    ~CCountedModel() override { ++*m_destroyed; }

private:
    int* m_destroyed;
};

// Writes its id to a log that several observers can share, so the log also shows the order in
// which they were called. The id goes in before the hook runs, so it is recorded even if the hook
// changes the observer list.
class CCountingObserver : public CUIFModelCB {
public:
    CCountingObserver(std::vector<int>* log, int id) : m_log(log), m_id(id) {}
    void modelChanged() override
    {
        m_log->push_back(m_id);
        if (onChange) {
            onChange();
        }
    }
    // Empty unless a test sets it. It runs inside the model's notification, so it can add or
    // remove observers while the model is still going through them.
    std::function<void()> onChange;

private:
    std::vector<int>* m_log;
    int m_id;
};

// Holds a model for the test's lifetime.
template <typename T> struct Held {
    // A model starts with a count of zero, so wrapping a fresh one makes this holder its owner,
    // and the release in the destructor destroys it unless another holder remains. Copying is
    // deleted because a copy would release a count it never took.
    T* model;
    explicit Held(T* m) : model(m) { model->retain(); }
    ~Held() { model->release(); }
    T* operator->() const { return model; }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
};

// Returns a model nobody holds yet: the caller must put it in a Held, or it is never released. The
// value may lie outside the range, since the model keeps it as given.
CUIFDefaultValueModel* valueModel(float value, float minimum = 0.0f, float maximum = 1.0f)
{
    auto* m = new CUIFDefaultValueModel();
    m->setMinimum(minimum);
    m->setMaximum(maximum);
    m->setValue(value);
    return m;
}

TEST(UIFModels, retainRelease_destroysAtLastRelease)
{
    int destroyed = 0;
    auto* m = new CCountedModel(&destroyed);
    // Creation takes no count. The two retains below raise it to 2, so the first release only
    // brings it to 1 and the second destroys the model.
    EXPECT_EQ(m->referenceCount(), 0);
    m->retain();
    m->retain();
    m->release();
    EXPECT_EQ(destroyed, 0);
    m->release();
    EXPECT_EQ(destroyed, 1);
}

TEST(UIFModels, observers_noDuplicates_inOrder_addedDuringWalkAreCalled_removedStayIntact)
{
    Held<CUIFDefaultValueModel> m(new CUIFDefaultValueModel());
    std::vector<int> log;
    CCountingObserver a(&log, 1);
    CCountingObserver b(&log, 2);
    CCountingObserver c(&log, 3);
    CCountingObserver late(&log, 4);
    m->addObserver(&a);
    // A second registration of the same observer is dropped. With a, b and c registered, and the
    // removal of one that was never added doing nothing, the count is 3.
    m->addObserver(&a);
    m->addObserver(&b);
    m->addObserver(&c);
    m->removeObserver(&late);
    EXPECT_EQ(m->observerCount(), 3u);
    // Runs while the model is calling its observers: `a`, the first one, appends `late` and takes
    // itself out. The walk must still reach b and c once each and go on to the new entry, which
    // gives 1, 2, 3, 4. A walk that stepped by index over a shrinking list would skip b.
    a.onChange = [&] {
        m->addObserver(&late);
        m->removeObserver(&a);
    };
    m->setValue(0.5f);
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3, 4}));
    log.clear();
    m->setValue(0.25f);
    EXPECT_EQ(log, (std::vector<int>{2, 3, 4}));
    // The observers are destroyed before the model, as they were declared after it, so they are
    // taken out first and the model keeps no pointer to a dead one. `a` removed itself earlier.
    for (CUIFModelCB* o :
         {static_cast<CUIFModelCB*>(&b), static_cast<CUIFModelCB*>(&c), static_cast<CUIFModelCB*>(&late)}) {
        m->removeObserver(o);
    }
}

TEST(UIFModels, defaultValueModel_startsAndNotifiesOnChangeOnly)
{
    Held<CUIFDefaultValueModel> m(new CUIFDefaultValueModel());
    EXPECT_EQ(m->value(), 0.0f);
    EXPECT_EQ(m->minimum(), 0.0f);
    EXPECT_EQ(m->maximum(), 1.0f);
    EXPECT_EQ(m->defaultValue(), 0.0f);
    EXPECT_TRUE(m->isEnabled());
    EXPECT_TRUE(m->isVisible());
    EXPECT_FALSE(m->isSelected());
    std::vector<int> log;
    CCountingObserver o(&log, 1);
    m->addObserver(&o);
    // Selection follows the value: it was false at 0 and is true at 0.5.
    m->setValue(0.5f);
    EXPECT_TRUE(m->isSelected());
    m->setValue(0.5f);
    EXPECT_EQ(log.size(), 1u);
    // The maximum is 1, but the value is not clamped to it.
    m->setValue(7.0f);
    EXPECT_EQ(m->value(), 7.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    m->setValue(nan);
    // NaN is unequal to itself, so setting it again counts as a change. The notifications come
    // from 0.5, 7, NaN and NaN, four in all, while the repeated 0.5 gave none.
    m->setValue(nan);
    EXPECT_EQ(log.size(), 4u);
    m->removeObserver(&o);
}

TEST(UIFModels, defaultPresentationModel_flags)
{
    Held<CUIFDefaultPresentationModel> m(new CUIFDefaultPresentationModel());
    EXPECT_FALSE(m->isPressed());
    EXPECT_TRUE(m->isEnabled());
    EXPECT_FALSE(m->isSelected());
    EXPECT_TRUE(m->isVisible());
    std::vector<int> log;
    CCountingObserver o(&log, 1);
    m->addObserver(&o);
    // The model is visible from the start, so this changes nothing and nobody is told.
    m->setVisible(true);
    EXPECT_TRUE(log.empty());
    m->setVisible(false);
    EXPECT_EQ(log.size(), 1u);
    m->removeObserver(&o);
}

TEST(UIFModels, numericValueProvider_isOneProviderReportingDisplayValue)
{
    Held<CUIFDefaultValueModel> m(valueModel(0.75f));
    IUIFNumericValueProvider* p = m->numericValueProvider();
    // Two calls must give the same pointer: the provider belongs to the model and is not made anew
    // for each caller.
    EXPECT_EQ(p, m->numericValueProvider());
    EXPECT_EQ(p->value(), 0.75f);
}

// A list model whose entries are presentation models.
class CListModel : public CUIFDefaultValueModel {
public:
    CListModel()
    {
        // Each entry is retained here because it starts at zero. The matching release in the
        // destructor lets it go, and an entry that someone else still holds survives the list.
        for (auto& e : m_entries) {
            e = new CUIFDefaultPresentationModel();
            e->retain();
        }
    }
    ~CListModel() override
    {
        for (auto* e : m_entries) {
            e->release();
        }
    }
    CUIFPresentationModel* itemModel(float index) override
    {
        // The conversion cuts toward zero, so 2.9 picks entry 2 and -0.5 picks entry 0. An index
        // outside 0 to 2 gives null.
        const int i = static_cast<int>(index);
        return i >= 0 && i < 3 ? m_entries[i] : nullptr;
    }
    CUIFPresentationModel* m_entries[3]{};
};

TEST(UIFModels, currentItemModel_isTheEntryAtTheValue)
{
    Held<CListModel> m(new CListModel());
    m->setValue(2.0f);
    // currentItemModel() passes the current value to the overridden itemModel(), so 2.0 leads to
    // the third entry.
    EXPECT_EQ(m->currentItemModel(), m->m_entries[2]);
}

TEST(UIFDerivedModels, multipliedAndIncremented)
{
    Held<CUIFDefaultValueModel> a(valueModel(3.0f, 0.0f, 10.0f));
    // A negative factor swaps the ends of the range: the source's 0 to 10 becomes -20 to 0, so the
    // minimum comes from the source's maximum. The upper end may come out as -0.0, which compares
    // equal to 0.
    Held<CUIFMultipliedValueModel> negative(new CUIFMultipliedValueModel(a.model, -2.0f));
    EXPECT_EQ(negative->value(), -6.0f);
    EXPECT_EQ(negative->maximum(), 0.0f);
    EXPECT_EQ(negative->minimum(), -20.0f);

    Held<CUIFDefaultValueModel> two(valueModel(2.0f, 0.0f, 10.0f));
    Held<CUIFDefaultValueModel> four(valueModel(4.0f, 0.0f, 10.0f));
    Held<CUIFMultipliedValueModel> product(new CUIFMultipliedValueModel(two.model, four.model));
    EXPECT_EQ(product->value(), 8.0f);
    // A missing factor makes the product 0. It is not treated as 1, which would have given 4.
    Held<CUIFMultipliedValueModel> withoutA(new CUIFMultipliedValueModel(nullptr, four.model));
    EXPECT_EQ(withoutA->value(), 0.0f);

    Held<CUIFDefaultValueModel> five(valueModel(5.0f, 0.0f, 10.0f));
    Held<CUIFIncrementedValueModel> less(new CUIFIncrementedValueModel(five.model, -2.0f));
    EXPECT_EQ(less->value(), 3.0f);
    // Without a source the increment stands alone as the value, -2, which lies below the maximum
    // of 0. The model is then still visible but no longer enabled.
    Held<CUIFIncrementedValueModel> alone(new CUIFIncrementedValueModel(nullptr, -2.0f));
    EXPECT_EQ(alone->value(), -2.0f);
    EXPECT_EQ(alone->maximum(), 0.0f);
    EXPECT_TRUE(alone->isVisible());
    EXPECT_FALSE(alone->isEnabled());
}

TEST(UIFDerivedModels, maximumDefaultAndSelected)
{
    Held<CUIFDefaultValueModel> src(valueModel(1.0f, 0.0f, 12.0f));
    src->setDefaultValue(4.0f);
    Held<CUIFMaxValueModel> max(new CUIFMaxValueModel(src.model, -1.0f));
    // The offset applies to the value only: 12 - 1 = 11, while the maximum stays the source's 12.
    // The source's own value of 1 plays no part.
    EXPECT_EQ(max->value(), 11.0f);
    EXPECT_EQ(max->maximum(), 12.0f);
    Held<CUIFValueDefaultModel> def(new CUIFValueDefaultModel(src.model, 0.5f));
    // The source's default of 4 plus 0.5, again without regard to its value.
    EXPECT_EQ(def->value(), 4.5f);
    // Without a source the offset of 3 is dropped and the model is invisible, unlike the
    // incremented model, which keeps its increment and stays visible.
    Held<CUIFMaxValueModel> none(new CUIFMaxValueModel(nullptr, 3.0f));
    EXPECT_EQ(none->value(), 0.0f);
    EXPECT_FALSE(none->isVisible());

    Held<CUIFDefaultPresentationModel> p(new CUIFDefaultPresentationModel());
    // The flag chooses which state is turned into 1 or 0: true follows pressed, false follows
    // selected. Only pressed is set below, so the two models differ.
    Held<CUIFSelectedValueModel> byPress(new CUIFSelectedValueModel(p.model, true));
    Held<CUIFSelectedValueModel> bySelection(new CUIFSelectedValueModel(p.model, false));
    p->setPressed(true);
    EXPECT_EQ(byPress->value(), 1.0f);
    EXPECT_EQ(bySelection->value(), 0.0f);
}

TEST(UIFDerivedModels, comparison_operatorsAndSelectors)
{
    struct Case {
        std::int32_t op;
        float constant;
        std::int32_t selector;
        float value;
        float expected;
    };
    // The source range is always 0 to 4. Selector 3 compares the value and selector 2 the maximum:
    // with 3.9 the value 0 is not greater, but the maximum 4 is, so the result is 1. Operator 7
    // gives 0 although 1.5 exceeds 1. Selector 9 does not take the value, as 5 is not equal to 0
    // and the result is still 1. NaN is unequal to everything, so operator 2 holds and operator 1
    // fails.
    const Case cases[] = {
        {3, 1.0f, 3, 1.0f, 0.0f},
        {3, 1.0f, 3, 1.5f, 1.0f},
        {7, 1.0f, 3, 1.5f, 0.0f},
        {1, 22.0f, 3, 22.0f, 1.0f},
        {2, 22.0f, 3, 22.0f, 0.0f},
        {4, 2.0f, 3, 2.0f, 1.0f},
        {5, 2.0f, 3, 2.0f, 0.0f},
        {6, 2.0f, 3, 2.0f, 1.0f},
        {3, 3.9f, 2, 0.0f, 1.0f},
        {1, 0.0f, 1, 0.0f, 1.0f},
        {1, 0.0f, 9, 5.0f, 1.0f},
        {2, 0.0f, 3, std::numeric_limits<float>::quiet_NaN(), 1.0f},
        {1, 0.0f, 3, std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    for (const Case& c : cases) {
        Held<CUIFDefaultValueModel> src(valueModel(c.value, 0.0f, 4.0f));
        Held<CUIFValueModelComparison> cmp(new CUIFValueModelComparison(src.model, c.op, c.constant, c.selector));
        EXPECT_EQ(cmp->value(), c.expected) << "op " << c.op << " selector " << c.selector << " value " << c.value;
    }
}

TEST(UIFDerivedModels, numericText_roundsToTheStep_noNegativeZero)
{
    struct Case {
        const char* format;
        float step;
        float value;
        std::string text;
    };
    // The value is rounded to a multiple of the step before it is formatted, with halves going
    // away from zero: 2.25 gives 2.3, where plain formatting of that exact half commonly gives
    // 2.2. -0.04 rounds to zero and must lose its sign, or the text would read "-0.0 mm".
    const Case cases[] = {
        {"%.1f mm", 0.1f, 2.349f, "2.3 mm"}, {"%.1f mm", 0.1f, 2.25f, "2.3 mm"}, {"%.1f mm", 0.1f, 0.05f, "0.1 mm"},
        {"%.1f mm", 0.1f, -0.04f, "0.0 mm"}, {"%.0f %%", 1.0f, 99.5f, "100 %"},  {"%.1f mm", 0.1f, -1.26f, "-1.3 mm"},
    };
    for (const Case& c : cases) {
        Held<CUIFDefaultValueModel> src(valueModel(0.0f));
        Held<CUIFNumericTextPresentationModel> text(new CUIFNumericTextPresentationModel(src.model, c.format, c.step));
        // Set after the text model was built, so the text has to follow the change and not stay at
        // the starting 0.
        src->setValue(c.value);
        EXPECT_EQ(std::string(text->textProvider()->text()), c.text) << c.value;
    }
}

TEST(UIFDerivedModels, numericText_longTextIsCutAtTheBuffer)
{
    // 1e30 with twenty decimals takes 52 characters before the tail begins, which overruns the
    // buffer. The text is cut, and one place is kept for the closing zero, hence the size minus
    // one.
    Held<CUIFDefaultValueModel> src(valueModel(1e30f, 0.0f, 1.0f));
    Held<CUIFNumericTextPresentationModel> text(
        new CUIFNumericTextPresentationModel(src.model, "%.20f and a long tail of words", 1.0f));
    EXPECT_EQ(std::string(text->textProvider()->text()).size(), CUIFNumericTextPresentationModel::kTextSize - 1);
}

TEST(UIFDerivedModels, sourceChange_isPassedOnThroughEveryMember_evenWithoutAChangedFigure)
{
    Held<CUIFDefaultValueModel> src(valueModel(0.0f));
    Held<CUIFValueModelComparison> cmp(new CUIFValueModelComparison(src.model, 3, 10.0f, 3));
    Held<CUIFMultipliedValueModel> chained(new CUIFMultipliedValueModel(cmp.model, 5.0f));
    std::vector<int> log;
    CCountingObserver direct(&log, 1);
    CCountingObserver further(&log, 2);
    cmp->addObserver(&direct);
    chained->addObserver(&further);
    // Neither 0 nor 0.5 is greater than 10, so the comparison stays 0, yet the notice still
    // travels from `src` to `cmp` and on to `chained`. A derived model does not check whether its
    // own figure changed, so its observers must accept a notice without a new value.
    src->setValue(0.5f);
    EXPECT_EQ(cmp->value(), 0.0f);
    // `chained` observes `cmp` since its construction, before `direct`.
    EXPECT_EQ(log, (std::vector<int>{2, 1}));
    cmp->removeObserver(&direct);
    chained->removeObserver(&further);
}

TEST(UIFDerivedModels, derivedMembersHoldTheirSourcesUntilTheyGo)
{
    int destroyed = 0;
    auto* src = new CCountedModel(&destroyed);
    src->retain();
    auto* derived = new CUIFValueVisibleModel(src);
    derived->retain();
    // Gives up the test's own count. The derived model took one at construction and also
    // registered as an observer, so the source stays alive with a count of 1.
    src->release();
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(src->observerCount(), 1u);
    // Destroying the derived model releases the source, whose last count this was, so both go
    // together.
    derived->release();
    EXPECT_EQ(destroyed, 1);
}

TEST(UIFDerivedModels, textMembers)
{
    Held<CUIFSimpleTextPresentationModel> empty(new CUIFSimpleTextPresentationModel("", true));
    Held<CUIFSimpleTextPresentationModel> letter(new CUIFSimpleTextPresentationModel("A", true));
    Held<CUIFSimpleTextPresentationModel> name(new CUIFSimpleTextPresentationModel("Stitch width", false));
    // The temporary Held lives to the end of the full expression, so the model is released only
    // after its value has been read.
    EXPECT_EQ(Held<CUIFStringVisibleModel>(new CUIFStringVisibleModel(empty.model))->value(), 0.0f);
    EXPECT_EQ(Held<CUIFStringVisibleModel>(new CUIFStringVisibleModel(letter.model))->value(), 1.0f);
    // The comparison looks for the given text anywhere in the source text and does not ask for
    // equality: "width" is found inside "Stitch width".
    EXPECT_EQ(Held<CUIFStringCompareVisibleModel>(new CUIFStringCompareVisibleModel(name.model, "width"))->value(),
              1.0f);
    EXPECT_EQ(Held<CUIFStringCompareVisibleModel>(new CUIFStringCompareVisibleModel(name.model, "length"))->value(),
              0.0f);
    EXPECT_EQ(Held<CUIFStringCompareVisibleModel>(new CUIFStringCompareVisibleModel(empty.model, ""))->value(), 0.0f);
    EXPECT_EQ(Held<CUIFStringCompareVisibleModel>(new CUIFStringCompareVisibleModel(letter.model, ""))->value(), 1.0f);
}

TEST(UIFDerivedModels, valueStateAndPresentationMembers)
{
    Held<CUIFDefaultValueModel> values(valueModel(0.25f));
    Held<CUIFDefaultPresentationModel> state(new CUIFDefaultPresentationModel());
    Held<CUIFValueStateModel> both(new CUIFValueStateModel(values.model, state.model));
    state->setVisible(false);
    // A write goes through to the value model, while visibility comes from the state model, which
    // was hidden just before.
    both->setValue(0.5f);
    EXPECT_EQ(values->value(), 0.5f);
    EXPECT_FALSE(both->isVisible());
    // The maximum is not passed on or stored: it remains the 1.0 of the source model.
    both->setMaximum(9.0f);
    EXPECT_EQ(both->maximum(), 1.0f);

    // This model does not register with its source, so it passes on no notices from it. It reports
    // 0 here, the same as with no source at all.
    Held<CUIFPresentationToValueModel> toValue(new CUIFPresentationToValueModel(state.model));
    EXPECT_EQ(toValue->value(), 0.0f);
    EXPECT_EQ(state->observerCount(), 1u);  // only the value-state model observes it
    Held<CUIFPresentationToValueModel> missing(new CUIFPresentationToValueModel(nullptr));
    EXPECT_EQ(missing->value(), 0.0f);

    Held<CUIFDefaultPresentationModel> other(new CUIFDefaultPresentationModel());
    Held<CUIFMultipleSelectedPresentationModel> anySelected(
        new CUIFMultipleSelectedPresentationModel(state.model, other.model));
    EXPECT_FALSE(anySelected->isSelected());
    // One selected source is enough. The first one is still unselected.
    other->setSelected(true);
    EXPECT_TRUE(anySelected->isSelected());
}

// Ignores the widget, so the tests can pass null to it.
class CCountingAction : public IUIFActionCB {
public:
    explicit CCountingAction(std::vector<int>* log, int id) : m_log(log), m_id(id) {}
    void execute(CUIFWidget* /*widget*/) override { m_log->push_back(m_id); }

private:
    std::vector<int>* m_log;
    int m_id;
};

TEST(UIFActions, multipleAction_runsPresentActionsInOrder)
{
    std::vector<int> log;
    Held<CUIFMultipleAction> both(new CUIFMultipleAction(new CCountingAction(&log, 1), new CCountingAction(&log, 2)));
    // An empty place is skipped, so the second action still runs, and a pair of empty places does
    // nothing.
    Held<CUIFMultipleAction> second(new CUIFMultipleAction(nullptr, new CCountingAction(&log, 3)));
    Held<CUIFMultipleAction> none(new CUIFMultipleAction(nullptr, nullptr));
    both->execute(nullptr);
    second->execute(nullptr);
    none->execute(nullptr);
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
}

TEST(UIFActions, posToAction_runsOncePerPressWhateverThePosition)
{
    std::vector<int> log;
    Held<CUIFActionPosToActionCB> action(new CUIFActionPosToActionCB(new CCountingAction(&log, 7)));
    // The position is negative in one direction and beyond 16 bits in the other. It neither stops
    // the action nor reaches it: each call runs the inner action once.
    action->execute(nullptr, SUIFPointerRecord{0, 0, -5, 70000, 1});
    action->execute(nullptr, SUIFPointerRecord{0, 0, 10, 10, 1});
    EXPECT_EQ(log, (std::vector<int>{7, 7}));
}

TEST(UIFActions, positionAction_getsTheLow16BitsOfThePosition)
{
    struct CPos : IUIFActionPosCB {
        std::uint16_t x{0};
        std::uint16_t y{0};
        // execute() unpacks the pointer record and hands only the position to run(), narrowed to
        // 16 bits.
        void run(CUIFWidget* /*w*/, std::uint16_t px, std::uint16_t py) override
        {
            x = px;
            y = py;
        }
    };
    Held<CPos> action(new CPos());
    // Narrowing keeps the value modulo 65536: -1 becomes 0xFFFF and 0x12345 becomes 0x2345.
    action->execute(nullptr, SUIFPointerRecord{0, 0, -1, 0x12345, 0});
    EXPECT_EQ(action->x, 0xFFFF);
    EXPECT_EQ(action->y, 0x2345);
}

TEST(UIFActions, selectValueFromModel)
{
    Held<CUIFDefaultValueModel> target(valueModel(1.0f));
    Held<CUIFDefaultValueModel> source(valueModel(3.5f, 0.0f, 5.0f));
    Held<CUIFActionSelectValueFromModel> missing(new CUIFActionSelectValueFromModel(target.model, nullptr));
    // With no source the action leaves the target alone and does not set it to 0.
    missing->execute(nullptr);
    EXPECT_EQ(target->value(), 1.0f);
    std::vector<int> log;
    CCountingObserver o(&log, 1);
    target->addObserver(&o);
    Held<CUIFActionSelectValueFromModel> copy(new CUIFActionSelectValueFromModel(target.model, source.model));
    // 3.5 is copied as it is although the target's maximum is 1. The observer was added after the
    // call without a source, so its single entry belongs to this copy.
    copy->execute(nullptr);
    EXPECT_EQ(target->value(), 3.5f);
    EXPECT_EQ(log.size(), 1u);
    target->removeObserver(&o);
}

TEST(UIFActions, gestureKinds)
{
    // Inside 42 to 51 the tested kinds are the message minus 41, for example 47 - 41 = 6. The
    // neighbours 41 and 52 and a negative message give 0.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{41, 0}, {42, 1}, {47, 6}, {51, 10}, {52, 0}, {-5, 0}};
    for (const auto& [message, kind] : cases) {
        EXPECT_EQ(gestureKindOfMessage(message), kind) << message;
    }
}

// A model that a thumbnail request carries to another thread is retained and
// released there while the window thread does the same: no count is lost.
TEST(UIFReferenceCountAcrossThreads, retainsAndReleasesOnSeveralThreads_loseNoCount)
{
    struct SCountedModel : CUIFDefaultPresentationModel {
        explicit SCountedModel(std::atomic<int>& destroyed) : m_destroyed(destroyed) {}
        ~SCountedModel() override { ++m_destroyed; }
        // Atomic because a lost count could run the destructor on any of the threads.
        std::atomic<int>& m_destroyed;
    };
    std::atomic<int> destroyed{0};
    auto* model = new SCountedModel(destroyed);
    // This base count keeps the model alive during the run. Without it, a release that found no
    // other holder would destroy the model while other threads still use it.
    model->retain();
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 4; ++thread) {
        threads.emplace_back([model] {
            // Four threads make 80000 pairs in all. Each pair is balanced, so with no update lost
            // the count ends where it began.
            for (int round = 0; round < 20000; ++round) {
                model->retain();
                model->release();
            }
        });
    }
    for (std::thread& thread : threads) {
        // The count is read only after all threads have ended, so it is final, and no thread can
        // touch the model after the last release.
        thread.join();
    }
    EXPECT_EQ(model->referenceCount(), 1);
    EXPECT_EQ(destroyed.load(), 0);
    model->release();
    EXPECT_EQ(destroyed.load(), 1);
}

}  // namespace
