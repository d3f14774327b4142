// The shared base of the message commands: a message object written in the script, held by one reference.
#pragma once

#include "CMDI/ICmd.h"

#include <string>

namespace MSGI {
class IMessage;
}

namespace CMDI {

// The "Message" attribute is created by class name on the heap through the
// message factory; an unknown class fails the load.
class CCmdWithMessage : public ICmd {
public:
    CCmdWithMessage() = default;
    ~CCmdWithMessage() override;

    // Takes the reference to the message that was read.
    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;

    MSGI::IMessage* getMessage() const { return m_message; }

protected:
    void streamMessage(SERI::ISerContext& context);
    // The described fields of `message` with the binary object encoding.
    static std::string encode(MSGI::IMessage& message);
    // A new pooled message of the same class with the same fields, or null.
    static MSGI::IMessage* copyOf(MSGI::IMessage& message);
    // Reads `bytes` (from `encode`) into `message`; false when they do not fit.
    static bool decodeInto(const std::string& bytes, MSGI::IMessage& message);

    MSGI::IMessage* m_message{nullptr};

private:
    void releaseMessage();
};

}  // namespace CMDI
