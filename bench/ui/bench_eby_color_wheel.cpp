// Turning the embroidery window's colour wheel: one pointer move over the wheel while the finger is down turns the
// hue of every stop layer of a design of 50 colour layers and draws the wheel again (its ring, 140 x 140 with the
// inner radius 40, built anew at the new angle, and its knob), in ms per move.
//
// A move stays under 5 ms (Release): the pointer moves many times a kit tick while the user turns the wheel.
#include "support/BenchFramework.h"
#include "support/CThreadRunner.h"

#include "UICEby/CUICEbyColorWheel.h"
#include "UICEby/CUICEbyCombinedDesign.h"
#include "UICEby/CUICEbyThreadBrand.h"

#include "MSGI/MessageDelivery.h"
#include "OSSLinux/COSServiceMGR.h"
#include "UEPExp/CDesign.h"
#include "UEPExp/CStitchCoord.h"
#include "UEPExp/CStopLayer.h"
#include "UEPExp/CUepExpMGR.h"
#include "UEPI/ICombinedDesign.h"
#include "UEPI/IStopLayer.h"
#include "UEPI/IThreadData.h"
#include "UEPI/IUepMGR.h"
#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFVisualAspect.h"
#include "UIF/IUIFActionCB.h"
#include "UIF/IUIFBitmapProvider.h"
#include "kit/PegBitmap.h"
#include "kit/L32Screen.h"
#include "kit/PegMessageQueue.h"
#include "oxf/OMThread.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

namespace {

constexpr int kLayers = 50;
constexpr int kStitchesPerLayer = 200;
// The wheel's widgets as the thread view places them: the ring (inner
// radius 40) in the 170 x 170 wheel button, the knob (state 8 picture) over
// the whole button.
constexpr std::int16_t kRingInner = 40;
constexpr std::int16_t kKnobSize = 20;

// The knob's picture: a white square.
class CKnobPicture : public UIF::IUIFBitmapProvider {
public:
    CKnobPicture() : m_picture(kKnobSize, kKnobSize, false)
    {
        PegBitmap& picture = m_picture.bitmap();
        for (int i = 0; i < picture.width * picture.height; ++i) {
            picture.pixels[i] = 0xFFFFFF;
        }
    }
    const PegBitmap* bitmap() override { return &m_picture.bitmap(); }

private:
    PegOwnedBitmap m_picture;
};

// The design, the wheel and its widgets on "UI".
class CBenchWheel {
public:
    CBenchWheel() : m_screen(PegRect(0, 0, 479, 271))
    {
        benchsupport::startFramework();
        m_thread = std::make_unique<OMThread>("UI", 0, 0, 256);
        m_runner = std::make_unique<testsupport::CThreadRunner>(m_thread.get());
        MSGI::startMessageDelivery();
        PegThing::setScreen(&m_screen);
        PegThing::setMessageQueue(&m_queue);
        UEPI::IUepMGR::setInstance(new UEPExp::CUepExpMGR);
        m_runner->runAndWait([this] {
            m_design = new UICEby::CUICEbyCombinedDesign;
            m_design->isReady();
            m_design->activate();
            auto* design = new UEPExp::CDesign(nullptr);
            for (int layer = 0; layer < kLayers; ++layer) {
                auto* stopLayer = new UEPExp::CStopLayer();
                {
                    UEPExp::CStopLayer::CAppender appender(*stopLayer);
                    for (int i = 0; i < kStitchesPerLayer; ++i) {
                        const float x = static_cast<float>(i * 3);
                        const float y = static_cast<float>(layer * 20 + (i % 2 == 0 ? 0 : 15));
                        appender.append(new UEPExp::CStitchCoord(x, y, UEPExp::kKindStitch));
                    }
                }
                // Saturated colours all round the hue circle.
                stopLayer->setRed(static_cast<std::uint8_t>(40 + (layer * 37) % 200));
                stopLayer->setGreen(static_cast<std::uint8_t>(20 + (layer * 91) % 220));
                stopLayer->setBlue(static_cast<std::uint8_t>(30 + (layer * 53) % 210));
                design->appendStopLayer(stopLayer);
            }
            m_design->getCombinedDesign()->addDesign(design, 0);
            m_design->syncTransformationShares();
            m_brand = std::make_unique<UICEby::CUICEbyThreadBrand>(m_design);
            m_wheel = new UICEby::CUICEbyColorWheel(m_design, m_brand.get());
            m_wheel->retain();
            m_button = std::make_unique<UIF::CUIFActionButton>(55, 45, 170, 170);
            m_ring = std::make_unique<UIF::CUIFPanel>(70, 60, 140, 140);
            m_ring->setUserValue(kRingInner);
            m_knob = std::make_unique<UIF::CUIFPanel>(55, 45, 170, 170);
            m_knobPicture = new CKnobPicture;
            m_knobPicture->retain();
            auto* knobLook = new UIF::CUIFVisualAspect(8);
            knobLook->backgroundBitmap()->setProvider(m_knobPicture, UIF::CUIFPlacement());
            m_knob->addVisualAspect(knobLook);
            m_turn = new UICEby::CUICEbyColorWheel::CActionTurnWheel(m_wheel);
            m_turn->retain();
            m_wheel->runAction(UICEby::CUICEbyColorWheel::kBegin);
        });
    }
    ~CBenchWheel()
    {
        m_runner->runAndWait([this] {
            m_wheel->runAction(UICEby::CUICEbyColorWheel::kCancel);
            m_turn->release();
            m_knob.reset();
            m_ring.reset();
            m_button.reset();
            m_knobPicture->release();
            m_wheel->release();
            m_brand.reset();
            m_design->terminate();
        });
        m_runner->runAndWait([] {});
        UEPI::IUepMGR::destroyInstance();
        PegThing::setMessageQueue(nullptr);
        PegThing::setScreen(nullptr);
    }
    CBenchWheel(const CBenchWheel&) = delete;
    CBenchWheel& operator=(const CBenchWheel&) = delete;

