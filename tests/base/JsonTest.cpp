/*
 * Reads JSON text into the Table and Seat structs and writes it back, checking both the values and
 * the exact error messages. The Fields template of a struct names its members to whatever visitor
 * it is given, so reading and writing share one list of keys.
 */
#include "base/Json.h"

#include <gmock/gmock.h>

namespace felt::test {
namespace {

struct Seat {
    int32_t number = 7;
    std::string name;

    void Fields(auto&& field) {
        field("number", number);
        field("name", name);
    }
};

struct Table {
    bool open = true;
    std::vector<Seat> seats;

    void Fields(auto&& field) {
        field("open", open);
        field("seats", seats);
    }
};

TEST(Json, RecordsKeepDefaultsAndIgnoreUnknownKeys) {
    // The byte order mark is skipped, the unknown x is dropped, the null open keeps true and the
    // missing number keeps 7.
    const auto table = Json::ReadRecord<Table>(
        "\xEF\xBB\xBF"
        R"({"x": 1, "open": null, "seats": [{"name": "你"}]})");
    EXPECT_EQ(Json::WriteRecord(table), R"({"open":true,"seats":[{"number":7,"name":"你"}]})");
}

TEST(Json, ErrorsSayWhereWithoutQuotingTheInput) {
    // Byte positions count from 1: the unclosed key is 8 bytes long, so its error is at byte 9,
    // just past the end.
    const std::pair<std::string, const char*> cases[] = {
        {"", "malformed JSON at byte 1"},
        {R"({"secret)", "malformed JSON at byte 9"},
        {"null", "expected a map, found nothing"},
        {R"({"seats": [{"number": "7"}]})", "seats: number: expected an integer, found a text"},
        {R"({"seats": [{"number": 4294967296}]})", "seats: number: 4294967296 is out of range"},
        {R"({"seats": [null]})", "seats: a list holds null"},
        {std::string(100000, '['), "JSON nested deeper than 64"},
    };
    for (const auto& row : cases) {
        EXPECT_THAT([&] { Json::ReadRecord<Table>(row.first); },
                    testing::ThrowsMessage<Error>(testing::StrEq(row.second)));
    }
}

}  // namespace
}  // namespace felt::test
