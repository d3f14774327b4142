/*
 * Tests the list entry of a single hoop: its text in millimetres or inches, its marks and its
 * lookup of a hoop by presser foot. The hoops come from shipped descriptions edited as text,
 * stored, and read by a manager made afterwards. The manager owns the hoops that the items point
 * to, so an item is destroyed on the "UI" thread before its manager is replaced. No hoop model is
 * made here.
 */
#include "HoopModelFixture.h"

#include "UICEby/CModelHoopDisplayItem.h"

#include "UIF/IUIFTextProvider.h"

#include "HGD/CHoop.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace ebyhooptest;
using UICEby::CModelHoopDisplayItem;

namespace {

class HoopDisplayItem : public HoopModelFixture {
protected:
    // Small (1000 x 1000) with another size, under the name "Test".
    HGD::CHoop* storeTestHoop(std::int32_t width, std::int32_t height)
    {
        std::string text = shippedText("HoopData13.xml");
        text.replace(text.find("Small"), 5, "Test");
        // 35 is the length of the text searched for. If the shipped file no longer held it, find
        // would give npos and replace would throw std::out_of_range.
        text.replace(text.find("<Size><X>1000</X><Y>1000</Y></Size>"), 35,
                     "<Size><X>" + std::to_string(width) + "</X><Y>" + std::to_string(height) + "</Y></Size>");
        store({{{"HoopData", 13}, text}});
        // Frees the manager of the call before, and with it the hoop that call returned.
        m_manager = std::make_unique<HGD::CHoopMgr>();
        return m_manager->getHoop(13);
    }
    void setScaleUnit(const char* value)
    {
        // Gives three states: a null pointer makes a parameter without a value, "true" makes true
        // and any other text makes false.
        auto* parameter = new PARI::CParameter(static_cast<std::uint16_t>(CModelHoopDisplayItem::kParamScaleUnit),
                                               value == nullptr               ? nullptr
                                               : std::string(value) == "true" ? new PARI::CVariant(true)
                                                                              : new PARI::CVariant(false));
        const PARI::CParameterRef reference(parameter);
        PARI::CCurrentValueTable::getInstance().store(reference);
        runOn(m_module, [&] {
            PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(reference);
        });
    }
    static std::string textOf(CModelHoopDisplayItem& item)
    {
        UIF::IUIFTextProvider* const provider = item.textProvider();
        // A missing provider and a provider with a null text both read as "(none)", so a test that
        // must tell them apart asks for the provider itself.
        return provider != nullptr && provider->text() != nullptr ? provider->text() : "(none)";
    }
};

}  // namespace

TEST_F(HoopDisplayItem, text_isTheNameAndTheSizeInMillimetresOrInches)
{
    struct SCase {
        std::int32_t width;
        std::int32_t height;
        const char* scaleUnit;
        std::string text;
    };
    // Sizes are in tenths of a millimetre. Millimetres are cut off, so 1009 gives 100 and 19 gives
    // 1. Inches are rounded to one decimal: 1000 / 254 = 3.94 gives 3.9, and 1700 / 254 = 6.69
    // gives 6.7.
    const SCase cases[] = {
        {1000, 1000, nullptr, "Test\n100x100"}, {1000, 1000, "false", "Test\n100x100"},
        {1000, 1000, "true", "Test\n3.9x3.9"},  {1009, 1000, nullptr, "Test\n100x100"},
        {1700, 2540, "true", "Test\n6.7x10.0"}, {5, 19, nullptr, "Test\n0x1"},
    };
    for (const SCase& c : cases) {
        HGD::CHoop* const hoop = storeTestHoop(c.width, c.height);
        ASSERT_NE(hoop, nullptr);
        setScaleUnit(c.scaleUnit);
        std::unique_ptr<CModelHoopDisplayItem> item;
        runOn(m_ui, [&] { item = std::make_unique<CModelHoopDisplayItem>(3, hoop, m_manager.get()); });
        EXPECT_EQ(textOf(*item), c.text) << c.width << "x" << c.height;
        // The value is the index passed to the constructor.
        EXPECT_EQ(item->value(), 3.0f);
        EXPECT_STREQ(item->helpPage(), "w4981");
        // The shipped picture paths name no archive member: the text only.
        EXPECT_EQ(item->bitmapProvider(), nullptr);
        runOn(m_ui, [&] { item->setDisplayMode(CModelHoopDisplayItem::kDisplayName); });
        EXPECT_EQ(textOf(*item), "Test");
        runOn(m_ui, [&] { item->setDisplayMode(7); });
        // An unknown display mode gives no provider at all, not an empty text, and raises no
        // assertion, as the last check of this test shows.
        EXPECT_EQ(item->textProvider(), nullptr);
        // The next case replaces the manager, so the item must let go of its hoop first.
        destroyOn(m_ui, item);
        PARI::CCurrentValueTable::getInstance().releaseAll();
    }
    EXPECT_TRUE(assertions().empty());
}

