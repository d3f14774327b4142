#include "UICI/CommandCreators.h"

#include "UICI/CCmdUICInput.h"
#include "UICI/CCmdUICInspectLook.h"
#include "UICI/CCmdUICListHelp.h"
#include "UICI/CCmdUICListTree.h"
#include "UICI/CCmdUICMessageBox.h"

#include "CMDI/ICmdFactory.h"

namespace UICI {

void registerCommandCreators()
{
    CMDI::registerCommand<CCmdUICInput>();
    CMDI::registerCommand<CCmdUICMessageBox>();
    CMDI::registerCommand<CCmdUICInspectLook>();
    CMDI::registerCommand<CCmdUICListTree>();
    CMDI::registerCommand<CCmdUICListHelp>();
    CMDI::registerCommand<CCmdUICListHelpTargets>();
    CMDI::registerCommand<CCmdUICListHelpKeys>();
}

}  // namespace UICI
