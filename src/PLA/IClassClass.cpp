/*
 * Supplies the do-nothing defaults that concrete class descriptions override, and holds one
 * process-wide pointer pair to the class list and its catalog keeper. setClassRegistry must run
 * before findClass, which passes the registered list to findClassIn. The pointers are set and
 * cleared together, without locking.
 */
#include "PLA/IClassClass.h"

#include "BTI/TextHelpers.h"
#include "TCSI/Assert.h"

#include <algorithm>

namespace PLA {

namespace {

const ClassList* g_registry = nullptr;
ICatalogKeeper* g_keeper = nullptr;

}  // namespace

bool IClassClass::deleteAllObjects()
{
    return false;
}

bool IClassClass::loadObject(std::uint16_t /*objectId*/, SERI::IComplexType& /*object*/)
{
    return false;
}

std::uint16_t IClassClass::assignNewObjectId()
{
    return 0;
}

bool IClassClass::getObjectIds(ObjectIds& /*ids*/)
{
    return false;
}

// Unlike most of the defaults here this one reports success, although no id is changed.
bool IClassClass::patchObjectIds(const IdPairs& /*ids*/)
{
    return true;
}

bool IClassClass::deleteObject(std::uint16_t /*objectId*/, bool /*releaseId*/)
{
    return false;
}

bool IClassClass::load(SERI::IComplexType*& /*object*/, std::uint16_t /*objectId*/,
                       SERI::IComplexTypeFactory* /*factory*/, const std::string& /*importFileName*/)
{
    return false;
}

void IClassClass::setArchive(FSAI::IArchiveAccess* /*archive*/)
{
}

void IClassClass::setLinkedClass(IClassClass* /*linkedClass*/)
{
}

bool IClassClass::updateAll(const MMU::CRcPtr<PLAI::IInstanceUpdateOperator>& /*updater*/)
{
    return false;
}

bool IClassClass::storeObject(SERI::IComplexType& /*object*/)
{
    return false;
}

bool IClassClass::loadRaw(std::uint16_t /*objectId*/, const std::string& /*importFileName*/, std::string& /*bytes*/)
{
    return false;
}

bool IClassClass::storeRaw(SERI::IComplexType& /*object*/, const std::string& /*bytes*/)
{
    return false;
}

bool IClassClass::getStoredSize(std::uint16_t /*objectId*/, const std::string& /*importFileName*/,
                                std::uint32_t& /*size*/)
{
    return false;
}

void IClassClass::setClassRegistry(const ClassList* classes, ICatalogKeeper* keeper)
{
    // A second registration leaves both earlier pointers in place; clearClassRegistry has to come
    // first to replace them.
    if (!VXK_CHECK(g_registry == nullptr, "IClassClass", 166)) {
        return;
    }
    // Only the address is kept, so the list must outlive its registration, and later changes to it
    // are seen by findClass.
    g_registry = classes;
    g_keeper = keeper;
}

void IClassClass::clearClassRegistry()
{
    g_registry = nullptr;
    g_keeper = nullptr;
}

bool IClassClass::hasClassRegistry()
{
    return g_registry != nullptr;
}

IClassClass* IClassClass::findClass(const std::string& name)
{
    if (!VXK_CHECK(g_registry != nullptr, "IClassClass", 43)) {
        return nullptr;
    }
    return findClassIn(*g_registry, name);
}

// Null while nothing is registered; unlike findClass, this does not assert, so callers have to
// test the answer.
ICatalogKeeper* IClassClass::getCatalogKeeper()
{
    return g_keeper;
}

IClassClass* IClassClass::findClassIn(const ClassList& classes, const std::string& name)
{
    // Only the searched name is converted; a description whose own name is not in upper case would
    // never match. The scan is linear and does not rely on sortByName.
    std::string upper = name;
    BTI::toUpperInPlace(upper);
    for (const auto& description : classes) {
        if (description != nullptr && description->getPersistentClassName() == upper) {
            return description.get();
        }
    }
    return nullptr;
}

void IClassClass::sortByName(ClassList& classes)
{
    // Entries must not be null, since the comparison dereferences both sides. Equal names keep
    // their order, so findClassIn still finds the same one first.
    std::stable_sort(classes.begin(), classes.end(), [](const auto& left, const auto& right) {
        return left->getPersistentClassName() < right->getPersistentClassName();
    });
}

}  // namespace PLA
