#include "core/wheels/wheel_compiler.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "core/wheels/wheel_test_support.h"

namespace karvelon {
namespace {

using testing::SmallWheelBytes;

// A complete wheel text with the parameters and blocks given; each part ends its lines "\n".
std::string Text(const std::string& parameters, const std::string& items, const std::string& templates) {
    return "BeginDescription\nD\nEndDescription\n" + parameters + "BeginItems\n" + items + "EndItems\n" +
           "BeginTemplate\n" + templates + "EndTemplate\n";
}

const std::string SmallParameters = "Name = W\nPicks = 3\nPoolSize = 4\nGuaranty = 2\nRequiredHits = 3\nTickets = 2\n";
const std::string SmallItems = "A = Pick 1\nB = Pick 1\nC = Pick 0\nD = Pick 0\n";
const std::string SmallTemplates = "ABC\nABD\n";

TEST(WheelCompilerTest, StoredWheelWrittenAsTextCompilesBackToTheSameBytes) {
    WheelRecord stored;
    ASSERT_TRUE(ParseWheelRecord(SmallWheelBytes.data(), SmallWheelBytes.size(), stored));
    const std::string text = WheelSourceText(&stored);
    EXPECT_NE(text.find("    A = Pick 1\r\n    B = Pick 1\r\n    C = Pick 0\r\n    D = Pick 0\r\n"), std::string::npos);
    EXPECT_NE(text.find("BeginTemplate\r\n\r\n    ABC\r\n    ABD\r\n\r\nEndTemplate"), std::string::npos);
    EXPECT_NE(text.find("Name = W\r\nPicks = 3\r\nPoolSize = 4\r\nGuaranty = 2\r\nRequiredHits = 3\r\nTickets = 2\r\n"),
              std::string::npos);

    const WheelCompileResult again = CompileWheel(text, &stored.head);
    ASSERT_TRUE(again.Ok()) << again.error;
    EXPECT_EQ(again.record.Serialize(), SmallWheelBytes);
    // The same text as a new wheel, and typed by hand with LF line ends.
    EXPECT_EQ(CompileWheel(text).record.Serialize(), SmallWheelBytes);
    const WheelCompileResult typed = CompileWheel(Text(SmallParameters, SmallItems, SmallTemplates));
    ASSERT_TRUE(typed.Ok()) << typed.error;
    EXPECT_EQ(typed.record.Serialize(), SmallWheelBytes);
}

TEST(WheelCompilerTest, NewWheelTextCompilesOnceItsParametersAndTableAreFilledIn) {
    const std::string fresh = WheelSourceText(nullptr);
    EXPECT_EQ(fresh.rfind("// Description of the wheel\r\n\r\nBeginDescription\r\n\r\n<no description>\r\n\r\nEndDescription", 0),
              0u);
    EXPECT_NE(fresh.find("Name = <unnamed>\r\nPicks = 0\r\n"), std::string::npos);
    EXPECT_EQ(CompileWheel(fresh).error,
              "You have not properly defined the pool size, number of picks or number of tickets");
    EXPECT_EQ(WheelEditorCaption(nullptr, false), "New Wheel");
}

TEST(WheelCompilerTest, LanguageDetails) {
    // Keywords are case-blind prefixes; leading spaces, comments and blank lines do not count;
    // a later Name wins; letters are case-blind.
    const WheelCompileResult loose = CompileWheel(
        "  // comment\n\nname=First\nNAME == My Wheel\nPICKS:3\n  poolsize 4\nTICKETSxx 2\nbeginitems\n"
        "a = Pick 1\n   b 1\n// a comment inside\nc = Pick 0\nd0\nenditemsANYTHING\nbegintemplate\nabc\n  ABDxyz\n"
        "endtemplate\n");
    ASSERT_TRUE(loose.Ok()) << loose.error;
    EXPECT_EQ(loose.record.name, "My Wheel");
    EXPECT_EQ(loose.record.description, "<no description>\r\n");
    EXPECT_EQ(loose.record.groups, (std::vector<std::uint8_t>{1, 1, 0, 0}));
    EXPECT_EQ(loose.record.templates, (std::vector<std::uint8_t>{0, 1, 2, 0, 1, 3}));

    // Description lines are kept whole, leading blanks and all; no Name line stores "<unnamed>".
    const WheelCompileResult described =
        CompileWheel("BeginDescription\n  two spaces\n\nEndDescription\nPicks 1\nPoolSize 1\nTickets 1\n"
                     "BeginItems\nA 0\nEndItems\nBeginTemplate\nA\nEndTemplate\n");
    ASSERT_TRUE(described.Ok()) << described.error;
    EXPECT_EQ(described.record.description, "  two spaces\r\n");
    EXPECT_EQ(described.record.name, "<unnamed>");

    // Without EndItems the count is not checked; items not given stay in the general pool.
    const WheelCompileResult open = CompileWheel("Picks 2\nPoolSize 3\nTickets 1\nBeginTemplate\nAC\nEndTemplate\n"
                                                 "BeginItems\nC = Pick 2\n");
    ASSERT_TRUE(open.Ok()) << open.error;
    EXPECT_EQ(open.record.groups, (std::vector<std::uint8_t>{0, 0, 2}));
}

TEST(WheelCompilerTest, EditedWheelKeepsTheParametersItsTextLeavesOut) {
    WheelRecord stored;
    ASSERT_TRUE(ParseWheelRecord(SmallWheelBytes.data(), SmallWheelBytes.size(), stored));
    const std::string withoutGuaranty = Text("Name = W\nPicks = 3\nPoolSize = 4\nTickets = 2\n", SmallItems, SmallTemplates);
    EXPECT_EQ(CompileWheel(withoutGuaranty, &stored.head).record.head.Guaranty, 2);
    EXPECT_EQ(CompileWheel(withoutGuaranty).record.head.Guaranty, 0);

    // A damaged record's stored values are checked when the text leaves them out.
    WheelData damaged = stored.head;
    damaged.Picks = 109;
    EXPECT_EQ(CompileWheel(Text("Name = W\nPoolSize = 4\nTickets = 2\n", SmallItems, SmallTemplates), &damaged).error,
              "Picks must be 1 to 8");
    EXPECT_EQ(CompileWheel("Name = W\n", &damaged).error, "Picks must be 1 to 8");
    damaged = stored.head;
    damaged.PoolSize = 40;
    EXPECT_EQ(CompileWheel("Name = W\nBeginItems\nA = Pick 1\n", &damaged).error,
              "The pool size can not be larger than 26");
}

// A fuzz finding: the first 8 bytes are the stored head of the wheel being edited (Picks 109,
// from a damaged record), the rest a text that does not set Picks. It compiled into a wheel
// that could not be run.
TEST(WheelCompilerTest, DamagedStoredHeadFromTheFuzzerIsRefused) {
    std::ifstream in(std::string(KARVELON_TEST_DATA) + "/wheels/damaged_stored_head.txt", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_GT(bytes.size(), WheelData::StoredSize);
    WheelData stored;
    stored.Deserialize(reinterpret_cast<const unsigned char*>(bytes.data()));
    EXPECT_EQ(stored.Picks, 'm');
    EXPECT_EQ(CompileWheel(std::string_view(bytes).substr(WheelData::StoredSize), &stored).error, "Picks must be 1 to 8");
}

TEST(WheelCompilerTest, Errors) {
    const std::string p = SmallParameters;
    const std::string i = SmallItems;
    const std::string t = SmallTemplates;
    struct Case {
        std::string text;
        const char* error;
    } const cases[] = {
        {Text(p, i + "A = Pick 2\n", t), "Number of defined items does not match pool size"},
        {Text(p, i, t + "ABC\n"), "Number of defined templates does not match specified number of tickets"},
        {Text("Picks 3\nTickets 2\n", i, t),
         "You must define the numbers of picks, pool size and number of tickets before defining pool items or "
         "templates"},
        {Text(p, i, "ABE\nABC\n"), "Template references an invalid pool item"},
        {Text(p, i, "AB\nABC\n"), "Template references an invalid pool item"},
        {Text(p, i, "A-C\nABC\n"), "Template references an invalid pool item"},
        {Text(p, i, t) + "Picks = 3\n", "Invalid commands follow item descriptions or play templates"},
        {Text(p, i, t) + "Anything\n", "Invalid commands follow item descriptions or play templates"},
        {"Name =\n" + Text(p, i, t), "All wheels must be named"},
        {"Name = \n" + Text(p, i, t), "All wheels must be named"},
        {"Picks 3\nPoolSize 4\n", "You have not properly defined the pool size, number of picks or number of tickets"},
        {Text(p, "A = Pick 1\nB = Pick 1\nC = Pick 0\nE = Pick 0\n", t), "Pool item letter is not part of the pool"},
        {Text(p, "A = Pick 1\nB = Pick 1\nC = Pick 0\n\tD = Pick 0\n", t), "Pool item letter is not part of the pool"},
        {Text(p, "A = Pick 1\nB = Pick 9\nC = Pick 0\nD = Pick 0\n", t), "Pool items must use pick 0 to 8"},
        {Text(p, "A = Pick 1\nB = Pick\nC = Pick 0\nD = Pick 0\n", t), "Pool item definition has no pick number"},
        {p, "Number of defined items does not match pool size"},
        {"Picks = 9\n", "Picks must be 1 to 8"},
        {"Picks = 99999999999999999999\n", "Picks must be 1 to 8"},
        {"PoolSize = 27\n", "The pool size can not be larger than 26"},
        {"Tickets = 65536\n", "Tickets must be 1 to 65535"},
        {"Picks = 0\n" + Text("PoolSize 4\nTickets 2\n", i, t),
         "You must define the numbers of picks, pool size and number of tickets before defining pool items or "
         "templates"},
        // 'PicksAll' is Picks: with no digit it sets nothing.
        {"PicksAll\nPoolSize 4\nTickets 2\n", "You have not properly defined the pool size, number of picks or number of tickets"},
        {"Picks 8\nPoolSize 26\nTickets 8200\nBeginTemplate\nAAAAAAAA\n", "The wheel is too large to be stored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CompileWheel(c.text).error, c.error);
    }
}

TEST(WheelCompilerTest, BodyUpToTheStoredLimit) {
    // 1 item, 8 x 8,191 template bytes and 2 NULs make 65,531; a name of 1 and a description
    // line "x" (3 with its CR LF) fill the body to 65,535 bytes.
    std::string templates;
    for (int t = 0; t < 8191; ++t) templates += "AAAAAAAA\n";
    auto wheel = [&](const std::string& name) {
        return "BeginDescription\nx\nEndDescription\nName = " + name +
               "\nPicks 8\nPoolSize 1\nTickets 8191\nBeginItems\nA 0\nEndItems\nBeginTemplate\n" + templates +
               "EndTemplate\n";
    };
    const WheelCompileResult fits = CompileWheel(wheel("a"));
    ASSERT_TRUE(fits.Ok()) << fits.error;
    EXPECT_EQ(fits.record.head.BodyLength, 65535);
    EXPECT_EQ(fits.record.Serialize().size(), 8u + 65535u);
    EXPECT_EQ(CompileWheel(wheel("ab")).error, "The wheel is too large to be stored");
}

TEST(WheelCompilerTest, EditorTextConvertsAtTheBoundary) {
    const WheelCompileResult accented = CompileWheelText(
        "BeginDescription\nCaf\xC3\xA9 \xE2\x82\xAC" "5\nEndDescription\nName = J\xC3\xA9r\xC3\xB4me\nPicks 1\n"
        "PoolSize 1\nTickets 1\nBeginItems\nA 0\nEndItems\nBeginTemplate\nA\nEndTemplate\n");
    ASSERT_TRUE(accented.Ok()) << accented.error;
    EXPECT_EQ(accented.record.name, "J\xE9r\xF4me");
    EXPECT_EQ(accented.record.description, "Caf\xE9 \x80" "5\r\n");
    EXPECT_EQ(WheelEditorCaption(&accented.record, true), "View J\xC3\xA9r\xC3\xB4me");
    EXPECT_EQ(WheelEditorCaption(&accented.record, false), "Edit J\xC3\xA9r\xC3\xB4me");

    EXPECT_EQ(CompileWheelText("Name = \xCE\xA9\n").error,
              "The wheel cannot hold the character \"\xCE\xA9\". Please use only the letters, digits and signs of "
              "Western European languages.");
    // A NUL would end the stored name early and break the record.
    const std::string withNul("Name = a\0b\n", 11);
    for (const WheelCompileResult& refused : {CompileWheel(withNul), CompileWheelText(withNul)})
        EXPECT_EQ(refused.error,
                  "The wheel cannot hold the character. Please use only the letters, digits and signs of Western "
                  "European languages.");
}

}  // namespace
}  // namespace karvelon
