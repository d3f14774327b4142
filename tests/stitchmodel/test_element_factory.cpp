// The typed creators of the element factory: each makes its kind by name and refuses an object of another class.
#include "PatternTreeDoubles.h"

#include "USPModel/CPatternReference.h"

#include <gtest/gtest.h>

#include <cstring>

namespace stitchmodeltest {
namespace {

// Makes an element of the wrong level under every name.
class CWrongFactory : public CTestElementFactory {
public:
    SERI::IComplexType* create(const char* /*className*/) override
    {
        return new CTestElement(*this, USP::kLevelPattern);
    }
};

TEST(ElementFactoryCreators, makeTheirKindThroughCreate)
{
    CTreeFactory factory;
    const USP::CElementRef combination(factory.createCombination());
    ASSERT_TRUE(combination);
    EXPECT_STREQ(combination->getClassName(), "Combination");
    EXPECT_EQ(&combination->getElementFactory(), &factory);
    const USP::CElementRef pattern(factory.createPattern());
    ASSERT_TRUE(pattern);
    EXPECT_EQ(pattern->getLevel(), USP::kLevelPattern);
    // The test factory has no segment and no action.
    EXPECT_EQ(factory.createSegment(), nullptr);
    EXPECT_EQ(factory.createAction(), nullptr);

    USP::CPatternReference* reference = factory.createPatternReference();
    ASSERT_NE(reference, nullptr);
    EXPECT_STREQ(reference->getClassName(), "PatternReference");
    delete reference;
}

TEST(ElementFactoryCreators, refuseAnObjectOfAnotherClassOrLevel)
{
    CWrongFactory factory;
    EXPECT_EQ(factory.createCombination(), nullptr);
    EXPECT_EQ(factory.createSegment(), nullptr);
    EXPECT_EQ(factory.createAction(), nullptr);
}

}  // namespace
}  // namespace stitchmodeltest
