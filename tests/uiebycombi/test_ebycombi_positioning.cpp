// The positioning drawer of the selected design: what it draws for each of the two positioning parameters, the
// handles' touch and confirm states with the knob mappings they cause, the reference points handed to the share,
// and the selection markers the share places.
#include "CombinedDesignFixture.h"

#include "UICEby/CDesignPositioningActions.h"
#include "UICEby/CDesignPositioningDrawer.h"
#include "UICEby/CDesignPositioningModels.h"
#include "UICEby/CDesignTransformationShare.h"
#include "UICEby/CUIActionEbyTransformDesign.h"
#include "UICEby/CUICEbyModelHoop.h"
#include "UICEby/CUICEbyDrawer.h"

#include "support/ParameterChangeLine.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "UEPI/IStitchCoord.h"
#include "UICI/CUIConfirmationToken.h"
#include "UICI/IMIEMapAction.h"
#include "UICI/IUIMainApp.h"
#include "kit/PegBitmap.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace ebycombitest {
namespace {

using UICEby::CDesignPositioningDrawer;

constexpr std::int32_t kBox = CDesignPositioningDrawer::kParamBoundingBox;
constexpr std::int32_t kPoints = CDesignPositioningDrawer::kParamSelectionPoints;

// Every knob mapping run, as a line.
class CKnobLog : public UICI::IMIEMapAction {
public:
    class CLine : public UICI::IUIAction {
    public:
        CLine(CKnobLog& log, std::string line) : m_log(log), m_line(std::move(line)) {}
        void run(float /*context*/) override
        {
            const std::lock_guard<std::mutex> guard(m_log.lock);
            m_log.lines.push_back(m_line);
        }

    private:
        CKnobLog& m_log;
        std::string m_line;
    };
    UICI::IUIAction* createActionPopAction(std::int32_t encoder) override
    {
        return new CLine(*this, "pop " + std::to_string(encoder));
    }
    UICI::IUIAction* createActionPushAction(std::int32_t encoder, UICI::IUIAction* action, float factor) override
    {
        auto* transform = dynamic_cast<UICEby::CUIActionEbyTransformDesign*>(action);
        return new CLine(*this, "push " + std::to_string(encoder) + " kind " +
                                    std::to_string(transform != nullptr ? transform->kind() : -1) + " " +
                                    std::to_string(static_cast<int>(factor)));
    }
    UICI::IUIAction* createActionPushNULLAction(std::int32_t /*encoder*/) override { return nullptr; }
    UICI::IUIAction* createActionPushParamAction(std::int32_t, UICI::CUIParamAdapter*, float, float) override
    {
        return nullptr;
    }
    UICI::IUIAction* createActionPushValueAction(std::int32_t, UIF::CUIFValueModel*, float, float) override
    {
        return nullptr;
    }
    std::vector<std::string> take()
    {
        const std::lock_guard<std::mutex> guard(lock);
        return std::exchange(lines, {});
    }

    std::mutex lock;
    std::vector<std::string> lines;
};

class CKnobApp : public UICI::IUIMainApp {
public:
    explicit CKnobApp(UICI::IMIEMapAction& knobs) : m_knobs(knobs) {}
    ~CKnobApp() override { stopDispatching(); }
    CKnobApp(const CKnobApp&) = delete;
    CKnobApp& operator=(const CKnobApp&) = delete;
    void initializeStep(UICI::CUIConfirmationToken* token) override { token->release(); }
    UICI::IMIEMapAction* mieMapAction() override { return &m_knobs; }
    UICI::IUISubApp* objectByKind(std::int32_t /*runMode*/, std::int32_t /*subMode*/) override { return nullptr; }

private:
    UICI::IMIEMapAction& m_knobs;
};

// Design y upwards from 0 to 1000 onto screen rows 1000 to 0; what it draws is noted.
class CTestPositioningDrawer : public CDesignPositioningDrawer {
public:
    using CDesignPositioningDrawer::CDesignPositioningDrawer;

