// The element-tree editor on the sewing screen's path: one "add element" with its undo on a combination of 10,000 actions, with an empty history and after 1,000 recorded commands; ns per pair and the heap bytes left after the run.
//
// Each edit is followed by a processing of the combination, so the pair must
// stay well below a millisecond, and a full history must not slow it down.
#include "USP/CElementTreeEditor.h"
#include "USP/CUniversalSewingProcessorCB.h"
#include "USP/CUsp2003Manager.h"
#include "USPModel/AElement.h"
#include "USPModel/CAction.h"
#include "USPModel/CArgument.h"
#include "USPModel/CArgumentMap.h"
#include "USPModel/CCombination.h"
#include "USPModel/CElementFactory.h"
#include "USPModel/CPattern.h"
#include "USPModel/CSegment.h"

#include "OSSLinux/CMemoryAccount.h"
#include "OSSLinux/COSServiceMGR.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

constexpr std::int32_t kActions = 10000;
constexpr std::int32_t kRecordedBefore = 1000;

// An editor with all it stands on. The members are built from top to bottom, each from the one
// before: the manager takes the holder, and the reference is taken from the manager. The
// destructor resets the editor while all of them still exist.
struct SEditor {
    OSSLinux::COSServiceMGR services;
    USP::CUniversalSewingProcessorCB holder;
    USP::CUsp2003Manager manager{holder};
    USP::CElementTreeEditor& editor = *manager.getElementTreeEditor();

    ~SEditor() { editor.reset(); }

    // Builds one pattern with one segment of 10,000 actions and hands it to the editor. The
    // returned pointer owns nothing: the local references end here, so it is good only as long as
    // the editor keeps the tree.
    USP::AElement* load()
    {
        USP::CElementFactory& factory = *manager.getElementFactory();
        USP::CElementRef root(factory.createCombination());
        USP::CElementRef pattern(factory.createPattern());
        USP::CElementRef segment(factory.createSegment());
        for (std::int32_t index = 0; index < kActions; ++index) {
            segment->addChild(USP::CElementRef(new USP::CAction(factory, index % 2 == 0 ? 1.0F : -1.0F, 0.3F, 0)));
        }
        pattern->addChild(segment);
        root->addChild(pattern);
        editor.setCombination(root);
        editor.enableUndo(true);
        return segment.get();
    }
    // Wraps a plain pointer to an element that the tree already holds, which works only because
    // the reference count lives in the element itself.
    bool select(USP::AElement* element)
    {
        USP::CArgumentMap arguments;
        arguments.setArgument(USP::CArgumentRef(new USP::CArgument("SelectElement", USP::CElementRef(element))));
        return editor.applyCommand("select element", arguments, 0);
    }
};

void BM_EditUndo(benchmark::State& state)
{
    SEditor edit;
    USP::AElement* segment = edit.load();
    if (state.range(0) != 0) {
        // From the first action up two owners: the segment, then the pattern. The titles below are
        // therefore set on the pattern, not on the segment that is edited later.
        edit.select(segment->getChild(0)->getOwner()->getOwner());
        USP::CArgumentMap title;
        for (std::int32_t index = 0; index < kRecordedBefore; ++index) {
            // The titles run from T0 to T9 and round again, so no command sets the title that is
            // already there.
            title.setArgument(USP::CArgumentRef(new USP::CArgument("NewTitle", "T" + std::to_string(index % 10))));
            edit.editor.applyCommand("set element title", title, 0);
        }
    }
    // Done for both variants, after the history is filled, since the selection has moved to the
    // pattern by then.
    if (!edit.select(segment)) {
        state.SkipWithError("the segment was not selected");
        return;
    }
    USP::CArgumentMap arguments;
    arguments.setArgument(USP::CArgumentRef(new USP::CArgument("Position", kActions / 2)));
    arguments.setArgument(USP::CArgumentRef(new USP::CArgument("InsertBetween", true)));
    // Taken after the tree, the history and the arguments exist, so that only what the timed pairs
    // leave behind is counted.
    const std::size_t heapBefore = OSSLinux::CMemoryAccount::process().getTotal();
    for (auto _ : state) {
        const bool added = edit.editor.applyCommand("add element", arguments, 0);
        // The undo takes the new element out again, so each iteration starts from 10,000 actions
        // and position 5,000 stays the middle.
        const bool undone = edit.editor.undo(0);
        if (!added || !undone) {
            state.SkipWithError("the edit or its undo failed");
            return;
        }
    }
    const std::size_t heapAfter = OSSLinux::CMemoryAccount::process().getTotal();
    // The sizes are unsigned: if the heap shrank, the plain difference would wrap to a huge
    // number, so 0 is reported instead.
    state.counters["heap_bytes_left"] = static_cast<double>(heapAfter > heapBefore ? heapAfter - heapBefore : 0);
    state.counters["undo_list"] = static_cast<double>(edit.editor.getUndoCount());
}

BENCHMARK(BM_EditUndo)->ArgName("recorded_1000")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
