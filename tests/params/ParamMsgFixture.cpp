/*
 * Runs each parameter message test between an emptied current-value table and a check that no
 * assertion is left untaken.
 */
#include "ParamMsgFixture.h"

#include "PARI/CCurrentValueTable.h"

namespace paramstest {

ParamMsgFixture::ParamMsgFixture() : MessageThreadsFixture(m_trace)
{
}

ParamMsgFixture::~ParamMsgFixture() = default;

void ParamMsgFixture::SetUp()
{
    MessageThreadsFixture::SetUp();
    // The table is shared by the whole process, so values of an earlier test would otherwise show
    // up in this one.
    PARI::CCurrentValueTable::getInstance().releaseAll();
}

void ParamMsgFixture::TearDown()
{
    settle();
    // The table's messages go back while the OS services still exist.
    PARI::CCurrentValueTable::getInstance().releaseAll();
    MessageThreadsFixture::TearDown();
    const auto assertions = m_trace.takeAssertions();
    // The message is built only when the check fails, so `front` is never called on an empty list.
    EXPECT_TRUE(assertions.empty()) << "first unexpected assertion: " << assertions.front().first << " line "
                                    << assertions.front().second;
}

std::size_t ParamMsgFixture::countErrors(const std::string& part)
{
    return m_trace.countErrors(part);
}

std::size_t ParamMsgFixture::takeAssertions(const std::string& source)
{
    return m_trace.takeAssertionsOf(source);
}

}  // namespace paramstest
