// Registers the prototype of every edit command and makes commands by name from them.
#pragma once

#include "USP/IEditCommandFactory.h"

#include <map>
#include <string>

namespace USP {

class IUspManager;

// The prototypes are made with the composition root, whose error manager,
// element factory and operand factory must exist before this factory.
class CEditCommandFactory : public IEditCommandFactory {
public:
    explicit CEditCommandFactory(IUspManager& manager);
    ~CEditCommandFactory() override;
    CEditCommandFactory(const CEditCommandFactory&) = delete;
    CEditCommandFactory& operator=(const CEditCommandFactory&) = delete;

    CEditCommandRef createCommand(const std::string& name) override;

    // False for null and for a name already registered (the first stays).
    bool registerCommand(CEditCommandRef prototype);
    IUspManager& getManager() const { return *myManager; }

private:
    std::map<std::string, CEditCommandRef> myPrototypes;
    IUspManager* myManager;
};

}  // namespace USP
