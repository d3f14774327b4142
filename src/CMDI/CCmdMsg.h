// Sends the message written in the script (its fields refreshed from their aliases) and succeeds when a receiver took it.
#pragma once

#include "CMDI/CCmdWithMessage.h"
#include "MSGI/IMsgSender.h"

#include <memory>

namespace CMDI {

// Each execution sends a fresh copy of the script's message, so receivers on
// other threads never see its fields change under them.
class CCmdMsg : public CCmdWithMessage {
public:
    static constexpr const char* kClassName = "CCmdMsg";

    class CSender : public MSGI::IMsgSender {
    public:
        explicit CSender(MSGI::IMsgChannel* channel) : IMsgSender(channel) {}
        const char* getClassName() const override { return "CCmdMsg"; }
    };

    CCmdMsg();
    ~CCmdMsg() override;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override { streamMessage(context); }
    void doExecute() override;

protected:
    void onAttached() override;

private:
    std::unique_ptr<CSender> m_sender;
};

}  // namespace CMDI
