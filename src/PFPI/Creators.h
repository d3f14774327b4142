// Start-up registration of the presser-foot stepper's messages and script commands with their factories.
#pragma once

namespace PFPI {

void registerMessageCreators();
void registerCommandCreators();

}  // namespace PFPI
