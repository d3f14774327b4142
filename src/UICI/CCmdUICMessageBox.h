// Script command: opens a message box and ends with the user's answer to it.
#pragma once

#include "UICI/CMsgUICMessageBoxResult.h"
#include "UICI/CMsgUICMessageBoxShow.h"

#include "CMDI/ICmd.h"

#include <cstdint>
#include <memory>
#include <string>

namespace UICI {

// "BoxType", "Text", "RequestedResult". Execution sends
// `CMsgUICMessageBoxShow` and keeps its sequence number as the box's id;
// the command ends on the first result for that box: successful when its
// "Result" equals "RequestedResult". Results for other boxes, and results
// while it is not running, are ignored; a box nobody answers keeps it
// running until the script's time-out or cancellation.
class CCmdUICMessageBox : public CMDI::ICmd, public CMsgUICMessageBoxShow::CMsgUICMessageBoxShowSender {
public:
    static constexpr const char* kClassName = "CCmdUICMessageBox";

    CCmdUICMessageBox();
    ~CCmdUICMessageBox() override;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

    void onMsgUICMessageBoxResult(const CMsgUICMessageBoxResult& message);
    std::uint32_t boxId() const { return m_boxId; }

protected:
    void onAttached() override;

private:
    class CReceiver;
    void makeReceiver();

    std::int32_t m_boxType{0};
    std::string m_text;
    std::int32_t m_requestedResult{0};
    std::uint32_t m_boxId{0};
    // Made on the session's thread, which delivers the results there.
    std::unique_ptr<CReceiver> m_receiver;
};

}  // namespace UICI
