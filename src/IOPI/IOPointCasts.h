// Checked casts from the registry's point identity to the point kinds.
#pragma once

namespace IOPI {

class IIOPoint;
class ICommunicationChannel;

// The channel face of the same object; null for null or a point of another kind.
ICommunicationChannel* toCommunicationChannel(IIOPoint* point);

}  // namespace IOPI
