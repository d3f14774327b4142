/*
 * Counts depth, commands and side-by-side branches while a command tree is read, and refuses the
 * tree with a format error once a limit is passed. The counters are per thread, so trees read on
 * different threads do not mix.
 */
#include "CMDI/CCmdTreeLimits.h"

#include "SERI/IInputStreamer.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "TCSI/TraceTypes.h"

#include <string>

namespace CMDI {

namespace {

// The tree being read on this thread.
struct STreeRead {
    std::int32_t depth{0};
    std::int32_t commands{0};
    // Starts at 1 for the tree's own single line of execution; each parallel command adds one.
    std::int32_t sideBySide{1};
    bool refused{false};
};

thread_local STreeRead t_tree;

bool refuse(SERI::IInputStreamer& in, const std::string& what)
{
    // One line per tree: the reader stops at the format error, and the
    // commands around it still leave.
    if (!t_tree.refused) {
        t_tree.refused = true;
        TCSI::trace(TCSI::Channel::CMDI, TCSI::kError, TCSI::kDefault, "Script refused: " + what);
    }
    in.setFormatError("CCmdTreeLimits");
    return false;
}

}  // namespace

bool CCmdTreeLimits::enter(SERI::IInputStreamer& in, const char* className)
{
    // Depth 0 means a new outermost command, so the counts and the refused mark of the previous
    // tree are dropped.
    if (t_tree.depth == 0) {
        t_tree = STreeRead{};
    }
    // Counted before the checks, so a refused enter needs its leave too; otherwise depth stays
    // above 0 and the next tree inherits these counts.
    ++t_tree.depth;
    ++t_tree.commands;
    if (t_tree.depth > kMaxDepth) {
        return refuse(in,
                      std::string(className) + " nests commands deeper than " + std::to_string(kMaxDepth) + " levels");
    }
    if (t_tree.commands > kMaxCommands) {
        return refuse(in, "more than " + std::to_string(kMaxCommands) + " commands");
    }
    return true;
}

void CCmdTreeLimits::leave()
{
    if (t_tree.depth > 0) {
        --t_tree.depth;
    }
}

bool CCmdTreeLimits::addSideBySide(SERI::IInputStreamer& in)
{
    ++t_tree.sideBySide;
    if (t_tree.sideBySide > kMaxSideBySide) {
        return refuse(in, "more than " + std::to_string(kMaxSideBySide) + " commands side by side");
    }
    return true;
}

}  // namespace CMDI
