#include "IOPI/IOPointCasts.h"

#include "IOPI/ICommunicationChannel.h"

namespace IOPI {

ICommunicationChannel* toCommunicationChannel(IIOPoint* point)
{
    return dynamic_cast<ICommunicationChannel*>(point);
}

}  // namespace IOPI
