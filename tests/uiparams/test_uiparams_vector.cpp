// The choice models over list parameters: the values a list offers (texts, numbers, comma-separated pieces, the filter), choosing an entry, the entries' looks, and the variant that marks recommended and alternative values.
#include "UiParamsFixture.h"

#include "../uifw/CTestBitmapFactory.h"

#include "UICUtil/CUIModelVectorParam.h"
#include "UICUtil/CUIModelVectorParamRecommendedAlternative.h"
#include "UICUtil/CUIModelVectorParamRecommendedAlternativeItem.h"
#include "UICUtil/CVectorItemModel.h"
#include "UICUtil/VectorParamValues.h"

#include "UIF/CUIFBitmapProviderCache.h"
#include "UIF/CUIFLoadableBitmapProvider.h"
#include "UIF/IUIFBitmapStreamFactory.h"
#include "UIF/IUIFTextProvider.h"

#include "kit/PegPng.h"

namespace uiparamstest {
namespace {

using UICUtil::CUIModelVectorParam;
using UICUtil::CUIModelVectorParamRecommendedAlternative;

// Text lists: the presser-foot alternatives and the stitch-plate names;
// numbers: the needle sizes; a float; the chosen text.
constexpr std::int32_t kTextListId = 218;
constexpr std::int32_t kTextVectorId = 211;
constexpr std::int32_t kLongVectorId = 379;
constexpr std::int32_t kFloatId = 214;
constexpr std::int32_t kChoiceId = 234;
// The recommendation is a single text, the alternatives a comma-separated one. Only the marking
// variant takes these two ids.
constexpr std::int32_t kRecommendationId = 220;
constexpr std::int32_t kAlternativesId = 221;

// Reads the values from the entries' own parameters, so the result shows both what is offered and
// in which order.
std::vector<std::string> offered(CUIModelVectorParam& model)
{
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < model.entryCount(); ++i) {
        texts.push_back(UICUtil::valueText(*model.entryParameter(i)->getValue(PARI::kLayerDefault, false)));
    }
    return texts;
}

class UiParamsVector : public UiParamsFixture {
protected:
    using Texts = std::vector<std::string>;
};

// One list value and filter with the entries expected from each model: `plain` for
// CUIModelVectorParam, `marked` for the recommended/alternative variant. They differ for empty
// pieces and for numbers.
struct SOffer {
    const char* what;
    std::int32_t listId;
    PARI::CVariant* value;  // null: the list parameter has no value
    const char* filter;
    std::vector<std::string> plain;
    std::vector<std::string> marked;
};

TEST_F(UiParamsVector, offeredValues_byTheListsTypeAndTheFilter)
{
    const std::vector<std::string> none;
    // "a, b ,,c" splits into a, b, an empty piece and c; the plain model drops the empty piece and
    // the marked one keeps it. A filter must have a comma on both sides of a value, so ",b," lets
    // b through and "b" lets nothing through. Text lists are neither trimmed nor rid of empty
    // texts, and ",z,x," still gives x before z because the list's order counts. Numbers ignore
    // the filter in the plain model, while the marked one offers none.
    const SOffer cases[] = {
        {"pieces trimmed", kTextListId, new PARI::CVariant("a, b ,,c"), nullptr, {"a", "b", "c"}, {"a", "b", "", "c"}},
        {"filter between commas", kTextListId, new PARI::CVariant("a, b ,,c"), ",b,", {"b"}, {"b"}},
        {"filter without commas", kTextListId, new PARI::CVariant("a, b ,,c"), "b", none, none},
        {"empty text", kTextListId, new PARI::CVariant(""), nullptr, none, {""}},
        {"text list unchanged",
         kTextVectorId,
         new PARI::CVariant(PARI::CVariant::StringVector{"x", " y", ""}),
         nullptr,
         {"x", " y", ""},
         {"x", " y", ""}},
        {"text list filtered",
         kTextVectorId,
         new PARI::CVariant(PARI::CVariant::StringVector{"x", "y", "z"}),
         ",z,x,",
         {"x", "z"},
         {"x", "z"}},
        {"numbers, no filter for them",
         kLongVectorId,
         new PARI::CVariant(PARI::CVariant::LongVector{70, 80}),
         ",x,",
         {"70", "80"},
         none},
        {"another type", kFloatId, new PARI::CVariant(1.5f), nullptr, none, none},
        {"no value", kTextListId, nullptr, nullptr, none, none},
    };
    for (const SOffer& one : cases) {
        SCOPED_TRACE(one.what);
        // Clears the previous case's list; otherwise the case without a value would still find
        // one.
        PARI::CCurrentValueTable::getInstance().releaseAll();
        if (one.value != nullptr) {
            publish(new PARI::CParameter(static_cast<std::uint16_t>(one.listId), one.value));
        }
        ui([&] {
            CUIModelVectorParam plain(one.listId, kChoiceId, nullptr, one.filter);
            EXPECT_EQ(offered(plain), one.plain);
            // The upper limit is the last index, which makes it -1 when nothing is offered.
            EXPECT_EQ(plain.maximum(), static_cast<float>(one.plain.size()) - 1.0f);
            CUIModelVectorParamRecommendedAlternative marked(one.listId, kChoiceId, kRecommendationId, kAlternativesId,
                                                             nullptr, one.filter);
            EXPECT_EQ(offered(marked), one.marked);
        });
    }
    // Even a list without a value or of an unsupported type is an ordinary case that raises no
    // assertion.
    EXPECT_TRUE(assertions().empty());
}

TEST_F(UiParamsVector, withoutEntries_upperLimitIsMinus1_andChoosingSendsNothingButNotifies)
{
    // The owner has to be serving the id, or an empty record at the end would prove nothing.
    own(kChoiceId);
    CObserver observer;
    ui([&] {
        CUIModelVectorParam model(kTextListId, kChoiceId);
        model.addObserver(&observer);
        EXPECT_EQ(model.maximum(), -1.0f);
        EXPECT_EQ(model.minimum(), 0.0f);
        EXPECT_EQ(model.value(), -1.0f);
        EXPECT_EQ(model.itemModel(0.0f), nullptr);
        model.setValue(0.0f);
        EXPECT_EQ(observer.changes, 1);
        model.removeObserver(&observer);
    });
    EXPECT_TRUE(m_owner->take().empty());
}

TEST_F(UiParamsVector, choosingRow2_asksTheOwner_theValueFollowsOnlyTheBroadcast)
{
    own(kChoiceId);
    publish(kTextListId, "a,b,c");
    publish(kChoiceId, "a");
    CObserver observer;
    auto model = makeOn<CUIModelVectorParam>(m_ui, kTextListId, kChoiceId);
    ui([&] {
        model->addObserver(&observer);
        EXPECT_EQ(model->value(), 0.0f);
        model->setValue(2.0f);
        // The notice comes although the value is still 0, so a follower that reads the model again
        // gets the real choice and not the one asked for.
        EXPECT_EQ(observer.changes, 1);
        EXPECT_EQ(model->value(), 0.0f);
    });
    std::vector<PARI::CParameterRef> requests = m_owner->take();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]->getId(), kChoiceId);
    EXPECT_EQ(requestText(requests[0]), "c");

    publish(kChoiceId, "c");
    ui([&] {
        EXPECT_EQ(observer.changes, 2);
        EXPECT_EQ(model->value(), 2.0f);
        // Outside the entries: nothing asked, still told.
        for (const float outside : {3.0f, -1.0f, 2.5e9f}) {
            // 2.5e9 does not fit a signed 32-bit integer, so the range must be checked before the
            // float is converted.
            model->setValue(outside);
        }
        EXPECT_EQ(observer.changes, 5);
        // 1.7 is entry 1.
        model->setValue(1.7f);
    });
    requests = m_owner->take();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requestText(requests[0]), "b");

    // A new list rebuilds the entries; a choice it lacks is no entry.
    publish(kTextListId, "a, b");
    ui([&] {
        // Five notices so far, one for choosing 1.7 and one for the new list.
        EXPECT_EQ(observer.changes, 7);
        EXPECT_EQ(model->maximum(), 1.0f);
        // The chosen parameter still holds "c", which the new list "a, b" does not offer.
        EXPECT_EQ(model->value(), -1.0f);
        model->removeObserver(&observer);
    });
    destroyOn(m_ui, model);
}

