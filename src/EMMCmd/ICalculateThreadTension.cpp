#include "EMMCmd/ICalculateThreadTension.h"

namespace EMMCmd {

ICalculateThreadTension::ICalculateThreadTension()
{
    sendMsgPARChangeParameter(kThreadTensionDirectionFactorId, 1.0F);
}

}  // namespace EMMCmd
