// Switching typed-message delivery on: before that, sent messages wait in the pre-start queue.
#pragma once

namespace MSGI {

// Delivers every message sent so far, in sending order, and lets later
// sends deliver at once. Called when the system is initialised (machine
// controller, platform emulator); the first call delivers the queue, later
// calls find it empty.
void startMessageDelivery();
bool isMessageDeliveryStarted();
// Back to the state at program start, dropping queued messages and the last
// message each channel keeps; for tests that run several systems in one
// process.
void resetMessageDelivery();

}  // namespace MSGI
