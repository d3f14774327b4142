/*
 * Collects the commands just before a position by walking the whole pattern once and then counting
 * backwards. Each raw command from the iterator is cut by a splitter into parts that fit the
 * machine's ranges, and these parts, not the raw commands, are what the position counts. The
 * backward count wraps from the first part to the last.
 */
#include "USP/CHistoryCommandLists.h"

#include "USP/CCommand.h"
#include "USP/CCommandIterator.h"
#include "USP/CCommandList.h"
#include "USP/CCommandSplitter.h"
#include "USPModel/ElementTrace.h"

#include "TCSI/Assert.h"

#include <cstddef>
#include <vector>

namespace USP {

namespace {

constexpr const char* kCHistoryCommandListsSource = "CHistoryCommandLists";
constexpr const char* kNullCommand =
    "CProcessor::getDualLayeredHistoryCommandList()  --> "
    "localIterator.getNextAssembledSewCommand()  returned NULL command";
constexpr double kDefaultFfxLimit = 1.0;
constexpr double kDefaultFfyLimit = 6.0;

}  // namespace

bool CHistoryCommandLists::takeRing(CCommandList& list, std::int32_t count, std::int32_t pattern, std::int32_t position)
{
    double xMin = 0.0;
    double xMax = 0.0;
    double ffxMin = -kDefaultFfxLimit;
    double ffxMax = kDefaultFfxLimit;
    double ffyMin = -kDefaultFfyLimit;
    double ffyMax = kDefaultFfyLimit;
    myProcessor.getMachineRanges(xMin, xMax, ffxMin, ffxMax, ffyMin, ffyMax);
    CCommandSplitter splitter;
    splitter.initialize(xMin, xMax, ffxMin, ffxMax, ffyMin, ffyMax);

    CProcessor::CCommandIterator iterator(&myProcessor);
    myProcessor.preparePreviewIterator(iterator);
    iterator.rewind(pattern, -1, -1, true, 0);
    std::vector<RcCommandPtr> fitted;
    bool endOfPatternPass = false;
    while (!endOfPatternPass) {
        bool endOfPattern = false;
        bool endOfSegment = false;
        RcCommandPtr raw = iterator.getNextAssembledSewCommand(RcCommandPtr(), true, endOfPattern, endOfSegment,
                                                               endOfPatternPass, true);
        if (raw.isNull()) {
            traceElementWarning(kNullCommand);
            VXK_CHECK(false, kCHistoryCommandListsSource, 1);
            // The walk has nothing more to give: the ring ends here.
            break;
        }
        // A raw command is split to its end, also the last one of the pass.
        while (!raw.isNull()) {
            RcCommandPtr part;
            splitter.fitCommandInRanges(raw, part);
            if (part.isNull()) {
                break;
            }
            fitted.push_back(part);
        }
    }

    const std::size_t size = fitted.size();
    // With no commands or nothing asked for, the list stays as it is and the call still succeeds.
    // This also keeps the wrap below from computing size - 1 for an empty pattern.
    if (size == 0 || count <= 0) {
        return true;
    }
    // Places 0 .. size - 1 are the commands, place `size` the end position.
    const std::size_t start = static_cast<std::size_t>(position) % (size + 1);
    std::size_t at = start;
    for (std::int32_t taken = 0; taken < count; ++taken) {
        // With 4 commands, position 2 and count 3 this takes 1, 0 and 3, and pushing each to the
        // front leaves 3, 0, 1. Position 4, the end, starts with command 3. A count above the
        // number of commands takes some of them again.
        at = at == 0 ? size - 1 : at - 1;
        list.pushFront(fitted[at]);
    }
    return true;
}

}  // namespace USP
