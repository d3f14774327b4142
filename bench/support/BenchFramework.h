// Starts the framework for a benchmark: on the real clock, the main thread's loop in a thread of its own.
#pragma once

namespace benchsupport {

// Once per benchmark program, before its first framework thread. Blocks taken
// beyond a class pool come from the heap without the pool-empty report.
void startFramework();

}  // namespace benchsupport
