// Start-up registration of the needle-swing messages and script commands with their factories.
#pragma once

namespace NPXI {

void registerMessageCreators();
void registerCommandCreators();

}  // namespace NPXI