    std::vector<std::string> drawn;

protected:
    bool fillMapping(UIF::CUIFWidget* /*widget*/, UICEby::CUICEbyDrawer* /*drawer*/,
                     UICEby::CCoordinateMapping& mapping) override
    {
        mapping.setUp({0, 1000, 1000, 0}, {0, 0, 1000, 1000}, true);
        return true;
    }
    const PegBitmap* findBitmap(const char* name) override
    {
        PegBitmap& bitmap = m_bitmaps[name];
        // Handles 16 x 16, markers 20 x 30.
        const bool marker = std::string(name).find("Crosslines") != std::string::npos;
        bitmap.width = marker ? 20 : 16;
        bitmap.height = marker ? 30 : 16;
        m_names[&bitmap] = name;
        return &bitmap;
    }
    void drawLine(UIF::CUIFWidget* /*widget*/, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                  std::int32_t y1) override
    {
        drawn.push_back("line " + std::to_string(x0) + "," + std::to_string(y0) + " " + std::to_string(x1) + "," +
                        std::to_string(y1));
    }
    void drawBitmap(UIF::CUIFWidget* /*widget*/, std::int32_t x, std::int32_t y, const PegBitmap& bitmap) override
    {
        drawn.push_back(m_names[&bitmap] + " " + std::to_string(x) + "," + std::to_string(y));
    }

private:
    std::map<std::string, PegBitmap> m_bitmaps;
    std::map<const PegBitmap*, std::string> m_names;
};

class EbyPositioning : public CombinedDesignFixture {
protected:
    void SetUp() override
    {
        CombinedDesignFixture::SetUp();
        m_app = std::make_unique<CKnobApp>(m_knobs);
        makeDesign();
        m_square = addSquare(100, 100, 200);
        ui([this] {
            m_design->selectDesign(0);
            m_hoop = new UICEby::CUICEbyModelHoop;
            m_hoop->retain();
            m_viewDrawer = new UICEby::CUICEbyDrawer;
            m_viewDrawer->retain();
            m_viewDrawer->setHoopModel(m_hoop);
            m_drawer = new CTestPositioningDrawer(shareOf(m_square), m_design);
            m_drawer->retain();
        });
    }
    void TearDown() override
    {
        ui([this] {
            m_drawer->release();
            m_viewDrawer->setHoopModel(nullptr);
            m_viewDrawer->release();
            m_hoop->release();
        });
        PARI::CCurrentValueTable::getInstance().releaseAll();
        EXPECT_TRUE(assertions().empty());
        CombinedDesignFixture::TearDown();
        m_app.reset();
    }
    static void setFlag(std::int32_t id, bool on)
    {
        PARI::CCurrentValueTable::getInstance().store(
            PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(on))));
    }
    std::vector<std::string> draw()
    {
        std::vector<std::string> drawn;
        ui([&] {
            m_drawer->drawn.clear();
            m_drawer->drawOverlay(nullptr, m_viewDrawer);
            drawn = m_drawer->drawn;
        });
        return drawn;
    }
    void touch(std::int32_t x, std::int32_t y)
    {
        ui([&] { m_drawer->selectHandleAt(x, y); });
    }
    void confirm()
    {
        ui([&] { m_drawer->confirmReference(); });
    }
    std::vector<std::int32_t> handleStates()
    {
        std::vector<std::int32_t> states;
        ui([&] {
            for (const auto& handle : m_drawer->handles()) {
                states.push_back(handle.state);
            }
        });
        return states;
    }
    // The screen centre of handle `index` (box points row by row from the top).
    static std::pair<std::int32_t, std::int32_t> handleCentre(std::int32_t index)
    {
        return {100 + 100 * (index % 3), 1000 - (300 - 100 * (index / 3))};
    }
    void touchHandle(std::int32_t index)
    {
        const auto [x, y] = handleCentre(index);
        touch(x, y);
    }
    UICEby::CDesignTransformationShare::SPoint reference()
    {
        UICEby::CDesignTransformationShare::SPoint point;
        ui([&] { point = shareOf(m_square)->getReferencePoint(); });
        return point;
    }

    CKnobLog m_knobs;
    std::unique_ptr<CKnobApp> m_app;
    UEPI::IDesign* m_square{nullptr};
    UICEby::CUICEbyModelHoop* m_hoop{nullptr};
    UICEby::CUICEbyDrawer* m_viewDrawer{nullptr};
    CTestPositioningDrawer* m_drawer{nullptr};
};

