#include <gtest/gtest.h>

#include <string>

#include "core/app/command_ids.h"
#include "core/tables/table_kinds.h"
#include "table_test_support.h"

namespace karvelon {
namespace {

TEST(TableKinds, EveryTablesCommandOpensItsKind) {
    const Options repeat = testing::TableGame(0, 99, 6, 2, true);
    const Options once = testing::TableGame(1, 49, 6, 1, false);
    struct Expected {
        int command;
        const char* caption;
        int help;
        int keyOnce, keyRepeat;
    };
    using namespace commands;
    const Expected expected[] = {
        {TablesNumberHistory, "Number History", 1130, 1, 8}, {TablesAssociates, "Associates", 1004, 2, 2},
        {TablesPairs, "Pairs", 1143, 7, 8},                   {TablesTriads, "Triads", 1196, 7, 8},
        {TablesOddAndEven, "Odd/Even Counts", 1136, 2, 2},    {TablesSums, "Sums", 1185, 3, 3},
        {TablesDoubles, "Doubles", 1042, 1, 8},               {TablesTriples, "Triples", 1197, 1, 8},
        {TablesQuads, "Quads", 1160, 1, 8},                   {TablesDuplications, "Duplicate Number Patterns", 1048, 7, 8},
        {TablesPartitions, "Partitions", 1144, 5, 10},        {TablesOnesDuplicates, "Ones Place Duplicates", 1138, 7, 8},
        {TablesTensDuplicates, "Tens Place Duplicates", 1193, 7, 8},
    };
    for (const auto& e : expected) {
        const auto kind = TableKindForCommand(e.command);
        ASSERT_TRUE(kind.has_value()) << e.command;
        EXPECT_EQ(kind->Caption, e.caption);
        EXPECT_EQ(kind->HelpContext, e.help);
        EXPECT_EQ(kind->KeySize(once), e.keyOnce) << e.caption;
        EXPECT_EQ(kind->KeySize(repeat), e.keyRepeat) << e.caption;
        EXPECT_TRUE(static_cast<bool>(kind->Build));
    }
    EXPECT_FALSE(TableKindForCommand(FileNew).has_value());
}

}  // namespace
}  // namespace karvelon
