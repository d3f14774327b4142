#include "PLA/evPALloadSerializable.h"

#include <utility>

MMU_DEFINE_POOLED_CLASS(PLA::evPALloadSerializable, "evPALloadSerializable", 4);

namespace PLA {

evPALloadSerializable::evPALloadSerializable(SERI::IComplexType* object, const std::string& fileName,
                                             const std::string& folder, PLAI::IReceiveDataCB* callback,
                                             MMU::CRcPtr<CSyncRequest> sync)
    : evPALRequest(PLAI::evPALloadSerializableId, callback, std::move(sync)),
      m_object(object),
      m_fileName(fileName),
      m_folder(folder)
{
}

}  // namespace PLA
