// Enters the emulator messages that can be made by class name with the message factory.
#pragma once

namespace PFEI {

// "CMsgPFESaveItemValues", "CMsgPFEChangeItemValue", "CMsgPFEItemValueChanged".
void registerMessageCreators();

}  // namespace PFEI
