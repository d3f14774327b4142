// The diagnostic parameter list: one page of 12 rows as a list widget shows it, each row's model made, its row text put into the row's button (with its grey) and its value text read, then dropped.
#include "UICUtil/CUIModelParams.h"

#include "OSSLinux/COSServiceMGR.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParamInfo.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFVisualAspect.h"
#include "UIF/IUIFFontProvider.h"
#include "UIF/IUIFTextProvider.h"

#include "kit/L32Screen.h"
#include "kit/PegMessageQueue.h"
#include "kit/PegPresentationManager.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

constexpr std::int32_t kPage = 12;

// The list's row buttons on a headless kit, and some parameters alive, so
// that rows show counts and values.
class CBenchList {
public:
    CBenchList()
    {
        PegThing::setScreen(&m_screen);
        PegThing::setMessageQueue(&m_queue);
        m_root = std::make_unique<PegPresentationManager>(m_screen.getRect());
        PegThing::setPresentation(m_root.get());
        for (std::int32_t i = 0; i < kPage; ++i) {
            auto* button = new UIF::CUIFActionButton(0, static_cast<std::int16_t>(i * 20), 300, 20);
            auto* normal = new UIF::CUIFVisualAspect(0);
            normal->primaryText()->set(nullptr, UIF::CUIFPlacement(), UIF::CUIFColor(0, 0, 0, 0), UIF::fontByIndex(3));
            button->addVisualAspect(normal);
            m_root->add(button);
            m_rows.push_back(button);
        }
        for (std::size_t row = 0; row < 200; row += 3) {
            const std::int16_t id = PARI::CParamInfo::getId(PARI::CParamInfo::getNameAt(row));
            if (id >= 0) {
                m_alive.emplace_back(new PARI::CParameter(static_cast<std::uint16_t>(id)));
            }
        }
    }
    ~CBenchList()
    {
        m_alive.clear();
        m_root.reset();
        PegThing::setPresentation(nullptr);
        PegThing::setMessageQueue(nullptr);
        PegThing::setScreen(nullptr);
    }

    UIF::CUIFActionButton* row(std::int32_t index) const { return m_rows[static_cast<std::size_t>(index)]; }
    UICUtil::CUIModelParams& list() { return m_list; }

private:
    OSSLinux::COSServiceMGR m_services;
    L32Screen m_screen{PegRect(0, 0, 479, 271)};
    PegMessageQueue m_queue;
    std::unique_ptr<PegPresentationManager> m_root;
    std::vector<UIF::CUIFActionButton*> m_rows;
    std::vector<PARI::CParameterRef> m_alive;
    UICUtil::CUIModelParams m_list;
};

// One page of rows, the page moving through the table from one run to the next.
void BM_ParameterListPage(benchmark::State& state)
{
    CBenchList bench;
    std::int32_t first = 0;
    const auto rows = static_cast<std::int32_t>(bench.list().maximum()) + 1;
    for (auto _ : state) {
        for (std::int32_t i = 0; i < kPage; ++i) {
            UIF::CUIFPresentationModel* const model = bench.list().itemModel(static_cast<float>((first + i) % rows));
            model->retain();
            model->setAuxiliaryState(bench.row(i));
            UIF::IUIFTextProvider* const text = model->textProvider();
            benchmark::DoNotOptimize(text != nullptr ? text->text() : nullptr);
            model->release();
        }
        first = (first + kPage) % rows;
    }
}
BENCHMARK(BM_ParameterListPage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