TEST_F(UiParamsVector, numbersAreComparedAsTheChosenValuesType)
{
    constexpr std::int32_t kSizeId = 380;
    publish(kLongVectorId, PARI::CVariant::LongVector{70, 80, 90});
    publish(kSizeId, std::int32_t{80});
    ui([&] {
        // The model is built after both broadcasts, so it must read the current values when it is
        // made. 80 is the second of 70, 80 and 90, hence index 1.
        CUIModelVectorParam model(kLongVectorId, kSizeId);
        EXPECT_EQ(model.value(), 1.0f);
    });
    publish(kSizeId, std::int32_t{85});
    ui([&] {
        CUIModelVectorParam model(kLongVectorId, kSizeId);
        // 85 lies between two entries, but only an equal value counts as chosen.
        EXPECT_EQ(model.value(), -1.0f);
    });
}

TEST_F(UiParamsVector, entries_showTheirPictureWhenTheResourcesHaveIt_elseTheirText_andAHelpPage)
{
    uifwtest::CTestBitmapFactory pictures;
    const PegColor red[] = {pegRgb(200, 10, 10)};
    // Only A has a picture at first, so B has to fall back to its text.
    pictures.files["foot_A"] = {"png", pegEncodePng(red, 1, 1, 1)};
    // The factory is set for the whole program but lives on this test's stack, so it has to be
    // unset before the test ends.
    UIF::setBitmapStreamFactory(&pictures);
    publish(kTextListId, "A,B");
    ui([&] {
        CUIModelVectorParam withPictures(kTextListId, kChoiceId, "foot_", nullptr, "help_");
        auto* a = static_cast<CUIModelVectorParam::CVectorItemModel*>(withPictures.itemModel(0.0f));
        auto* b = static_cast<CUIModelVectorParam::CVectorItemModel*>(withPictures.itemModel(1.0f));
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        ASSERT_NE(a->bitmapProvider(), nullptr);
        // An entry with a picture offers no text; the two exclude each other.
        EXPECT_EQ(a->textProvider(), nullptr);
        EXPECT_STREQ(a->helpPage(), "help_A");
        EXPECT_EQ(b->bitmapProvider(), nullptr);
        ASSERT_NE(b->textProvider(), nullptr);
        EXPECT_STREQ(b->textProvider()->text(), "B");
        // Asked again once the resources have it.
        pictures.files["foot_B"] = {"png", pegEncodePng(red, 1, 1, 1)};
        EXPECT_NE(b->bitmapProvider(), nullptr);
        EXPECT_TRUE(a->isEnabled());
        EXPECT_FALSE(a->isSelected());

        // Without a help prefix the picture prefix names the page; without either, none.
        CUIModelVectorParam pictureOnly(kTextListId, kChoiceId, "foot_");
        EXPECT_STREQ(pictureOnly.itemModel(1.0f)->helpPage(), "foot_B");
        CUIModelVectorParam plain(kTextListId, kChoiceId);
        EXPECT_EQ(plain.itemModel(0.0f)->helpPage(), nullptr);
        EXPECT_EQ(plain.itemModel(0.0f)->bitmapProvider(), nullptr);
        EXPECT_STREQ(plain.itemModel(0.0f)->textProvider()->text(), "A");
    });
    UIF::setBitmapStreamFactory(nullptr);
    // Drops the pictures loaded here, so that no later test finds them in the shared cache.
    UIF::bitmapCache().releaseAllBitmaps();
}

