// The file browser on its window thread: refreshing a folder of 1,000 entries and reading it back, whole or one page of item models with their texts.
#include "CMemoryNodeFactory.h"
#include "support/BenchFramework.h"
#include "support/CThreadRunner.h"

#include "UICUtil/CUIStorageDeviceCatalog.h"
#include "UIF/IUIFTextProvider.h"
#include "MSGI/MessageDelivery.h"
#include "OSSLinux/COSServiceMGR.h"
#include "PCC/CCatalogFolder.h"
#include "oxf/OMThread.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kEntries = 1000;
constexpr std::int32_t kPage = 12;

// A browser on the thread "UI" showing a folder of `kEntries` entries.
class CBenchBrowser {
public:
    CBenchBrowser()
    {
        benchsupport::startFramework();
        m_thread = std::make_unique<OMThread>("UI", 0, 0, 256);
        m_runner = std::make_unique<testsupport::CThreadRunner>(m_thread.get());
        MSGI::startMessageDelivery();
        std::vector<devicetest::SPlannedNode> plan;
        for (std::int32_t index = 0; index < kEntries; ++index) {
            plan.push_back(devicetest::entry("Design " + std::to_string(index) + ".exp",
                                             {{195, devicetest::longParameter(195, index + 1)}}));
        }
        m_root = devicetest::makeTree("Card", std::move(plan));
        m_runner->runAndWait([this] {
            m_browser = new UICUtil::CUIStorageDeviceCatalog();
            m_browser->isReady();
            m_browser->attachThread(m_thread.get());
            m_browser->setEntryTextCut(12);
            m_browser->showFolder(PCC::CCatalogNodeRef(m_root.get()));
        });
    }
    ~CBenchBrowser()
    {
        m_runner->runAndWait([this] { m_browser->terminate(); });
        m_runner->runAndWait([] {});
    }

    void onThread(const std::function<void(UICUtil::CUIStorageDeviceCatalog&)>& work)
    {
        m_runner->runAndWait([&] { work(*m_browser); });
    }

private:
    OSSLinux::COSServiceMGR m_services;
    std::unique_ptr<OMThread> m_thread;
    std::unique_ptr<testsupport::CThreadRunner> m_runner;
    PCC::CCatalogFolderRef m_root;
    UICUtil::CUIStorageDeviceCatalog* m_browser{nullptr};
};

CBenchBrowser& getBrowser()
{
    static CBenchBrowser browser;
    return browser;
}

// A refresh, the rebuilt list and every listed node's name.
void BM_RefreshAndReadFolder(benchmark::State& state)
{
    CBenchBrowser& browser = getBrowser();
    for (auto _ : state) {
        browser.onThread([](UICUtil::CUIStorageDeviceCatalog& catalog) {
            catalog.refresh();
            const std::int32_t count = catalog.getNodeCount();
            std::size_t bytes = 0;
            for (std::int32_t index = 0; index < count; ++index) {
                bytes += catalog.getNodeAt(index)->getNodeName().size();
            }
            benchmark::DoNotOptimize(bytes);
        });
    }
}
BENCHMARK(BM_RefreshAndReadFolder)->Unit(benchmark::kMillisecond);

// A refresh and one page of item models as a list widget asks for them, each with its text.
void BM_RefreshAndShowAPage(benchmark::State& state)
{
    CBenchBrowser& browser = getBrowser();
    for (auto _ : state) {
        browser.onThread([](UICUtil::CUIStorageDeviceCatalog& catalog) {
            catalog.refresh();
            for (std::int32_t index = 0; index < kPage; ++index) {
                UIF::CUIFPresentationModel* const item = catalog.itemModel(static_cast<float>(index));
                UIF::IUIFTextProvider* const text = item != nullptr ? item->textProvider() : nullptr;
                benchmark::DoNotOptimize(text != nullptr ? text->text() : nullptr);
            }
        });
    }
}
BENCHMARK(BM_RefreshAndShowAPage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
