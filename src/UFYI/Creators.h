// Start-up registration of the upper-feed messages with the message factory.
#pragma once

namespace UFYI {

void registerMessageCreators();

}  // namespace UFYI
