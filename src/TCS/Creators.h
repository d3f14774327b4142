// The trace control's message classes and script command, registered with their factories.
#pragma once

namespace TCS {

// The log-to-file messages and "CCmdTCSWriteLogToTextfile"; called once by the start-up.
void registerCreators();

}  // namespace TCS
