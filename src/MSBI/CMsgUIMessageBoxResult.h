// The answer of a message box to the request it was opened for.
#pragma once

#include "MSBI/CMsg.h"

#include <cstdint>
#include <string>

namespace MSBI {

class CMsgUIMessageBoxResult : public CMsg {
public:
    static constexpr std::int32_t kId = 37;

    CMsgUIMessageBoxResult(std::int32_t result, const void* requestReference);
    // The answer to a `CMsgUIMessageBox` (bus message 36): its box id.
    CMsgUIMessageBoxResult(std::int32_t result, std::int32_t boxId);

    const char* getName() const override { return "MsgUIMessageBoxResult"; }
    std::int32_t getId() const override { return kId; }
    void dispatchTo(IMsgHandler& handler) const override;

    std::int32_t getResult() const { return m_result; }
    const void* getRequestReference() const { return m_requestReference; }
    std::int32_t getBoxId() const { return m_boxId; }

private:
    std::int32_t m_result{};
    const void* m_requestReference{nullptr};
    std::int32_t m_boxId{0};
};

}  // namespace MSBI
