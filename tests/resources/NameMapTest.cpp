/*
 * Fills a map with 1000 names and checks that lookup and insertion order hold as it grows.
 */
#include "resources/NameMap.h"

#include <gtest/gtest.h>

namespace felt::test {
namespace {

TEST(NameMap, KeepsEveryNameAndTheirOrderWhileItGrows) {
    NameMap<int> map;
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(map.Find(std::to_string(i)), nullptr);
        map[std::to_string(i)] = i;
    }
    int expected = 0;
    for (const auto& [name, value] : map) {
        EXPECT_EQ(value, expected++);
        // Compares addresses: Find must point at the stored value itself.
        EXPECT_EQ(map.Find(name), &value);
    }
    EXPECT_EQ(expected, 1000);
}

}  // namespace
}  // namespace felt::test