using Lines = std::vector<std::string>;
using States = std::vector<std::int32_t>;

TEST_F(EbyPositioning, drawing_followsTheTwoParameters_neitherDrawsNothing_bothDrawAll)
{
    EXPECT_EQ(draw(), Lines{});
    setFlag(kBox, true);
    const Lines box = draw();
    ASSERT_EQ(box.size(), 15U);
    // The rows, then the columns; then the handles centred on their points.
    EXPECT_EQ(box[0], "line 100,700 300,700");
    EXPECT_EQ(box[3], "line 100,700 100,900");
    EXPECT_EQ(box[6], "ButtonSAABoundingboxHandle_Normal 92,692");
    EXPECT_EQ(box[14], "ButtonSAABoundingboxHandle_Normal 292,892");
    ui([this] {
        const auto& handle = m_drawer->handles()[4];
        EXPECT_EQ(handle.left, 190);
        EXPECT_EQ(handle.top, 790);
        EXPECT_EQ(handle.right, 210);
        EXPECT_EQ(handle.bottom, 810);
    });

    // Markers in state 0 are not drawn; pressed and confirmed ones are.
    setFlag(kBox, false);
    setFlag(kPoints, true);
    EXPECT_EQ(draw(), Lines{});
    ui([this] {
        m_drawer->setMarkerState(0, CDesignPositioningDrawer::kPressed);
        m_drawer->setMarkerState(1, CDesignPositioningDrawer::kChanged);
    });
    setFlag(kBox, true);
    const Lines all = draw();
    EXPECT_EQ(all.size(), 17U);
    EXPECT_TRUE(std::find_if(all.begin(), all.end(), [](const std::string& line) {
                    return line.rfind("ButtonSAACrosslines", 0) == 0;
                }) != all.end());
}

TEST_F(EbyPositioning, aMarkerAboveTheMiddleUsesUp_onTheMiddleDown)
{
    setFlag(kPoints, true);
    draw();
    ui([this] {
        m_drawer->setMarkerState(0, CDesignPositioningDrawer::kPressed);
        m_drawer->setMarkerState(1, CDesignPositioningDrawer::kPressed);
        // The box's middle is at y 200.
        m_square->setFreeMarkerPoint(150.0F, 201.0F, 0);
        m_square->setFreeMarkerPoint(250.0F, 200.0F, 1);
    });
    // Up: the cross 10 above the picture's lower edge; down: 10 below its upper edge.
    EXPECT_EQ(draw(), (Lines{"ButtonSAACrosslinesUp_Pressed 140,779", "ButtonSAACrosslinesDown_Pressed 240,790"}));
}

