// The process-wide models the screens share (foot, bobbin fill level, stitch flags and the like).
#pragma once

namespace UIM43 {

// Lets every process-wide screen model go: each is made on the window
// thread by the first screen that binds it and listens there, so it goes
// when that thread's screens have gone (the end of the program, the end of
// a test's window thread). Widgets that still hold one keep it until they
// go themselves; the next user makes a new one.
void releaseSharedScreenModels();

}  // namespace UIM43
