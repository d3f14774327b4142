// Script command: loads a design file through a stitch catalog of its own.
#pragma once

#include "CMDI/ICmd.h"
#include "EBYI/CEBYStitchCatalog.h"
#include "EBYI/IEBYStitchCatalog.h"

#include <cstdint>
#include <memory>
#include <string>

namespace EBYI {

// "Path" is "DEVICE/folder/.../FILE". Succeeds when the catalog reports the
// design loaded (the screens receive it meanwhile); fails when the catalog
// refuses the path or reports a failure. The report comes on the storage
// device's thread. A command cancelled or destroyed while its load runs is
// never called back: it cancels the catalog's load, which ends on its own.
class CCmdEBYLoadDesign : public CMDI::ICmd, public IEBYStitchCatalog {
public:
    static constexpr const char* kClassName = "CCmdEBYLoadDesign";

    CCmdEBYLoadDesign();
    ~CCmdEBYLoadDesign() override;

    const char* getClassName() const override { return kClassName; }
    // "Path".
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

    void onDesignLoaded() override;
    void onDesignLoadFailed(std::int32_t code) override;

protected:
    // A fresh catalog for the next run; the cancelled load may still wait
    // for its answer.
    void onCancel() override;

private:
    std::string m_path;
    std::shared_ptr<CEBYStitchCatalog> m_catalog;
};

}  // namespace EBYI
