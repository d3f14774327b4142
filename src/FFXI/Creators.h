// Start-up registration of the fabric-feed X messages and script commands with their factories.
#pragma once

namespace FFXI {

void registerMessageCreators();
void registerCommandCreators();

}  // namespace FFXI