TEST_F(UiParamsVector, missingIds_assertInTheirOrder_andOfferNothing)
{
    // The list has a value, so the empty models below are due to the missing ids alone.
    publish(kTextListId, "a,b");
    ui([&] {
        CUIModelVectorParam noList(-1, kChoiceId);
        EXPECT_EQ(noList.entryCount(), 0u);
        CUIModelVectorParam noValue(kTextListId, -1);
        EXPECT_EQ(noValue.entryCount(), 0u);
        CUIModelVectorParamRecommendedAlternative none(-1, -1, -1, -1);
        EXPECT_EQ(none.entryCount(), 0u);
    });
    // Each of the first two models lacks one id and trips one assertion. The third lacks all four
    // and reports them under its own class name, so these two counts stay at 1.
    EXPECT_EQ(assertionCount("CUIModelVectorParam", 169), 1u);
    EXPECT_EQ(assertionCount("CUIModelVectorParam", 170), 1u);
    for (const std::int32_t line : {218, 219, 220, 221}) {
        EXPECT_EQ(assertionCount("CUIModelVectorParamRecommendedAlternative", line), 1u) << line;
    }
}

// The marking of each entry, in entry order.
std::vector<float> markings(CUIModelVectorParamRecommendedAlternative& model)
{
    std::vector<float> values;
    for (std::size_t i = 0; i < model.entryCount(); ++i) {
        // An entry's value is its marking: 0 for other, 1 for recommended, 2 for alternative, plus
        // 3 when it is the chosen one.
        values.push_back(static_cast<UIF::CUIFValueModel*>(model.itemModel(static_cast<float>(i)))->value());
    }
    return values;
}

