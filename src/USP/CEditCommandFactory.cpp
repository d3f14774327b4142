#include "USP/CEditCommandFactory.h"

#include "USP/CECaddElement.h"
#include "USP/CECaddProperty.h"
#include "USP/CECaddReference.h"
#include "USP/CECmirrorSelection.h"
#include "USP/CECremoveElement.h"
#include "USP/CECremoveProperty.h"
#include "USP/CECremoveReference.h"
#include "USP/CECreset.h"
#include "USP/CECreverseElement.h"
#include "USP/CECrotateSelection.h"
#include "USP/CECselectElement.h"
#include "USP/CECselectIndexedElement.h"
#include "USP/CECsetElementId.h"
#include "USP/CECsetElementTitle.h"
#include "USP/CECtrackPointSelection.h"
#include "USP/CECtrackSelection.h"
#include "USP/CECtransferElement.h"

#include <utility>

namespace USP {

CEditCommandFactory::CEditCommandFactory(IUspManager& manager) : myManager(&manager)
{
    // In the order of the command table.
    registerCommand(CEditCommandRef(new CECreset(manager)));
    registerCommand(CEditCommandRef(new CECaddElement(manager)));
    registerCommand(CEditCommandRef(new CECremoveElement(manager)));
    registerCommand(CEditCommandRef(new CECtransferElement(manager)));
    registerCommand(CEditCommandRef(new CECreverseElement(manager)));
    registerCommand(CEditCommandRef(new CECselectElement(manager)));
    registerCommand(CEditCommandRef(new CECselectIndexedElement(manager)));
    registerCommand(CEditCommandRef(new CECtrackSelection(manager)));
    registerCommand(CEditCommandRef(new CECtrackPointSelection(manager)));
    registerCommand(CEditCommandRef(new CECrotateSelection(manager)));
    registerCommand(CEditCommandRef(new CECmirrorSelection(manager)));
    registerCommand(CEditCommandRef(new CECaddProperty(manager)));
    registerCommand(CEditCommandRef(new CECremoveProperty(manager)));
    registerCommand(CEditCommandRef(new CECaddReference(manager)));
    registerCommand(CEditCommandRef(new CECremoveReference(manager)));
    registerCommand(CEditCommandRef(new CECsetElementTitle(manager)));
    registerCommand(CEditCommandRef(new CECsetElementId(manager)));
}

CEditCommandFactory::~CEditCommandFactory() = default;

CEditCommandRef CEditCommandFactory::createCommand(const std::string& name)
{
    const auto it = myPrototypes.find(name);
    return it != myPrototypes.end() ? it->second->clone() : CEditCommandRef();
}

bool CEditCommandFactory::registerCommand(CEditCommandRef prototype)
{
    if (!prototype) {
        return false;
    }
    const std::string name = prototype->getName();
    return myPrototypes.emplace(name, std::move(prototype)).second;
}

}  // namespace USP