TEST_F(HoopDisplayItem, scaleUnitChange_buildsTheTextAgainAtTheNextRequest)
{
    HGD::CHoop* const hoop = storeTestHoop(1000, 1000);
    std::unique_ptr<CModelHoopDisplayItem> item;
    runOn(m_ui, [&] { item = std::make_unique<CModelHoopDisplayItem>(0, hoop, m_manager.get()); });
    EXPECT_EQ(textOf(*item), "Test\n100x100");
    // Kept until the parameter changes.
    PARI::CCurrentValueTable::getInstance().store(PARI::CParameterRef(new PARI::CParameter(
        static_cast<std::uint16_t>(CModelHoopDisplayItem::kParamScaleUnit), new PARI::CVariant(true))));
    // The table already says inches, but nothing was broadcast. The item drops its text on the
    // message and does not compare the table at each request.
    EXPECT_EQ(textOf(*item), "Test\n100x100");
    setScaleUnit("true");
    EXPECT_EQ(textOf(*item), "Test\n3.9x3.9");
    setScaleUnit("false");
    EXPECT_EQ(textOf(*item), "Test\n100x100");
    destroyOn(m_ui, item);
}

TEST_F(HoopDisplayItem, marks_notifyOnlyOnAChange)
{
    HGD::CHoop* const hoop = storeTestHoop(1000, 1000);
    std::unique_ptr<CModelHoopDisplayItem> item;
    runOn(m_ui, [&] { item = std::make_unique<CModelHoopDisplayItem>(0, hoop, m_manager.get()); });
    CNotificationCounter counter;
    item->addObserver(&counter);
    item->setPressed(true);
    item->setPressed(true);
    item->setSelected(true);
    item->setSelected(false);
    item->setSelected(false);
    // Three of the five calls change a mark: pressed on, selected on and selected off. The two
    // repeats notify nobody.
    EXPECT_EQ(counter.count, 3);
    EXPECT_TRUE(item->isPressed());
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(item->isVisible());
    item->removeObserver(&counter);
    destroyOn(m_ui, item);
}

TEST_F(HoopDisplayItem, variants_areTheHoopsOfItsNamePerPresserFoot)
{
    // Medor and Small also fit "F"; a foot no hoop names falls back to every hoop.
    Stored hoops = shippedHoops();
    for (std::uint16_t id : {2, 13}) {
        std::string& text = hoops[{"HoopData", id}];
        // 25 is the length of the replaced text. The empty entry is put back, so these hoops still
        // fit when no foot is named.
        text.replace(text.find("<PresserFootNames><e></e>"), 25, "<PresserFootNames><e></e><e>F</e>");
    }
    store(hoops);
    m_manager = std::make_unique<HGD::CHoopMgr>();
    HGD::CHoop* const small = m_manager->getHoop(13);
    HGD::CHoop* const medium = m_manager->getHoop(5);
    std::unique_ptr<CModelHoopDisplayItem> item;
    std::unique_ptr<CModelHoopDisplayItem> mediumItem;
    std::unique_ptr<CModelHoopDisplayItem> empty;
    runOn(m_ui, [&] {
        item = std::make_unique<CModelHoopDisplayItem>(0, small, m_manager.get());
        mediumItem = std::make_unique<CModelHoopDisplayItem>(1, medium, m_manager.get());
        // An item without hoop and manager is allowed; it answers with an empty name, a size of
        // 0x0 and no variants.
        empty = std::make_unique<CModelHoopDisplayItem>(2, nullptr, nullptr);
    });
    EXPECT_EQ(item->getHoopForPresserFoot(""), small);
    EXPECT_EQ(item->getHoopForPresserFoot("F"), small);
    // Other hoops name "F" and Medium does not, so Medium has no variant for it. No hoop names
    // "G", so there the fallback finds Medium again.
    EXPECT_EQ(mediumItem->getHoopForPresserFoot("F"), nullptr);
    EXPECT_EQ(mediumItem->getHoopForPresserFoot("G"), medium);
    // An item takes only a hoop of its own name, so Medium is refused by the item of Small, and a
    // null hoop is refused too.
    EXPECT_FALSE(item->registerVariants(medium));
    EXPECT_TRUE(item->registerVariants(small));
    EXPECT_FALSE(item->registerVariants(nullptr));
    EXPECT_EQ(empty->getName(), "");
    EXPECT_EQ(empty->getHoopForPresserFoot(""), nullptr);
    EXPECT_EQ(textOf(*empty), "\n0x0");
    destroyOn(m_ui, item);
    destroyOn(m_ui, mediumItem);
    destroyOn(m_ui, empty);
}
