/*
 * Builds and tears down the objects the drawer tests share, and gives the tests helpers to draw a
 * panel and read pixels back. Setup stores the hoop data first, then makes the hoop manager, the
 * hoop model and the drawer, each handed to the next; teardown takes them apart in the opposite
 * direction. Calls on the models run through ui(), while the grid mode owner lives on a thread of
 * its own and guards its list of requests with a lock.
 */
#include "DrawerFixture.h"

#include "support/CObjectTextPersistence.h"
#include "support/FileBytes.h"
#include "support/screen/ScreenCompare.h"

#include "UICEby/CUndoRedoControl.h"
#include "UICEby/CView.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <utility>

namespace ebydrawtest {

CGridModeOwner::CGridModeOwner()
{
    setServing(UICEby::CUICEbyDrawer::kParamGridMode, true);
}

void CGridModeOwner::onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message)
{
    const PARI::CParameterRef& parameter = message.getParameter();
    // A message without a parameter, without a value or with a value that is not a long is
    // dropped: it is neither noted nor answered.
    if (parameter.isNull() || parameter->getValue() == nullptr || !parameter->getValue()->isLong()) {
        return;
    }
    const std::int32_t value = parameter->getValue()->getLong();
    {
        // The lock covers the push only. It is free again before the broadcast, so a receiver that
        // reaches take() from there does not block on it.
        std::lock_guard<std::mutex> guard(m_lock);
        m_requests.push_back(value);
    }
    sendMsgPARParameterChanged(PARI::CParameterRef(new PARI::CParameter(
        static_cast<std::uint16_t>(UICEby::CUICEbyDrawer::kParamGridMode), new PARI::CVariant(value))));
}

std::vector<std::int32_t> CGridModeOwner::take()
{
    std::lock_guard<std::mutex> guard(m_lock);
    // Leaves the list empty, so each call gives only the requests noted since the one before.
    return std::exchange(m_requests, {});
}

void DrawerFixture::SetUp()
{
    CombinedDesignFixture::SetUp();
    auto& stored = testsupport::CObjectTextPersistence::instance();
    stored.clear();
    const std::string folder = std::string(VXK_SOURCE_DIR) + "/data/AppData/hoops.zip/";
    // These four and the Grandor hoop below make five, the list indices 0 to 4 that the hoop tests
    // walk through.
    for (const std::uint16_t id : {2, 5, 13, 15}) {
        stored.set("HoopData", id, testsupport::readFile(folder + "HoopData" + std::to_string(id) + ".xml"));
    }
    stored.set("GrandorHoopData", 9, testsupport::readFile(folder + "GrandorHoopData9.xml"));
    PegThing::setScreen(&m_screen);
    clearScreen();
    m_parameters = makeOwnerThread("PAR");
    m_gridOwner = makeOn<CGridModeOwner>(m_parameters);
    makeDesign();
    m_manager = std::make_unique<HGD::CHoopMgr>();
    // Each object gets what it works on before its isReady(): the model its manager, the drawer
    // its design and hoop model. Keep that order when adding a collaborator.
    ui([this] {
        m_hoop = new UICEby::CUICEbyModelHoop;
        m_hoop->setHoopManager(m_manager.get());
        m_hoop->isReady();
        m_design->useHoopModel = true;
        m_design->setHoopModel(m_hoop);
        m_drawer = new UICEby::CUICEbyDrawer;
        m_drawer->setCombinedDesign(m_design);
        m_drawer->setHoopModel(m_hoop);
        m_drawer->isReady();
    });
    // The hoop model's first installation finds no system manager to register with.
    clearAssertions();
}

void DrawerFixture::TearDown()
{
    // The null checks let this run after a setup that stopped early. The drawer ends first and the
    // design lets go of the hoop model before that ends, so neither is left with an ended model.
    ui([this] {
        if (m_drawer != nullptr) {
            m_drawer->terminate();
        }
        if (m_design != nullptr) {
            m_design->setHoopModel(nullptr);
        }
        if (m_hoop != nullptr) {
            m_hoop->terminate();
        }
    });
    m_drawer = nullptr;
    m_hoop = nullptr;
    destroyOn(m_parameters, m_gridOwner);
    CombinedDesignFixture::TearDown();
    // The hoop model holds this manager as a plain pointer, so the manager goes only after the
    // model has ended.
    m_manager.reset();
    UICEby::CView::clearVisibleArea();
    // The value table, the stored texts and the screen pointer outlive a test; left as they are,
    // the next test would start with this one's values and a pointer to a destroyed m_screen.
    PARI::CCurrentValueTable::getInstance().releaseAll();
    testsupport::CObjectTextPersistence::instance().clear();
    PegThing::setScreen(nullptr);
}

void DrawerFixture::selectHoop(std::int32_t index)
{
    // A failed ASSERT_TRUE returns from the lambda only; the failure is recorded, but the calling
    // test goes on.
    ui([&] { ASSERT_TRUE(m_hoop->selectHoop(index)); });
}

void DrawerFixture::setGridParameter(std::int32_t mode)
{
    // Writes straight to the table, past m_gridOwner, so take() does not list this mode.
    PARI::CCurrentValueTable::getInstance().store(PARI::CParameterRef(new PARI::CParameter(
        static_cast<std::uint16_t>(UICEby::CUICEbyDrawer::kParamGridMode), new PARI::CVariant(mode))));
}

std::unique_ptr<UIF::CUIFPanel> DrawerFixture::panel(std::int16_t x, std::int16_t y, std::int16_t width,
                                                     std::int16_t height, std::uint16_t options, float userValue)
{
    auto made = std::make_unique<UIF::CUIFPanel>(x, y, width, height, std::uint16_t{0}, options);
    made->setUserValue(userValue);
    return made;
}

void DrawerFixture::clearScreen()
{
    PegBrush white;
    white.fillColor = pegRgb(255, 255, 255);
    white.flags = PegBrush::kFill;
    white.width = 0;
    m_screen.rectangle(m_screen.getRect(), white);
}

void DrawerFixture::drawOn(UIF::CUIFPanel& widget)
{
    clearScreen();
    ui([&] { m_drawer->draw(&widget); });
}

bool DrawerFixture::fitOf(UIF::CUIFPanel& widget, UICEby::CCoordinateMapping& mapping)
{
    bool fitted = false;
    // The result is read right after ui(), which relies on ui() having run the lambda to its end.
    ui([&] { fitted = m_drawer->computeMapping(&widget, mapping); });
    return fitted;
}

PegPoint DrawerFixture::onScreen(const UICEby::CCoordinateMapping& mapping, std::int32_t x, std::int32_t y)
{
    // Converts the by-value copies in place; the results must fit 16 bits to survive the casts.
    mapping.designToScreen(x, y);
    return PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
}

bool DrawerFixture::shows(PegColor colour) const
{
    for (int y = 0; y < m_screen.getHeight(); ++y) {
        for (int x = 0; x < m_screen.getWidth(); ++x) {
            // pixel() clears the top byte, so a colour with bits set there would not be found.
            if (pixel(x, y) == colour) {
                return true;
            }
        }
    }
    return false;
}

::testing::AssertionResult DrawerFixture::matchesReference(const std::string& name)
{
    return testsupport::compareScreen(VXK_EBYDRAW_REF_DIR, name, m_screen.getDrawBuffer(), m_screen.getWidth(),
                                      m_screen.getHeight(), m_screen.getStride());
}

std::int32_t DrawerFixture::undoCount()
{
    std::int32_t count = 0;
    ui([&] { count = m_design->getUndoRedoControl()->getUndoCount(); });
    return count;
}

}  // namespace ebydrawtest
