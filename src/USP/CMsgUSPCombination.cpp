#include "USP/CMsgUSPCombination.h"

#include "USP/CElementTreePacker.h"

#include "SERI/CComplexAttribute.h"
#include "SERI/CGlobalFactory.h"
#include "SERI/IInputStreamer.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <memory>

MSGI_DEFINE_MESSAGE_CLASS(USP::CMsgUSPCombination, "CMsgUSPCombination", 8);

namespace USP {

namespace {

constexpr const char* kPackerClassName = "ElementTreePacker";

}  // namespace

std::uint32_t CMsgUSPCombination::CMsgUSPCombinationSender::sendMsgUSPCombination(CCombination* combination)
{
    return send(new CMsgUSPCombination(combination));
}

CMsgUSPCombination::CMsgUSPCombination()
{
    makePacker();
}

CMsgUSPCombination::CMsgUSPCombination(CCombination* combination)
{
    makePacker();
    if (myPacker != nullptr) {
        myPacker->setElementTree(combination);
        myCombination = myPacker->getElementTree();
    }
}

CMsgUSPCombination::~CMsgUSPCombination()
{
    delete myPacker;
}

void CMsgUSPCombination::makePacker()
{
    // Only a packer of the processor's own class is kept.
    std::unique_ptr<SERI::IComplexType> made(SERI::CGlobalFactory::instance().create(kPackerClassName));
    myPacker = dynamic_cast<CElementTreePacker*>(made.get());
    if (myPacker != nullptr) {
        made.release();
        myPacker->setVersion(kPackerVersion);
    }
}

SERI::IInputStreamer& CMsgUSPCombination::read(SERI::IInputStreamer& in)
{
    MSGI::IMessage::read(in);
    if (myPacker == nullptr) {
        // Messages are read from outside (the host link, scripts): refused,
        // never sent.
        TCSI::trace(TCSI::Channel::USP, TCSI::kError, TCSI::kDefault,
                    "CMsgUSPCombination: no ElementTreePacker can be made, the message is refused");
        in.setFormatError("CMsgUSPCombination");
        myCombination = nullptr;
        return in;
    }
    myPacker->setVersion(kPackerVersion);
    myCombination = myPacker->getElementTree();
    return in;
}

void CMsgUSPCombination::describe(SERI::ISerContext& context)
{
    // The packer made with the message is read in place, so that it keeps
    // its version where the encoding stores none for a nested object.
    if (myPacker != nullptr) {
        context.streamComplexAttribute(SERI::CComplexAttribute(kPackerClassName, *myPacker));
        return;
    }
    SERI::CComplexAttribute packer(kPackerClassName, myPacker, &SERI::CGlobalFactory::instance());
    context.streamComplexAttribute(packer);
}

bool CMsgUSPCombination::deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const
{
    if (myCombination == nullptr) {
        return false;
    }
    return MSGI::IMessage::deliver(receivers, target);
}

}  // namespace USP
