#include "IOPMgr/CStandardIOPointLoader.h"

#include "TCSI/Assert.h"

#include <memory>
#include <vector>

namespace IOPMgr {

namespace {
std::unique_ptr<std::vector<std::unique_ptr<CStandardIOPointLoader>>> g_list;
}  // namespace

void CStandardIOPointLoader::createList()
{
    if (!VXK_CHECK(g_list == nullptr, "CStandardIOPointLoader", 67)) {
        return;
    }
    g_list = std::make_unique<std::vector<std::unique_ptr<CStandardIOPointLoader>>>();
}

void CStandardIOPointLoader::destroyList()
{
    if (!VXK_CHECK(g_list != nullptr, "CStandardIOPointLoader", 76)) {
        return;
    }
    g_list.reset();
}

}  // namespace IOPMgr
