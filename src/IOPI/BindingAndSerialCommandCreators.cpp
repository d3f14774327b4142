#include "IOPI/BindingAndSerialCommandCreators.h"

#include "IOPI/CCmdIOPInputTiesVariablePermanently.h"
#include "IOPI/CCmdIOPInputToVariablePermanently.h"
#include "IOPI/CCmdIOPUartReadAndAnalyseThreadTension.h"
#include "CMDI/ICmdFactory.h"

namespace IOPI {

namespace {

template <typename Command> void enter()
{
    CMDI::ICmdFactory::getInstance().registerCreator(Command::kClassName, &CMDI::createCommand<Command>);
}

}  // namespace

void registerBindingAndSerialCommandCreators()
{
    enter<CCmdIOPInputToVariablePermanently>();
    enter<CCmdIOPInputTiesVariablePermanently>();
    enter<CCmdIOPUartReadAndAnalyseThreadTension>();
}

}  // namespace IOPI
