// The bounds of one command tree read from a script (host scripts, script files, inline texts), checked while it is read.
#pragma once

#include <cstdint>

namespace SERI {
class IInputStreamer;
}

namespace CMDI {

// A script comes from outside and decides how deep its commands nest, how
// many there are and how many run side by side; every command of a running
// tree has its runner on the session's thread, and commands side by side
// queue their executions and reports there at the same moment. A tree beyond
// a bound is refused while it is read, before anything of it runs: the
// reader gets a format error (the load fails) and "CMDI" an Error line.
//
// The count starts when the outermost command of a tree begins to be read,
// on the reading thread; a script file that a command loads while its script
// is attached is a tree of its own.
class CCmdTreeLimits {
public:
    // Commands inside commands.
    static constexpr std::int32_t kMaxDepth = 32;
    // Commands in one tree.
    static constexpr std::int32_t kMaxCommands = 4096;
    // Commands of one tree that may run at the same time: each
    // `CCmdParallel` lets one more run.
    static constexpr std::int32_t kMaxSideBySide = 32;
    static_assert(kMaxDepth > 0 && kMaxDepth < 100, "below the nesting bound of the object readers");
    static_assert(kMaxSideBySide > 0 && kMaxSideBySide <= 64,
                  "side by side, the commands' events fit into their pools and a thread's queue");
    static_assert(kMaxCommands >= kMaxDepth && kMaxCommands >= kMaxSideBySide, "the count holds the others");

    // A command of class `className` begins to be read from `in`; false when
    // the tree grows beyond its depth or size (`in` then has its format
    // error). Each call is matched by `leave`, also after a refusal.
    static bool enter(SERI::IInputStreamer& in, const char* className);
    static void leave();
    // The command being read runs two children at the same time; false when
    // the tree then runs more than `kMaxSideBySide` commands side by side.
    static bool addSideBySide(SERI::IInputStreamer& in);
};

}  // namespace CMDI
