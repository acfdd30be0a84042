/*
 * Checks that 200 calls of Guid::New give no duplicates and that each GUID is lowercase with the
 * version digit 4 and a variant digit from 8 to b.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "engine/data/Guid.h"

namespace lumi {
namespace {

TEST(GuidTest, NewGivesDistinctLowercaseVersionFourGuids) {
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        std::string guid = Guid::New();
        EXPECT_TRUE(std::regex_match(guid, form)) << guid;
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 200u);
}

}  // namespace
}  // namespace lumi
