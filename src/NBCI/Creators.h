// Start-up registration of the needle-bar clutch messages and its script command with their factories.
#pragma once

namespace NBCI {

// Every message class but `CMsgNBCSkipStitch`, which only its sender makes.
void registerMessageCreators();
void registerCommandCreators();

}  // namespace NBCI