    // Ms of one pointer move by 3 degrees round the wheel's centre and the
    // wheel's drawing that follows, on "UI".
    double move()
    {
        double ms = 0.0;
        m_runner->runAndWait([&] {
            const PegRect client = m_button->getClientRect();
            const double cx = (client.left + client.right) / 2.0;
            const double cy = (client.top + client.bottom) / 2.0;
            const double before = m_step * 3.0 * 3.14159265 / 180.0;
            const double now = (m_step + 1) * 3.0 * 3.14159265 / 180.0;
            ++m_step;
            UIF::SUIFPointerRecord record;
            record.x = static_cast<std::int32_t>(std::lround(cx + 60.0 * std::cos(now)));
            record.y = static_cast<std::int32_t>(std::lround(cy - 60.0 * std::sin(now)));
            record.moveX = record.x - static_cast<std::int32_t>(std::lround(cx + 60.0 * std::cos(before)));
            record.moveY = record.y - static_cast<std::int32_t>(std::lround(cy - 60.0 * std::sin(before)));
            record.pressed = 1;
            const auto start = std::chrono::steady_clock::now();
            m_turn->execute(m_button.get(), record);
            m_screen.beginDraw();
            m_wheel->draw(m_ring.get());
            m_wheel->draw(m_knob.get());
            m_screen.endDraw();
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        });
        return ms;
    }

    // The wheel's angle and the first stop layer's colour (0xRRGGBB), on "UI".
    std::pair<float, std::uint32_t> turned()
    {
        std::pair<float, std::uint32_t> now;
        m_runner->runAndWait([&] {
            const UEPI::IThreadData* const thread = m_design->getStopLayer(0)->getThreadData();
            now = {m_wheel->value(), (static_cast<std::uint32_t>(thread->getRed()) << 16) |
                                         (static_cast<std::uint32_t>(thread->getGreen()) << 8) | thread->getBlue()};
        });
        return now;
    }

private:
    OSSLinux::COSServiceMGR m_services;
    L32Screen m_screen;
    PegMessageQueue m_queue;
    std::unique_ptr<OMThread> m_thread;
    std::unique_ptr<testsupport::CThreadRunner> m_runner;
    UICEby::CUICEbyCombinedDesign* m_design{nullptr};
    std::unique_ptr<UICEby::CUICEbyThreadBrand> m_brand;
    UICEby::CUICEbyColorWheel* m_wheel{nullptr};
    UICEby::CUICEbyColorWheel::CActionTurnWheel* m_turn{nullptr};
    CKnobPicture* m_knobPicture{nullptr};
    std::unique_ptr<UIF::CUIFActionButton> m_button;
    std::unique_ptr<UIF::CUIFPanel> m_ring;
    std::unique_ptr<UIF::CUIFPanel> m_knob;
    int m_step{0};
};

CBenchWheel& getWheel()
{
    static CBenchWheel wheel;
    return wheel;
}

void BM_EbyColorWheelPointerMove(benchmark::State& state)
{
    CBenchWheel& wheel = getWheel();
    wheel.move();
    for (auto _ : state) {
        state.SetIterationTime(wheel.move() / 1000.0);
    }
    // Shows that the moves turned the wheel and the layers' colours.
    const auto [angle, colour] = wheel.turned();
    state.counters["angle"] = angle;
    state.counters["layer0"] = static_cast<double>(colour);
}
BENCHMARK(BM_EbyColorWheelPointerMove)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
