#include "PLA/evPALstoreSerializable.h"

#include <utility>

MMU_DEFINE_POOLED_CLASS(PLA::evPALstoreSerializable, "evPALstoreSerializable", 4);

namespace PLA {

evPALstoreSerializable::evPALstoreSerializable(SERI::IComplexType* object, const std::string& fileName,
                                               PLAI::IReceiveDataCB* callback, MMU::CRcPtr<CSyncRequest> sync)
    : evPALRequest(PLAI::evPALstoreSerializableId, callback, std::move(sync)), m_object(object), m_fileName(fileName)
{
}

}  // namespace PLA
