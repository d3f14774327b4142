// The diagnostic list of every parameter: its rows (name with live and peak counts, grey by value, value text by type) and editing a row in the parameter box.
#include "UiParamsFixture.h"

#include "UICUtil/CParamItemModel.h"
#include "UICUtil/CUIModelParams.h"

#include "PARI/CParamInfo.h"
#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFVisualAspect.h"
#include "UIF/IUIFTextProvider.h"

namespace uiparamstest {
namespace {

using UICUtil::CParamItemModel;
using UICUtil::CUIModelParams;

// Checks the diagnostic rows at three levels: a single CParamItemModel (its text, grey and value),
// the CUIModelParams list that makes such rows from the key table, and the editing that starts
// when a row is chosen. Values reach the models through publish(), which broadcasts a parameter,
// while live() only creates instances so that the counts can be tested apart from values. Edits
// end in the fixture's recorders: m_boxes notes the boxes shown and supplies their answers, and
// m_owner collects the requests and saves.
class UiParamsRows : public UiParamsFixture {
protected:
    // `count` live parameters of `id` that the test holds.
    static std::vector<PARI::CParameterRef> live(std::int32_t id, std::size_t count)
    {
        // The instances count as live for as long as the returned vector holds their references,
        // so a caller lowers the count by shrinking it.
        std::vector<PARI::CParameterRef> held;
        for (std::size_t i = 0; i < count; ++i) {
            held.emplace_back(new PARI::CParameter(static_cast<std::uint16_t>(id)));
        }
        return held;
    }
    // A button with a normal and a selected aspect, the second without text.
    static UIF::CUIFActionButton* rowButton()
    {
        auto* button = new UIF::CUIFActionButton(0, 0, 200, 30);
        auto* normal = new UIF::CUIFVisualAspect(0);
        normal->primaryText()->set(nullptr, UIF::CUIFPlacement(), UIF::CUIFColor(255, 0, 0, 0), UIF::fontByIndex(3));
        button->addVisualAspect(normal);
        button->addVisualAspect(new UIF::CUIFVisualAspect(2));
        return button;
    }
};

TEST_F(UiParamsRows, rowText_showsThePeakOnlyAbove100)
{
    // Ids no other test of this program makes parameters of.
    const std::int32_t above = PARI::CParamInfo::getId("SEW_COMBINATION_SCALE_X");
    const std::int32_t at = PARI::CParamInfo::getId("SEW_COMBINATION_SCALE_Y");
    std::vector<PARI::CParameterRef> many = live(above, 101);
    // Dropping 98 of the 101 references leaves 3 live while the peak stays at 101, hence
    // "(3/101)".
    many.resize(3);
    std::vector<PARI::CParameterRef> hundred = live(at, 100);
    hundred.resize(3);
    ui([&] {
        EXPECT_EQ(CParamItemModel(above).rowText(), "SEW_COMBINATION_SCALE_X(3/101)");
        // A peak of exactly 100 is still left out; the limit itself does not count as above.
        EXPECT_EQ(CParamItemModel(at).rowText(), "SEW_COMBINATION_SCALE_Y(3)");
    });
}

TEST_F(UiParamsRows, rowGrey_180WithoutValueAndInstances_70WithInstancesOnly_blackWithAValue)
{
    const std::int32_t id = PARI::CParamInfo::getId("EBY_ENDURANCE_TEST_IS_ACTIVE");
    startKit();
    UIF::CUIFActionButton* const button = rowButton();
    m_root->add(button);
    auto model = makeOn<CParamItemModel>(m_ui, id);
    // Lets the model style the button, then reads the colour back from the aspect the button
    // currently shows. The three channels must agree, so returning red alone is enough.
    const auto greyNow = [&] {
        model->setAuxiliaryState(button);
        std::uint8_t red = 0;
        std::uint8_t green = 0;
        std::uint8_t blue = 0;
        button->currentVisualAspect()->findPrimaryText()->color().getRgb(red, green, blue);
        EXPECT_EQ(red, green);
        EXPECT_EQ(green, blue);
        return static_cast<int>(red);
    };
    EXPECT_EQ(greyNow(), 180);
    EXPECT_FALSE(model->isEnabled());
    {
        // The instance lives only in this block, so the "(1)" in the row text further down does
        // not include it.
        const std::vector<PARI::CParameterRef> one = live(id, 1);
        EXPECT_EQ(greyNow(), 70);
    }
    publish(id, true);
    EXPECT_EQ(greyNow(), 0);
    EXPECT_TRUE(model->isEnabled());
    // Every aspect shows the row text, the one without a text descriptor too.
    for (const std::int32_t state : {0, 2}) {
        const UIF::CUIFTextDescriptor* text = button->findVisualAspect(state)->findPrimaryText();
        ASSERT_NE(text, nullptr) << state;
        ASSERT_NE(text->textProvider(), nullptr) << state;
        EXPECT_STREQ(text->textProvider()->text(), "EBY_ENDURANCE_TEST_IS_ACTIVE(1)") << state;
    }
    // The button goes before the model, because its aspects were given the model's row text.
    m_root->destroy(button);
    destroyOn(m_ui, model);
}

// Each variant is allocated for one case and handed to that case's parameter, so a case can be
// published only once.
struct SValueText {
    std::int32_t id;
    PARI::CVariant* value;
    std::string text;
};

TEST_F(UiParamsRows, valueText_byTheValuesType_atMost30Characters_followsEveryBroadcast)
{
    const PARI::CVariant::StringVector plates{"stitch plate one", "stitch plate two"};
    // The first text is cut after 30 characters, in the middle of "thirty". 1.005f shows as "1.00"
    // because the nearest float lies just below 1.005. For the list, the expected text is the
    // variant's own text form under the same cut.
    const SValueText cases[] = {
        {259, new PARI::CVariant("a welcome text of more than thirty characters"), "a welcome text of more than th"},
        {55, new PARI::CVariant(true), "true"},
        {55, new PARI::CVariant(false), "false"},
        {74, new PARI::CVariant(std::int32_t{-42}), "-42"},
        {214, new PARI::CVariant(1.005f), "1.00"},
        {211, new PARI::CVariant(plates), PARI::CVariant(plates).toString().substr(0, 30)},
    };
    for (const SValueText& one : cases) {
        SCOPED_TRACE(one.text);
        auto model = makeOn<CParamItemModel>(m_ui, one.id);
        CObserver observer;
        ui([&] {
            model->addObserver(&observer);
            EXPECT_STREQ(model->textProvider()->text(), "");
        });
        publish(new PARI::CParameter(static_cast<std::uint16_t>(one.id), one.value));
        ui([&] {
            EXPECT_EQ(observer.changes, 1);
            EXPECT_EQ(model->textProvider()->text(), one.text);
            model->removeObserver(&observer);
        });
        destroyOn(m_ui, model);
        // Empties the store so that the next case starts without a current value; id 55 occurs
        // twice, first as true and then as false.
        PARI::CCurrentValueTable::getInstance().releaseAll();
    }
}

TEST_F(UiParamsRows, list_rowsAreTheKeyTable_noneIsCurrent_outsideGivesNoRow)
{
    ui([&] {
        CUIModelParams list;
        // The last row of the key table.
        const auto last = static_cast<float>(PARI::CParamInfo::getCount() - 1);
        EXPECT_EQ(list.maximum(), last);
        EXPECT_EQ(list.minimum(), 0.0f);
        EXPECT_EQ(list.defaultValue(), 0.0f);
        // -1 stands for no current row and lies below the minimum of 0, so it cannot be mistaken
        // for the first row.
        EXPECT_EQ(list.value(), -1.0f);
        struct SRow {
            float row;
            std::int32_t id;
        };
        const SRow rows[] = {
            {0.0f, 95},
            {1.0f, 136},
            {last, PARI::CParamInfo::getId(PARI::CParamInfo::getNameAt(PARI::CParamInfo::getCount() - 1))}};
        for (const SRow& row : rows) {
            UIF::CUIFPresentationModel* const made = list.itemModel(row.row);
            ASSERT_NE(made, nullptr) << row.row;
            // The row comes without a holder, so the test takes a reference before reading the id
            // and gives it back afterwards.
            made->retain();
            EXPECT_EQ(static_cast<CParamItemModel*>(made)->parameterId(), row.id) << row.row;
            made->release();
        }
        // Converting -0.5 to an integer would give 0, a valid row, so the range has to be checked
        // on the float itself.
        for (const float outside : {last + 1.0f, -1.0f, -0.5f}) {
            EXPECT_EQ(list.itemModel(outside), nullptr) << outside;
        }
    });
}

// The row of a key name in the key table.
float rowOf(const std::string& name)
{
    for (std::size_t i = 0; i < PARI::CParamInfo::getCount(); ++i) {
        if (name == PARI::CParamInfo::getNameAt(i)) {
            return static_cast<float>(i);
        }
    }
    // An unknown name gives -1, for which the list returns no row.
    return -1.0f;
}

TEST_F(UiParamsRows, rowsBorrowTheirListeners_aReusedOneHearsOnlyItsNewId_andOutlivesTheList)
{
    auto list = makeOn<CUIModelParams>(m_ui);
    CParamItemModel* row = nullptr;
    CObserver observer;
    ui([&] {
        UIF::CUIFPresentationModel* first = list->itemModel(rowOf("VXK_WELCOME_TEXT"));
        first->retain();
        // Giving up the first row frees its listener. The second row takes that one over, which is
        // why only one was ever made.
        first->release();
        row = static_cast<CParamItemModel*>(list->itemModel(rowOf("VXK_DISPLAY_CONTRAST")));
        row->retain();
        row->addObserver(&observer);
        EXPECT_EQ(list->rowListeners()->madeCount(), 1u);
    });
    publish(259, "Welcome");
    // 259 is the id of the first row. The listener now serves 74, so a broadcast of the old id
    // must not reach the observer.
    ui([&] { EXPECT_EQ(observer.changes, 0); });
    publish(74, std::int32_t{80});
    ui([&] { EXPECT_EQ(observer.changes, 1); });
    // The list goes first; its row keeps listening.
    destroyOn(m_ui, list);
    publish(74, std::int32_t{90});
    ui([&] {
        // Both broadcasts of 74 were counted, the second one after the list had gone: the row's
        // own reference keeps it and its listener working.
        EXPECT_EQ(observer.changes, 2);
        EXPECT_STREQ(row->textProvider()->text(), "90");
        row->removeObserver(&observer);
        row->release();
    });
}

TEST_F(UiParamsRows, choosingARow_editsACopyInBox5_confirmedAsksTheOwnerAndSaves_cancelledNothing)
{
    constexpr std::int32_t kWelcomeId = 259;
    const float row = rowOf("VXK_WELCOME_TEXT");
    ASSERT_GE(row, 0.0f);
    own(kWelcomeId);
    // The first answer confirms with "Hi" and the second cancels, so "Ho" must never reach the
    // owner. Two boxes are expected for three setValue calls, because row -3 opens none.
    m_boxes->answers = {{0, std::string("Hi")}, {1, std::string("Ho")}};
    ui([&] {
        CUIModelParams list;
        // No current parameter: a new one without value is edited.
        list.setValue(row);
        // A current one: a copy of it.
        list.setValue(row);
        list.setValue(-3.0f);
    });
    std::vector<PARI::CParameterRef> requests = m_owner->take();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]->getId(), kWelcomeId);
    EXPECT_EQ(requestText(requests[0]), "Hi");
    // One save for the confirmed edit; the cancelled one adds none.
    EXPECT_EQ(m_owner->takeSaves(), 1);
    ASSERT_EQ(m_boxes->shown.size(), 2u);
    EXPECT_EQ(m_boxes->shown[0].type, 5);
    EXPECT_EQ(m_boxes->shown[0].text, "<none>");
    EXPECT_EQ(m_boxes->shown[0].parameterId, kWelcomeId);
    EXPECT_EQ(m_boxes->shown[0].valueBefore, "");

    publish(kWelcomeId, "Hello");
    m_boxes->shown.clear();
    m_boxes->answers = {{0, std::string("Hey")}};
    ui([&] {
        CUIModelParams list;
        list.setValue(row);
    });
    ASSERT_EQ(m_boxes->shown.size(), 1u);
    // The box shows the value in the variant's text form, so the expectation goes through
    // toString() and not the bare word.
    EXPECT_EQ(m_boxes->shown[0].valueBefore, PARI::CVariant("Hello").toString());
    requests = m_owner->take();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requestText(requests[0]), "Hey");
    // The store's parameter is untouched: the box edited a copy.
    EXPECT_EQ(PARI::getParameter(kWelcomeId)->getValue()->getString(), "Hello");
}

}  // namespace
}  // namespace uiparamstest
