#include "SPDS/CSpdSender.h"

namespace SPDS {

CSpdSender::~CSpdSender() = default;

}  // namespace SPDS
