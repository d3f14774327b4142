// Makes the expressions and attributes of a network file by their class names.
#pragma once

#include "SERI/IComplexTypeFactory.h"

#include <map>
#include <mutex>
#include <string>

namespace PFE {

// One table of class names in a fixed order, compared byte-wise; each entry
// has the creator of its kind, or none for a kind this build does not make
// yet. Kinds made elsewhere (points and items, test kinds) are added with
// `addKind`. Class names come from the network file: an unknown name or one
// without creator is an Error line on "PFE" and null, which the file reader
// turns into a refused file.
class CExpressionFactory : public SERI::IComplexTypeFactory {
public:
    using Creator = SERI::IComplexType* (*)();

    // Made on first use.
    static CExpressionFactory& getInstance();

    SERI::IComplexType* create(const char* className) override;
    // Enters or replaces the creator of `className` (the emulator's point
    // and item kinds, kinds of tests); an entered creator comes before the
    // table's.
    void addKind(const std::string& className, Creator creator);
    // Whether `className` would be made.
    bool canCreate(const std::string& className);
    // Forgets every added creator, leaving the table's: a test starts from
    // the factory the program starts with.
    void forgetAddedKinds();

private:
    CExpressionFactory() = default;

    std::mutex m_lock;
    std::map<std::string, Creator, std::less<>> m_added;
};

}  // namespace PFE
