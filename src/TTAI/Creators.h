// Start-up registration of the thread-tension messages and script commands with their factories.
#pragma once

namespace TTAI {

void registerMessageCreators();
void registerCommandCreators();

}  // namespace TTAI
