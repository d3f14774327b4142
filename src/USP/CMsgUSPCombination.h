// The message with which the processor publishes the combination it has just processed.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace USP {

class CCombination;
class CElementTreePacker;

// Serialised as its packer ("ElementTreePacker", version 3), which carries
// the combination. The packer comes from the global factory, whose creator
// is the shared processor's; a message read while no packer can be made is
// a format error. A message without a combination is never delivered.
class CMsgUSPCombination : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    static constexpr std::int32_t kPackerVersion = 3;

    class CMsgUSPCombinationSender : public MSGI::IMsgSender {
    public:
        CMsgUSPCombinationSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgUSPCombination(CCombination* combination);
    };

    class CMsgUSPCombinationReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgUSPCombinationReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgUSPCombination(const CMsgUSPCombination& message) = 0;
    };

    CMsgUSPCombination();
    explicit CMsgUSPCombination(CCombination* combination);
    ~CMsgUSPCombination() override;

    // After the attributes, the combination is the one the packer read.
    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    // "ElementTreePacker".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgUSPCombinationReceiver&>(receiver).onMsgUSPCombination(*this);
    }
    // Nothing without a combination.
    bool deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const override;

    // Not owned by the message: the tree lives with its processor.
    CCombination* getCombination() const { return myCombination; }
    CElementTreePacker* getPacker() const { return myPacker; }

private:
    void makePacker();

    CCombination* myCombination{nullptr};
    CElementTreePacker* myPacker{nullptr};
};

}  // namespace USP