TEST_F(EbyPositioning, aTouchPressesTheHandle_mapsTheMoveKnobs_andOutsideEveryHandleUnmapsThem)
{
    setFlag(kBox, true);
    draw();
    m_knobs.take();
    touchHandle(0);
    EXPECT_EQ(handleStates(), (States{1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(m_knobs.take(), (Lines{"pop 1", "pop 2", "push 1 kind 18 100", "push 2 kind 19 100"}));
    ui([this] {
        EXPECT_EQ(m_drawer->getSelectedHandle(), 0);
        UEPI::IStitchCoord* const selected = m_square->getSelectedBoxPoint();
        ASSERT_NE(selected, nullptr);
        float x = 0.0F;
        float y = 0.0F;
        selected->getPosition(x, y);
        EXPECT_EQ(x, 100.0F);
        EXPECT_EQ(y, 300.0F);
    });
    touch(600, 100);
    EXPECT_EQ(handleStates(), (States{0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(m_knobs.take(), (Lines{"pop 1", "pop 2"}));
}

TEST_F(EbyPositioning, confirmedHandles_becomeReferencePoints_stretchAboutTheFirst_andTwoClearThem)
{
    setFlag(kBox, true);
    draw();
    touchHandle(0);
    confirm();
    EXPECT_EQ(handleStates(), (States{2, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(reference(), (UICEby::CDesignTransformationShare::SPoint{100, 300}));
    // A confirmed handle cannot be pressed again.
    m_knobs.take();
    touchHandle(0);
    EXPECT_EQ(handleStates(), (States{2, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(m_knobs.take(), (Lines{"pop 1", "pop 2"}));
    // The second handle stretches about the first.
    touchHandle(8);
    EXPECT_EQ(handleStates(), (States{2, 0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(m_knobs.take(), (Lines{"pop 1", "pop 2", "push 1 kind 12 20", "push 2 kind 15 20"}));
    ui([this] {
        EXPECT_EQ(shareOf(m_square)->getStretchPoint(), (UICEby::CDesignTransformationShare::SPoint{300, 100}));
        EXPECT_EQ(shareOf(m_square)->getSecondReferencePoint(), (UICEby::CDesignTransformationShare::SPoint{300, 100}));
    });
    confirm();
    EXPECT_EQ(handleStates(), (States{2, 0, 0, 0, 0, 0, 0, 0, 2}));
    EXPECT_EQ(m_knobs.take(), (Lines{"pop 1", "pop 2"}));
    EXPECT_EQ(reference(), (UICEby::CDesignTransformationShare::SPoint{-1, -1}));
    // Back to the start.
    ui([this] { m_drawer->resetStates(); });
    EXPECT_EQ(handleStates(), (States(9, 0)));
}

TEST_F(EbyPositioning, withTwoHandlesPressed_aTouchDoesNothing)
{
    // A design of 10 units: at this scale its handles lie on each other.
    ui([this] { m_design->removeAllDesigns(); });
    m_square = addSquare(500, 500, 10);
    ui([this] {
        m_design->selectDesign(0);
        m_drawer->release();
        m_drawer = new CTestPositioningDrawer(shareOf(m_square), m_design);
        m_drawer->retain();
    });
    setFlag(kBox, true);
    draw();
    touch(505, 495);
    const States pressed = handleStates();
    EXPECT_GE(std::count(pressed.begin(), pressed.end(), 1), 2);
    m_knobs.take();
    touch(900, 100);
    EXPECT_EQ(handleStates(), pressed);
    EXPECT_EQ(m_knobs.take(), Lines{});
}

TEST_F(EbyPositioning, pushAndPop_mapTheKnobsOnlyWhileAHandleIsPressed)
{
    setFlag(kBox, true);
    draw();
    ui([this] {
        m_drawer->pushEncoderActions();
        m_drawer->popEncoderActions();
    });
    EXPECT_EQ(m_knobs.take(), Lines{});
    touchHandle(4);
    m_knobs.take();
    ui([this] { m_drawer->pushEncoderActions(); });
    EXPECT_EQ(m_knobs.take(), (Lines{"pop 1", "pop 2", "push 1 kind 18 100", "push 2 kind 19 100"}));
}

}  // namespace
}  // namespace ebycombitest

namespace ebycombitest {
namespace {

// Notes the change requests of the two positioning parameters.
class CPositioningOwner : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver {
public:
    CPositioningOwner()
    {
        setServing(kBox, true);
        setServing(kPoints, true);
    }
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        const std::lock_guard<std::mutex> guard(lock);
        lines.push_back(testsupport::parameterChangeLine(message));
    }
    std::mutex lock;
    std::vector<std::string> lines;
};

class CRedraws : public UIF::CUIFModelCB {
public:
    void modelChanged() override { ++count; }
    int count{0};
};

TEST_F(EbyPositioning, toggles_requestTheirParameterAndRedraw_andOnlyTheActiveOneStaysEnabledWhileAChangeIsHeld)
{
    const auto owner = makeOn<CPositioningOwner>(makeOwnerThread("Machine"));
    CRedraws redraws;
    UICEby::CModelBoundingBox* box = nullptr;
    UICEby::CModelSelectionPoints* points = nullptr;
    ui([&] {
        box = new UICEby::CModelBoundingBox(m_viewDrawer, m_design);
        points = new UICEby::CModelSelectionPoints(m_viewDrawer, m_design);
        box->retain();
        points->retain();
        m_viewDrawer->addObserver(&redraws);
        box->setValue(1.0F);
        box->setValue(0.0F);
        box->setValue(1.0F);
    });
    settle();
    {
        const std::lock_guard<std::mutex> guard(owner->lock);
        EXPECT_EQ(owner->lines, (Lines{"779=1", "779=0", "779=1"}));
    }
    EXPECT_EQ(redraws.count, 3);
    ui([&] {
        EXPECT_TRUE(box->isSelected());
        EXPECT_TRUE(box->isEnabled());
        EXPECT_TRUE(points->isEnabled());
        // A reference point is a positioning change.
        shareOf(m_square)->setReferencePoint(100, 300);
        EXPECT_TRUE(box->isEnabled());
        EXPECT_FALSE(points->isEnabled());
        UICEby::CModelDesignPositioningSelectedDesignChanged* const changed =
            m_design->getModelDesignPositioningSelectedDesignChanged();
        ASSERT_NE(changed, nullptr);
        EXPECT_TRUE(changed->isSelected());
        EXPECT_TRUE(m_design->getModelDesignPositioningTransformation()->isSelected());
        // Its reset button takes the change away; both toggles are usable again.
        changed->setValue(1.0F);
        EXPECT_FALSE(changed->isSelected());
        EXPECT_TRUE(points->isEnabled());
        EXPECT_EQ(shareOf(m_square)->getReferencePoint(), (UICEby::CDesignTransformationShare::SPoint{-1, -1}));
        m_viewDrawer->removeObserver(&redraws);
        box->release();
        points->release();
    });
}

TEST_F(EbyPositioning, theCombinedDesignsActions_reachTheSelectedDesignsDrawer_andTheResetKeyWithoutAChangeDoesNothing)
{
    setFlag(kBox, true);
    ui([this] {
        UICEby::CDesignPositioningDrawer* const own = shareOf(m_square)->getPositioningDrawer();
        ASSERT_NE(own, nullptr);
        // Without a change the reset model's key does nothing.
        m_log.take();
        m_design->getModelDesignPositioningSelectedDesignChanged()->setValue(1.0F);
        EXPECT_TRUE(m_log.take().empty());
        // Nothing is pressed: push and pop map no knob; a confirm changes no state.
        m_design->getActionDesignPositioningPushTransformations()->run(0.0F);
        m_design->getActionDesignPositioningPopTransformations()->run(0.0F);
        m_design->getActionSetBoundingBoxBullet()->run(0.0F);
        m_design->getActionBoundingBoxBulletSelector()->run(nullptr, 10, 10);
        m_design->getActionResetBulletAndMarkerCollections()->run(0.0F);
        m_design->getActionResetDesignPositioning()->run(0.0F);
        EXPECT_TRUE(own->handles().empty());
        EXPECT_EQ(m_design->getModelDesignPositioningTransformation()->isEnabled(),
                  m_design->isTransformationAllowed(12));
    });
    EXPECT_EQ(m_knobs.take(), Lines{});
}

}  // namespace
}  // namespace ebycombitest
