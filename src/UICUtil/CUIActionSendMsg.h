// A button action that sends a message named by its class name and filled from an XML text.
#pragma once

#include "UICI/IUIAction.h"

#include "MSGI/IMsgSender.h"

#include <memory>
#include <string>

namespace MSGI {
class IMessage;
}

namespace UICUtil {

// The message is made and read on the first run that succeeds and the same
// object is sent on every later run (with the values read the first time);
// a run that could not make it tries again the next time. An unknown class
// name or content that does not read is an Error line on "UICUtil" and
// sends nothing. The kept message comes from the heap, not from its class's
// pool, so a window's buttons hold no pool blocks.
class CUIActionSendMsg : public UICI::IUIAction {
public:
    // A plain sender on the channel of the message's class.
    class CSender : public MSGI::IMsgSender {
    public:
        explicit CSender(MSGI::IMsgChannel* channel) : IMsgSender(channel) {}
        const char* getClassName() const override { return "CUIActionSendMsg::CSender"; }
    };

    // `content`: the object's elements ("<KeyCode>523</KeyCode>"), may be empty.
    CUIActionSendMsg(const char* messageName, const char* content);
    ~CUIActionSendMsg() override;

    void run(float context) override;

    const std::string& getContent() const { return m_content; }
    // The kept message, null before the first run that made it.
    const MSGI::IMessage* getMessage() const { return m_message; }

private:
    // Makes and reads the message; false (traced) when it cannot.
    bool makeMessage();

    std::string m_messageName;
    std::string m_content;
    MSGI::IMessage* m_message{nullptr};
    std::unique_ptr<CSender> m_sender;
};

}  // namespace UICUtil
