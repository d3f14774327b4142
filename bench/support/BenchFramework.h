// Starts the framework for a benchmark: on the real clock, the main thread's loop in a thread of its own.
#pragma once

namespace benchsupport {

// Once per benchmark program, before its first framework thread.
void startFramework();

}  // namespace benchsupport
