// Start-up registration of the fabric-feed messages and script commands with their factories.
#pragma once

namespace FFYI {

void registerMessageCreators();
void registerCommandCreators();

}  // namespace FFYI