// Notes its name in a shared list when it is told.
class CNamedObserver : public UIF::CUIFModelCB {
public:
    // The log is held by reference and shared between observers so that their order shows; it must
    // outlive them.
    CNamedObserver(std::vector<std::string>& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    void modelChanged() override { m_log.push_back(m_name); }

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

TEST_F(UiParamsVector, marked_recommendedAlternativeOrOther_plus3WhenChosen_pressedWhenTheChoiceIsNeither)
{
    publish(kTextListId, "a, b ,,c");
    publish(kChoiceId, "b");
    // Known before the model: not read until the next change.
    publish(kRecommendationId, "a");
    auto model = makeOn<CUIModelVectorParamRecommendedAlternative>(m_ui, kTextListId, kChoiceId, kRecommendationId,
                                                                   kAlternativesId);
    std::vector<std::string> log;
    CNamedObserver own(log, "own");
    CNamedObserver further(log, "further");
    UIF::CUIFDefaultValueModel* const other = new UIF::CUIFDefaultValueModel;
    ui([&] {
        other->retain();
        other->addObserver(&further);
        model->addObserver(&own);
        model->addFurtherObserver(other);
        // Added twice on purpose: the log below still has just one "further" for each change.
        model->addFurtherObserver(other);
        // The entries are a, b, the empty one and c. Only the chosen b is marked, with 0 + 3,
        // because the recommendation has not been read yet.
        EXPECT_EQ(markings(*model), (std::vector<float>{0, 3, 0, 0}));
        // b is neither recommended nor an alternative here, yet the model is not pressed while no
        // recommendation is known to it.
        EXPECT_FALSE(model->isPressed());
        auto* chosen =
            static_cast<CUIModelVectorParamRecommendedAlternative::CVectorItemModel*>(model->itemModel(1.0f));
        EXPECT_TRUE(chosen->isSelected());
        // The highest marking is a chosen alternative, 2 + 3.
        EXPECT_EQ(chosen->maximum(), 5.0f);
        EXPECT_STREQ(chosen->textProvider()->text(), "b");
        EXPECT_EQ(model->itemModel(2.0f)->textProvider(), nullptr);
    });

    publish(kRecommendationId, "a");
    publish(kAlternativesId, "c, b");
    ui([&] {
        // Two broadcasts, and each time the further model is told before the model's own
        // observers.
        EXPECT_EQ(log, (std::vector<std::string>{"further", "own", "further", "own"}));
        // a is recommended (1), b is an alternative and chosen (2 + 3 = 5), the empty entry is
        // neither (0), and c is an alternative (2).
        EXPECT_EQ(markings(*model), (std::vector<float>{1, 5, 0, 2}));
        EXPECT_FALSE(model->isPressed());
    });
    publish(kChoiceId, "");
    ui([&] {
        // The empty choice matches the empty third entry, which becomes 0 + 3, while b falls back
        // to 2. As that entry is neither recommended nor an alternative, the model is pressed.
        EXPECT_EQ(markings(*model), (std::vector<float>{1, 2, 3, 2}));
        EXPECT_TRUE(model->isPressed());
    });
    publish(kChoiceId, "x");
    ui([&] {
        EXPECT_EQ(model->value(), -1.0f);
        // "x" is neither recommended nor an alternative either, but it is not among the entries,
        // so the model is not pressed.
        EXPECT_FALSE(model->isPressed());
        // The links are undone before `other` is released, so that the model does not keep a
        // pointer to it.
        model->removeFurtherObserver(other);
        model->removeObserver(&own);
        other->removeObserver(&further);
        other->release();
    });
    // A widget that still holds an entry after the model went: no marking.
    UIF::CUIFValueModel* held = nullptr;
    ui([&] {
        held = static_cast<UIF::CUIFValueModel*>(model->itemModel(0.0f));
        held->retain();
    });
    destroyOn(m_ui, model);
    ui([&] {
        // Entry a was marked 1 while the model lived; once the model has gone, the entry must
        // answer 0 without reaching back to it.
        EXPECT_EQ(held->value(), 0.0f);
        EXPECT_FALSE(held->isSelected());
        held->release();
    });
}

}  // namespace
}  // namespace uiparamstest
