// A request on the bus to ask the user: a notice or a question, with a text or a help page.
#pragma once

#include "MSBI/CMsg.h"

#include <cstdint>
#include <string>

namespace MSBI {

// Kind 0 a notice, 1 a question; the answer comes back as
// `CMsgUIMessageBoxResult` with the same box id.
class CMsgUIMessageBox : public CMsg {
public:
    static constexpr std::int32_t kId = 36;

    CMsgUIMessageBox(std::int32_t kind, std::int32_t boxId, std::string text, std::string helpPage);

    const char* getName() const override { return "MsgUIMessageBox"; }
    std::int32_t getId() const override { return kId; }
    void dispatchTo(IMsgHandler& handler) const override;

    std::int32_t getKind() const { return m_kind; }
    std::int32_t getBoxId() const { return m_boxId; }
    const std::string& getText() const { return m_text; }
    const std::string& getHelpPage() const { return m_helpPage; }

private:
    std::int32_t m_kind{};
    std::int32_t m_boxId{};
    std::string m_text;
    std::string m_helpPage;
};

}  // namespace MSBI
