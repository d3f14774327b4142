// The stitch editor: filtering a freehand stroke of 2000 points (simplification, halving of long steps) and one
// undo snapshot of 2000 points, in ms.
//
// The stroke is filtered once, when the finger lifts: it stays well below a
// kit tick (under 5 ms); a snapshot is taken after every command and touch
// (under 0.2 ms).
#include "support/BenchFramework.h"
#include "support/CThreadRunner.h"

#include "UICSew/CUICSewApp.h"
#include "UICSew/CUIStitchEditor.h"
#include "UICSew/CUIStitchEditorTouchInput.h"

#include "MSGI/MessageDelivery.h"
#include "OSSLinux/COSServiceMGR.h"
#include "oxf/OMThread.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>

namespace {

using UICSew::CUIStitchEditor;

// The editor on "UI" (its animation timer is a receiver there).
class CBenchEditor {
public:
    CBenchEditor()
    {
        benchsupport::startFramework();
        m_thread = std::make_unique<OMThread>("UI", 0, 0, 256);
        m_runner = std::make_unique<testsupport::CThreadRunner>(m_thread.get());
        MSGI::startMessageDelivery();
        m_runner->runAndWait([this] {
            m_app = std::make_unique<UICSew::CUICSewApp>();
            m_editor = new CUIStitchEditor(m_app.get(), nullptr, nullptr);
            m_editor->retain();
        });
    }
    ~CBenchEditor()
    {
        m_runner->runAndWait([this] {
            m_editor->release();
            m_app.reset();
        });
    }

    // A wavy stroke of `count` points, 0.3 mm apart, as the touch input adds them.
    void makeStroke(std::int32_t count)
    {
        m_runner->runAndWait([&] {
            m_editor->clearPoints();
            m_editor->addPoint(0, 0);
            for (std::int32_t i = 1; i < count; ++i) {
                const double along = i * 300.0;
                m_editor->addStrokePoint(static_cast<std::int32_t>(3000.0 * std::sin(along / 2500.0)),
                                         static_cast<std::int32_t>(along));
            }
            m_editor->executeCommand(CUIStitchEditor::kSelectAll);
        });
    }
    double filter()
    {
        double ms = 0.0;
        m_runner->runAndWait([&] {
            const auto start = std::chrono::steady_clock::now();
            m_editor->touchInput()->filterStroke();
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        });
        return ms;
    }
    double snapshot()
    {
        double ms = 0.0;
        m_runner->runAndWait([&] {
            const auto start = std::chrono::steady_clock::now();
            m_editor->pushUndoSnapshot();
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        });
        return ms;
    }
    std::int32_t points()
    {
        std::int32_t count = 0;
        m_runner->runAndWait([&] { count = m_editor->pointCount(); });
        return count;
    }

private:
    OSSLinux::COSServiceMGR m_services;
    std::unique_ptr<OMThread> m_thread;
    std::unique_ptr<testsupport::CThreadRunner> m_runner;
    std::unique_ptr<UICSew::CUICSewApp> m_app;
    CUIStitchEditor* m_editor{nullptr};
};

CBenchEditor& getEditor()
{
    static CBenchEditor editor;
    return editor;
}

void BM_FilterStroke2000(benchmark::State& state)
{
    CBenchEditor& editor = getEditor();
    for (auto _ : state) {
        editor.makeStroke(CUIStitchEditor::kMaxPoints);
        state.SetIterationTime(editor.filter() / 1000.0);
    }
    state.counters["points_kept"] = static_cast<double>(editor.points());
}
BENCHMARK(BM_FilterStroke2000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_UndoSnapshot2000(benchmark::State& state)
{
    CBenchEditor& editor = getEditor();
    editor.makeStroke(CUIStitchEditor::kMaxPoints);
    for (auto _ : state) {
        state.SetIterationTime(editor.snapshot() / 1000.0);
    }
    state.counters["points"] = static_cast<double>(editor.points());
}
BENCHMARK(BM_UndoSnapshot2000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
