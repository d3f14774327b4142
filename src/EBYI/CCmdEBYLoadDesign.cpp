#include "EBYI/CCmdEBYLoadDesign.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace EBYI {

CCmdEBYLoadDesign::CCmdEBYLoadDesign() : m_catalog(CEBYStitchCatalog::make())
{
}

CCmdEBYLoadDesign::~CCmdEBYLoadDesign()
{
    m_catalog->cancel();
}

void CCmdEBYLoadDesign::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Path", m_path));
}

void CCmdEBYLoadDesign::doExecute()
{
    if (!m_catalog->loadDesign(m_path, this)) {
        notifyFailed();
    }
}

void CCmdEBYLoadDesign::onDesignLoaded()
{
    notifySuccessful();
}

void CCmdEBYLoadDesign::onDesignLoadFailed(std::int32_t /*code*/)
{
    notifyFailed();
}

void CCmdEBYLoadDesign::onCancel()
{
    m_catalog->cancel();
    m_catalog = CEBYStitchCatalog::make();
}

}  // namespace EBYI
