// Publishes `AttachSewPresserFoot`: a presser foot is named and it is not the one that must not be fitted for sewing.
#pragma once

#include "CCV/CConditionServer.h"
#include "PARI/CMsgPARParameterChanged.h"

#include <cstdint>
#include <string>

namespace CCV {

class CTestConditionServer : public CConditionServer,
                             public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    CTestConditionServer(std::int32_t parameterId, std::int32_t itemId, std::string comparison);
    ~CTestConditionServer() override;

    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
    bool isFulfilled() const;

private:
    void publish();

    const std::int32_t m_parameterId;
    const std::int32_t m_itemId;
    const std::string m_comparison;
};

}  // namespace CCV
