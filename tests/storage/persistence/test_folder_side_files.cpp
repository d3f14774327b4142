// The side-file names and node indexes of a folder-based device's folders.
#include "PLA/FolderSideFiles.h"
#include "PCC/CCatalogEntry.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using PLA::FolderSideFiles::makeMetaPath;
using PLA::FolderSideFiles::nextNodeIndex;

TEST(FolderSideFiles, metaPath_replacesTheLastExtension_andNamesWithoutOneShareTheFoldersMeta)
{
    struct SCase {
        const char* folder;
        const char* entry;
        const char* meta;
    };
    const SCase cases[] = {
        {"Personal", "personal1.usd", "Personal/.personal1.meta"},
        {"Personal", "abc", "Personal/.meta"},
        {"Personal", "xyz", "Personal/.meta"},
        {"Personal", "a.b.usd", "Personal/.a.b.meta"},
        {"My.Designs", "abc", "My.Designs/.meta"},
        // A name that is not one component would address a file elsewhere.
        {"Personal", "../x.usd", ""},
        {"Personal", "sub/x.usd", ""},
        {"Personal", "sub\\x.usd", ""},
        {"Personal", "..", ""},
        {"Personal", "", ""},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(makeMetaPath(c.folder, c.entry), c.meta) << c.folder << " " << c.entry;
    }
}

TEST(FolderSideFiles, nextNodeIndex_isOneAboveTheLargestIndexOfTheChildren)
{
    struct SCase {
        std::vector<std::optional<std::int32_t>> indexes;  // none: the child has no index
        std::int32_t next;
    };
    const SCase cases[] = {
        {{3, 7}, 8},
        {{7, std::nullopt, 3}, 8},
        {{}, 1},
        {{std::nullopt}, 1},
        // A side file may hold the largest number: the next index does not wrap.
        {{std::numeric_limits<std::int32_t>::max()}, std::numeric_limits<std::int32_t>::max()},
    };
    for (const SCase& c : cases) {
        std::vector<PCC::CCatalogEntryRef> held;
        PCC::IChildNodeFactory::Children children;
        for (const auto& index : c.indexes) {
            held.emplace_back(new PCC::CCatalogEntry("e" + std::to_string(held.size()), nullptr));
            if (index) {
                held.back()->setProperty(
                    PARI::CParameterRef(new PARI::CParameter(PCC::kPropertyIndex, new PARI::CVariant(*index))));
            }
            children.push_back(held.back().get());
        }
        EXPECT_EQ(nextNodeIndex(children), c.next);
    }
}

}  // namespace
