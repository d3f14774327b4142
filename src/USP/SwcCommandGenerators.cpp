#include "USP/SwcCommandGenerators.h"

#include "USP/CCommand.h"
#include "USP/CProcessor.h"

#include <iterator>

namespace USP {

void CSwcCommandSupplier::getNextCommand(RcCommandPtr& next, const RcCommandPtr& /*previous*/)
{
    next = myProcessor.getNextFittedCommand(0);
    myAtEnd = next.isNull();
}

bool CSwcCommandSupplier::getUpdatedCommands(CCommandList& commands, std::int32_t /*position*/,
                                             const RcCommandPtr& /*command*/, std::int32_t a, std::int32_t /*b*/)
{
    return myProcessor.getDualLayeredCommandUpdate(commands, a);
}

void CSwcCommandSupplier::prepareCommandList(std::int32_t patternIndex)
{
    myAtEnd = false;
    if (myProcessor.isProcessed()) {
        myProcessor.rewind(patternIndex, -1, -1, 0);
    }
}

void CSwcListCommandGenerator::getNextCommand(RcCommandPtr& next, const RcCommandPtr& /*previous*/)
{
    next.reset();
    if (myNext < myCommands.size()) {
        auto at = myCommands.begin();
        std::advance(at, static_cast<std::ptrdiff_t>(myNext));
        next = *at;
        ++myNext;
    }
}

bool CSwcListCommandGenerator::getUpdatedCommands(CCommandList& /*commands*/, std::int32_t /*position*/,
                                                  const RcCommandPtr& /*command*/, std::int32_t /*a*/,
                                                  std::int32_t /*b*/)
{
    // A list is handed out as it was compiled: nothing to recompute.
    return true;
}

void CSwcListCommandGenerator::setCommandList(CCommandList& commands)
{
    myCommands.clear();
    myCommands.splice(myCommands.end(), commands);
    myNext = 0;
}

void CSwcCommandSupplierTieUpStitches::setStartCommand(const RcCommandPtr& command)
{
    myStartCommand = command ? command.clone() : RcCommandPtr();
}

}  // namespace USP
