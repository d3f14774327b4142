#include "TCS/Creators.h"

#include "TCS/CCmdTCSWriteLogToTextfile.h"
#include "TCS/CMsgTCSAppendLogToFile.h"
#include "TCS/CMsgTCSEnableLogToFile.h"
#include "TCS/CMsgTCSWriteLogToFile.h"
#include "CMDI/ICmdFactory.h"

namespace TCS {

void registerCreators()
{
    CMsgTCSEnableLogToFile::registerCreator();
    CMsgTCSWriteLogToFile::registerCreator();
    CMsgTCSAppendLogToFile::registerCreator();
    CMDI::registerCommand<CCmdTCSWriteLogToTextfile>();
}

}  // namespace TCS
