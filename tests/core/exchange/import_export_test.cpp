#include "core/exchange/import_export.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/entry/calendar.h"
#include "core/storage/records.h"
#include "support/database_test_support.h"
#include "support/fake_game_windows.h"

namespace karvelon {
namespace {

using testing::AddGame;
using testing::AddRecord;

std::vector<unsigned char> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A record as "MM/DD/YYYY p1 p2 ... | b1 b2" over the game's own counts.
std::string Show(const PlayList& r, const Options& game) {
    std::string text = PackedDateText(r.Date);
    for (int p = 0; p < game.Picks; ++p) text += " " + std::to_string(r.Pick[p]);
    text += " |";
    for (int b = 0; b < game.BonusPicks; ++b) text += " " + std::to_string(r.Bonus[b]);
    return text;
}

std::vector<std::string> Shown(PlayList* head, const Options& game) {
    std::vector<std::string> rows;
    for (PlayList* r = head; r; r = r->Next) rows.push_back(Show(*r, game));
    return rows;
}

std::string Line(int month, int day, int year, std::vector<int> numbers) {
    std::string text = std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year);
    for (int n : numbers) text += "," + std::to_string(n);
    return text;
}

class ImportExportTest : public ::testing::Test {
protected:
    testing::FakeGamePorts fakes;
    Ports ports = fakes.ports();
    GameState state;
    OptionsList* game = nullptr;
    testing::FakeGameView* view = nullptr;
    testing::ScratchDirectory scratch;

    void UseGame(int first, int last, int picks, int bonus) {
        game = AddGame(state, "Lotto", first, last, picks, bonus);
        state.CurrentView = fakes.frame.CreateGameView(state);
        view = fakes.frame.Last();
        fakes.log.calls.clear();
    }

    void Read(FileFormat format, const std::vector<unsigned char>& bytes) {
        MemoryStream stream(bytes);
        FileFormatTable(format).reader(state, ports, stream, &view->list);
    }

    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& m : fakes.prompter.messages) texts.push_back(m.text);
        return texts;
    }

    std::string WriteFile(const std::string& name, const std::string& text) {
        const std::string path = scratch.File(name);
        testing::WriteBytes(path, Bytes(text));
        return path;
    }
};

// ---- ASCII delimited ---------------------------------------------------------------------------

struct AsciiCase {
    const char* name;
    std::string text;
    std::vector<std::string> records;  // the winning numbers afterwards, every editor cancelled
    std::vector<std::string> editor;   // what each editor run showed: date, then picks, then bonus
};

void PrintTo(const AsciiCase& c, std::ostream* os) { *os << c.name; }

class AsciiReaderTest : public ImportExportTest, public ::testing::WithParamInterface<AsciiCase> {};

TEST_P(AsciiReaderTest, ReadsLinesAsTheFileHoldsThem) {
    UseGame(1, 53, 6, 1);
    Read(FileFormat::Ascii, Bytes(GetParam().text));

    EXPECT_EQ(Shown(state.HistoryHead, *game), GetParam().records);
    EXPECT_EQ(state.HistoryCount, static_cast<int>(GetParam().records.size()));
    std::vector<std::string> editor;
    for (const EditRecordBuffer& b : fakes.editor.shown) {
        std::string text = b.date;
        for (int k = 2; k < 8; ++k) text += " " + b.numbers[static_cast<std::size_t>(k)];
        editor.push_back(text + " | " + b.numbers[0]);
    }
    EXPECT_EQ(editor, GetParam().editor);
    // Each suspicious record is announced before its editor opens.
    EXPECT_EQ(fakes.prompter.messages.size(), GetParam().editor.size());
}

const std::string Drawing = "3/7/1994,4,11,23,35,40,52,7";
const std::string Stored = "03/07/1994 4 11 23 35 40 52 | 7";
const std::string Padding(255 - Drawing.size(), ' ');

INSTANTIATE_TEST_SUITE_P(
    Lines, AsciiReaderTest,
    ::testing::Values(
        AsciiCase{"OneLine", Drawing + "\r\n", {Stored}, {}},
        AsciiCase{"NoFinalLineEnd", Drawing, {Stored}, {}},
        AsciiCase{"LfCrlfBlankAndCtrlZ",
                  "\n" + Drawing + "\n  \t\r\n\r\n" + Line(3, 8, 1994, {1, 2, 3, 4, 5, 6, 9}) + "\r\n\x1A",
                  {Stored, "03/08/1994 1 2 3 4 5 6 | 9"},
                  {}},
        AsciiCase{"CtrlZEndsTheLastLine", Drawing + "\x1A", {Stored}, {}},
        AsciiCase{"BlanksBeforeNumbersAndFieldsBeyondTheGame",
                  " 3/ 7/1994, 52,40, 35,23,11,4, 7,99,abc\n",
                  {Stored},
                  {}},
        AsciiCase{"ThreeHundredIsOutOfRange",
                  Line(3, 7, 1994, {4, 11, 23, 35, 40, 300, 7}),
                  {},
                  {"03/07/1994 4 11 23 35 40 300 | 7"}},
        AsciiCase{"TwoDigitYear", Line(3, 7, 94, {4, 11, 23, 35, 40, 52, 7}), {}, {"03/07/0094 4 11 23 35 40 52 | 7"}},
        AsciiCase{"NoSuchMonth", Line(13, 5, 1994, {4, 11, 23, 35, 40, 52, 7}), {}, {"13/05/1994 4 11 23 35 40 52 | 7"}},
        AsciiCase{"NoSuchDay", Line(2, 30, 1996, {4, 11, 23, 35, 40, 52, 7}), {}, {"02/30/1996 4 11 23 35 40 52 | 7"}},
        AsciiCase{"YearAfterThePackedRange", Line(1, 1, 2108, {4, 11, 23, 35, 40, 52, 7}), {},
                  {"01/01/2108 4 11 23 35 40 52 | 7"}},
        AsciiCase{"ShortLineLacksFields", "3/7/1994,4,11\n", {}, {"03/07/1994 4 11 0 0 0 0 | 0"}},
        AsciiCase{"EmptyFieldReadsZeroAndTheRestKeepTheirPlaces", "1/29/1994,8,19,22,,41,47,28\n", {},
                  {"01/29/1994 8 19 22 0 41 47 | 28"}},
        AsciiCase{"BlankFieldAndEmptyLastField", "1/29/1994,8, ,22,33,41,47,\n", {},
                  {"01/29/1994 8 0 22 33 41 47 | 0"}},
        AsciiCase{"NoNumberAtAll", "Date,Numbers\n", {}, {"00/00/0000 0 0 0 0 0 0 | 0"}},
        AsciiCase{"HugeNumberSaturates", Line(3, 7, 1994, {4, 11, 23, 35, 40, 52}) + ",99999999999999999999\n", {},
                  {"03/07/1994 4 11 23 35 40 52 | 2147483647"}},
        AsciiCase{"LongLineInPiecesOf255", Drawing + Padding + Line(3, 8, 1994, {1, 2, 3, 4, 5, 6, 9}) + "\n",
                  {Stored, "03/08/1994 1 2 3 4 5 6 | 9"},
                  {}},
        AsciiCase{"LineOfExactly255EndsAtItsCrlf", Drawing + Padding + "\r\n" + Drawing + "\r\n", {Stored, Stored},
                  {}}),
    [](const ::testing::TestParamInfo<AsciiCase>& info) { return std::string(info.param.name); });

TEST_F(ImportExportTest, AsciiRoundTripWritesTwoDigitNumbersAndCrlf) {
    UseGame(1, 53, 6, 1);
    Read(FileFormat::Ascii, Bytes(Drawing + "\n"));
    ASSERT_EQ(state.HistoryCount, 1);

    MemoryStream out;
    EXPECT_TRUE(ExportAscii(out, state.HistoryHead, state.HistoryCount, *game, nullptr));
    EXPECT_EQ(std::string(out.Bytes().begin(), out.Bytes().end()), "03/07/1994,04,11,23,35,40,52,07\r\n");
}

TEST_F(ImportExportTest, EditedSuspiciousRecordIsKeptAsTheUserLeftIt) {
    UseGame(1, 49, 3, 0);
    EditRecordBuffer corrected;
    corrected.date = "03/07/1994";
    corrected.numbers = {"", "", "9", "1", "5", "", "", ""};
    fakes.editor.steps.push_back({corrected, true});
    Read(FileFormat::Ascii, Bytes("3/7/1994,0,1,5\n3/8/1994,2,3,4\n"));

    EXPECT_EQ(Messages(), std::vector<std::string>{SuspiciousRecordText});
    EXPECT_EQ(Shown(state.HistoryHead, *game),
              (std::vector<std::string>{"03/07/1994 1 5 9 |", "03/08/1994 2 3 4 |"}));  // sorted as typed ones
    EXPECT_EQ(state.HistoryCount, 2);
    EXPECT_TRUE(state.HistoryHead->IsChanged());
    EXPECT_EQ(fakes.pump.uiOnly, 1);  // after the editor
}

TEST_F(ImportExportTest, ImportedDrawingsMarkTheAnalysisAndShowTheLastRows) {
    UseGame(1, 49, 3, 0);
    std::string text;
    for (int i = 0; i < 30; ++i) text = Line(1, 1 + i, 1995, {1, 2, 3}) + "\n" + text;  // newest first
    Read(FileFormat::Ascii, Bytes(text));

    EXPECT_EQ(state.HistoryCount, 30);
    EXPECT_EQ(PackedDay(state.HistoryHead->Date), 1);
    EXPECT_EQ(PackedDay(state.HistoryTail->Date), 30);
    EXPECT_EQ(game->Ranks->NeedsRecalc, 1);
    EXPECT_EQ(view->list.topRow, 6);
    EXPECT_EQ(view->list.scrollRow, 6);
    EXPECT_EQ(fakes.progress.captions, std::vector<std::string>{"Import ASCII Delimited Data"});
    EXPECT_FALSE(fakes.progress.open);
    EXPECT_EQ(fakes.progress.percents.back(), 100);
}

TEST_F(ImportExportTest, EmptyFileImportsNothingSilently) {
    UseGame(1, 49, 3, 0);
    Read(FileFormat::Ascii, {});
    EXPECT_EQ(state.HistoryCount, 0);
    EXPECT_TRUE(fakes.log.calls.empty());
}

// ---- Varnhold and Quellstone -------------------------------------------------------------------

struct BinaryCase {
    const char* name;
    FileFormat format;
    std::vector<unsigned char> bytes;
    std::vector<std::string> records;
    std::vector<std::string> messages;  // every editor cancelled
};

void PrintTo(const BinaryCase& c, std::ostream* os) { *os << c.name; }

class BinaryReaderTest : public ImportExportTest, public ::testing::WithParamInterface<BinaryCase> {};

TEST_P(BinaryReaderTest, ReadsWholeRecords) {
    UseGame(1, 49, 5, 2);
    Read(GetParam().format, GetParam().bytes);
    EXPECT_EQ(Shown(state.HistoryHead, *game), GetParam().records);
    EXPECT_EQ(Messages(), GetParam().messages);
}

std::vector<unsigned char> Quellstone(int days, std::vector<int> numbers) {
    std::vector<unsigned char> record(26, 0xEE);  // the unused words hold anything
    record[0] = static_cast<unsigned char>(days & 0xFF);
    record[1] = static_cast<unsigned char>((days >> 8) & 0xFF);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        record[2 + 2 * i] = static_cast<unsigned char>(numbers[i] & 0xFF);
        record[3 + 2 * i] = static_cast<unsigned char>((numbers[i] >> 8) & 0xFF);
    }
    return record;
}

std::vector<unsigned char> Join(std::vector<std::vector<unsigned char>> parts) {
    std::vector<unsigned char> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

const std::string InvalidSize2 = "Record #2 is an invalid size, Karvelon will ignore this entry.";

INSTANTIATE_TEST_SUITE_P(
    Records, BinaryReaderTest,
    ::testing::Values(
        BinaryCase{"VarnholdRecordAndShortTail",
                   FileFormat::Varnhold,
                   {0xAA, 0xBB, 3, 7, 94, 40, 4, 35, 11, 23, 7, 9, 1, 2, 3, 4},
                   {"03/07/1994 4 11 23 35 40 | 7 9"},
                   {InvalidSize2}},
        BinaryCase{"VarnholdYearByteIsUnsigned",
                   FileFormat::Varnhold,
                   {0, 0, 12, 31, 130, 1, 2, 3, 4, 5, 6, 7},
                   {"12/31/2030 1 2 3 4 5 | 6 7"},
                   {}},
        BinaryCase{"VarnholdNoSuchDate",
                   FileFormat::Varnhold,
                   {0, 0, 2, 29, 97, 1, 2, 3, 4, 5, 6, 7},
                   {},
                   {SuspiciousRecordText}},
        BinaryCase{"VarnholdHeadOnlyIsEmpty", FileFormat::Varnhold, {0, 0}, {}, {InputFileEmptyText}},
        BinaryCase{"VarnholdTooShortForOneRecord",
                   FileFormat::Varnhold,
                   {0, 0, 3, 7, 94},
                   {},
                   {"Record #1 is an invalid size, Karvelon will ignore this entry."}},
        BinaryCase{"QuellstoneDayOneAndDay5115",
                   FileFormat::Quellstone,
                   Join({Quellstone(5115, {40, 4, 35, 11, 23, 7, 9}), Quellstone(1, {1, 2, 3, 4, 5, 6, 7})}),
                   {"01/01/1980 1 2 3 4 5 | 6 7", "01/01/1994 4 11 23 35 40 | 7 9"},
                   {}},
        BinaryCase{"QuellstoneDayZeroIsBefore1980",
                   FileFormat::Quellstone,
                   Quellstone(0, {1, 2, 3, 4, 5, 6, 7}),
                   {},
                   {SuspiciousRecordText}},
        BinaryCase{"QuellstoneLowBytesAndShortTail",
                   FileFormat::Quellstone,
                   Join({Quellstone(2, {0x0101, 0x0202, 3, 4, 5, 6, 7}), {1, 2, 3}}),
                   {"01/02/1980 1 2 3 4 5 | 6 7"},
                   {InvalidSize2}},
        BinaryCase{"QuellstoneOutOfRange",
                   FileFormat::Quellstone,
                   Quellstone(2, {1, 2, 3, 4, 50, 6, 7}),
                   {},
                   {SuspiciousRecordText}}),
    [](const ::testing::TestParamInfo<BinaryCase>& info) { return std::string(info.param.name); });

// ---- Game/Import --------------------------------------------------------------------------------

TEST_F(ImportExportTest, ImportAddsToTheShownListAndRefreshesOnce) {
    UseGame(1, 49, 3, 0);
    for (int i = 0; i < 5; ++i) AddRecord(state, false, 6, 1 + i, 1990, {1, 2, 3});
    std::string text;
    for (int i = 0; i < 30; ++i) text += Line(7, 1 + i, 1990, {4, 5, 6}) + "\r\n";
    fakes.files.answers = {WriteFile("draws.asc", text)};
    ImportData(state, ports, FileFormat::Ascii);

    EXPECT_EQ(state.HistoryCount, 35);
    EXPECT_EQ(view->list.topRow, 35 - 24);
    EXPECT_EQ(view->refreshes, 1);
    ASSERT_EQ(fakes.files.requests.size(), 1u);
    EXPECT_EQ(fakes.files.requests[0].title, "Import ASCII Delimited Data");
    EXPECT_TRUE(fakes.files.requests[0].mustExist);
    // Drawing stays off for the whole import, which ends with one drawn list.
    const auto& calls = fakes.log.calls;
    const auto off = std::find(calls.begin(), calls.end(), "list.drawing.off");
    const auto on = std::find(calls.begin(), calls.end(), "list.drawing.on");
    ASSERT_TRUE(off < on && on != calls.end());
    EXPECT_EQ(std::count(off, on, "list.draw"), 0);
    EXPECT_EQ(*(on + 1), "list.draw");
    EXPECT_EQ(calls.back(), "view.refresh");
}

TEST_F(ImportExportTest, ImportWhileThePlaysAreShownAddsPlaysWithoutMatching) {
    UseGame(1, 49, 3, 0);
    AddRecord(state, false, 7, 1, 1990, {4, 5, 6});
    state.ShowingHistory = 0;
    game->Ranks->NeedsRecalc = 0;
    std::string text;
    for (int i = 0; i < 30; ++i) text += Line(7, 1, 1990, {4, 5, 6}) + "\n";
    fakes.files.answers = {WriteFile("plays.asc", text)};
    ImportData(state, ports, FileFormat::Ascii);

    EXPECT_EQ(state.PlaysCount, 30);
    EXPECT_EQ(state.HistoryCount, 1);
    EXPECT_EQ(view->list.topRow, 6);
    EXPECT_EQ(game->Ranks->NeedsRecalc, 0);
    EXPECT_TRUE(fakes.speech.matchReports.empty());
    EXPECT_TRUE(fakes.prompter.messages.empty());
    for (PlayList* p = state.PlaysHead; p; p = p->Next) EXPECT_EQ(p->Flags & DataRecord::MatchedMask, 0);
}

TEST_F(ImportExportTest, ImportedDrawingIsMatchedAgainstThePlaysOfItsDate) {
    UseGame(1, 49, 3, 0);
    AddRecord(state, true, 7, 2, 1990, {4, 5, 9});
    fakes.files.answers = {WriteFile("draws.asc", Line(7, 2, 1990, {4, 5, 6}) + "\n")};
    ImportData(state, ports, FileFormat::Ascii);

    EXPECT_EQ(state.PlaysHead->Flags & DataRecord::MatchedMask, DataRecord::MatchedBit(0) | DataRecord::MatchedBit(1));
    ASSERT_EQ(fakes.speech.matchReports.size(), 1u);
}

TEST_F(ImportExportTest, ZeroInARangeFromOneOpensTheEditorAndCancelDropsOnlyThatRecord) {
    UseGame(1, 49, 3, 0);
    fakes.files.answers = {WriteFile("draws.asc", "7/1/1990,1,2,3\n7/2/1990,0,2,3\n7/3/1990,1,2,3\n")};
    fakes.prompter.answers = {AnswerYes};  // go on after the cancelled record
    ImportData(state, ports, FileFormat::Ascii);

    EXPECT_EQ(Shown(state.HistoryHead, *game), (std::vector<std::string>{"07/01/1990 1 2 3 |", "07/03/1990 1 2 3 |"}));
    EXPECT_EQ(state.HistoryCount, 2);
    ASSERT_EQ(fakes.editor.shown.size(), 1u);
    EXPECT_EQ(fakes.editor.shown[0].numbers[2], "0");
    EXPECT_EQ(Messages(), std::vector<std::string>{SuspiciousRecordText});
    ASSERT_EQ(fakes.prompter.questions.size(), 1u);
    EXPECT_EQ(fakes.prompter.questions[0].text, SkipOrStopQuestion);
}

// A spreadsheet saved as tab-delimited text: every line is suspicious as ASCII delimited.
struct StopCase {
    const char* name;
    std::vector<int> answers;  // to the question after each cancelled record
    std::size_t editorRuns;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class ImportStopTest : public ImportExportTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(ImportStopTest, OneAnswerStopsAFileOfAnotherFormatAndKeepsWhatCameBefore) {
    UseGame(1, 49, 3, 0);
    AddRecord(state, false, 6, 1, 1990, {1, 2, 3});
    AddRecord(state, true, 7, 5, 1990, {7, 8, 9});
    // Thirty good lines, newest first, then the spreadsheet's 1,500 lines.
    std::string text;
    for (int i = 30; i >= 1; --i) text += Line(7, i, 1990, {7, 8, 9}) + "\n";
    for (int i = 0; i < 1500; ++i) text += "1994\t1\t" + std::to_string(1 + i % 28) + "\t4\t11\t23\n";
    fakes.files.answers = {WriteFile("sheet.txt", text)};
    fakes.prompter.answers = {GetParam().answers.begin(), GetParam().answers.end()};
    ImportData(state, ports, FileFormat::Ascii);

    EXPECT_EQ(fakes.editor.shown.size(), GetParam().editorRuns);
    EXPECT_EQ(fakes.prompter.questions.size(), GetParam().editorRuns);
    EXPECT_EQ(state.HistoryCount, 31);
    std::vector<std::string> dates;
    for (PlayList* r = state.HistoryHead; r; r = r->Next) dates.push_back(PackedDateText(r->Date));
    ASSERT_EQ(dates.size(), 31u);
    EXPECT_TRUE(std::is_sorted(dates.begin(), dates.end()));
    EXPECT_EQ(game->Ranks->NeedsRecalc, 1);
    EXPECT_EQ(view->list.topRow, 31 - 24);
    EXPECT_EQ(view->refreshes, 1);
    EXPECT_EQ(state.PlaysHead->Flags & DataRecord::MatchedMask,
              DataRecord::MatchedBit(0) | DataRecord::MatchedBit(1) | DataRecord::MatchedBit(2))
        << "the drawing of 7/5 matched the play";
    EXPECT_FALSE(fakes.progress.open);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ImportStopTest,
    ::testing::Values(StopCase{"NoAtTheFirst", {AnswerNo}, 1}, StopCase{"CancelAtTheFirst", {AnswerCancel}, 1},
                      StopCase{"GoOnTwiceThenStop", {AnswerYes, AnswerYes, AnswerNo}, 3},
                      StopCase{"GoOnToTheEnd", std::vector<int>(1500, AnswerYes), 1500}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

TEST_F(ImportExportTest, MatchesOfTheImportedDrawingsAreReportedOnceAtTheEnd) {
    UseGame(1, 49, 3, 0);
    AddRecord(state, true, 7, 2, 1990, {4, 5, 9});   // 2 numbers
    AddRecord(state, true, 7, 3, 1990, {4, 5, 6});   // 3
    AddRecord(state, true, 7, 3, 1990, {1, 2, 6});   // 1
    AddRecord(state, true, 7, 4, 1990, {4, 5, 6});   // 3
    std::string text;
    for (int day = 1; day <= 5; ++day) text += Line(7, day, 1990, {4, 5, 6}) + "\n";
    fakes.files.answers = {WriteFile("draws.asc", text)};
    ImportData(state, ports, FileFormat::Ascii);

    EXPECT_EQ(state.HistoryCount, 5);
    EXPECT_EQ(Messages(), std::vector<std::string>{"You have matched\n3 picks in 2 plays...\n2 picks in 1 play...\n"
                                                   "1 pick in 1 play...\n"});
    ASSERT_EQ(fakes.speech.matchReports.size(), 1u);
    EXPECT_EQ(fakes.speech.matchReports[0].matchedNumbers, 3);
    EXPECT_EQ(fakes.speech.matchReports[0].plays, 2);
    // Said after the progress window closed, and after the list shows its last rows.
    const auto& calls = fakes.log.calls;
    const auto closed = std::find(calls.begin(), calls.end(), "progress.close");
    const auto shown = std::find_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("message", 0) == 0; });
    EXPECT_LT(closed - calls.begin(), shown - calls.begin());
}

TEST_F(ImportExportTest, AnEditedNumberOutsideTheRangeIsRefusedAndTheEditorRunsAgain) {
    UseGame(1, 49, 3, 0);
    EditRecordBuffer outside;
    outside.date = "03/07/1994";
    outside.numbers = {"", "", "300", "1", "5", "", "", ""};
    EditRecordBuffer mended = outside;
    mended.numbers[2] = "30";
    fakes.editor.steps = {{outside, true}, {mended, true}};
    Read(FileFormat::Ascii, Bytes("3/7/1994,0,1,5\n"));

    EXPECT_EQ(Messages(), (std::vector<std::string>{SuspiciousRecordText, "Value is not in the range 1 to 49."}));
    ASSERT_EQ(fakes.editor.shown.size(), 2u);
    EXPECT_EQ(fakes.editor.shown[1].numbers[2], "300") << "it comes back as the user left it";
    EXPECT_EQ(Shown(state.HistoryHead, *game), std::vector<std::string>{"03/07/1994 1 5 30 |"});
}

// Opening a pipe for reading waits for a writer; nothing may open such a file.
TEST_F(ImportExportTest, APipeOrADeviceIsRefusedBeforeItIsOpened) {
    UseGame(1, 49, 3, 0);
    const std::string pipe = scratch.File("drawings.asc");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& path : {pipe, std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        fakes.prompter.messages.clear();
        fakes.files.answers = {path};
        ImportData(state, ports, FileFormat::Ascii);
        std::string text = NotAnOrdinaryFileFormat;
        text.replace(text.find("%s"), 2, path);
        EXPECT_EQ(Messages(), std::vector<std::string>{text});
        EXPECT_EQ(state.HistoryCount, 0);
        EXPECT_EQ(view->refreshes, 0);
    }
}

// Makes a file read-only for whoever runs the test, root included (which ignores the mode).
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(std::string path) : path_(std::move(path)) {
        chmod(path_.c_str(), 0444);
        if (geteuid() == 0) immutable_ = SetImmutable(true);
    }
    ~ReadOnlyFile() {
        if (immutable_) SetImmutable(false);
        chmod(path_.c_str(), 0644);
    }
    bool Holds() const { return geteuid() != 0 || immutable_; }

private:
    bool SetImmutable(bool on) {
        const int fd = open(path_.c_str(), O_RDONLY);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        close(fd);
        return done;
    }
    std::string path_;
    bool immutable_ = false;
};

TEST_F(ImportExportTest, ReadOnlyFileImports) {
    UseGame(1, 49, 3, 0);
    const std::string path = WriteFile("kept.asc", "7/1/1990,1,2,3\n");
    ReadOnlyFile readOnly(path);
    if (!readOnly.Holds()) GTEST_SKIP() << "this file system cannot make the file read-only for root";
    std::FILE* probe = std::fopen(path.c_str(), "rb+");
    EXPECT_EQ(probe, nullptr);
    if (probe) std::fclose(probe);

    fakes.files.answers = {path};
    ImportData(state, ports, FileFormat::Ascii);
    EXPECT_EQ(state.HistoryCount, 1);
    EXPECT_TRUE(fakes.prompter.messages.empty());
}

TEST_F(ImportExportTest, ImportOfAFileThatCannotBeOpenedSaysSoAndChangesNothing) {
    UseGame(1, 49, 3, 0);
    fakes.files.answers = {scratch.File("gone.asc")};
    ImportData(state, ports, FileFormat::Varnhold);
    EXPECT_EQ(Messages(), std::vector<std::string>{CouldNotOpenText});
    EXPECT_EQ(view->refreshes, 0);
    EXPECT_EQ(fakes.files.requests[0].filter, "Varnhold Data (*.res)|*.res;*.RES");
}

// ---- Game/Export -------------------------------------------------------------------------------

class ExportTest : public ImportExportTest {
protected:
    void SetUp() override {
        UseGame(1, 49, 3, 0);
        for (int i = 0; i < 12; ++i) AddRecord(state, false, 5, 1 + i, 2001, {1, 2, 3 + i});
    }
    std::vector<std::string> Lines(const std::string& path) {
        const std::vector<unsigned char> bytes = testing::ReadBytes(path);
        std::vector<std::string> lines;
        std::string text(bytes.begin(), bytes.end());
        for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
            lines.push_back(text.substr(at, end - at));
        return lines;
    }
};

TEST_F(ExportTest, SelectedBlockWithYesWritesOnlyIt) {
    const std::string path = scratch.File("block.asc");
    fakes.files.answers = {path};
    view->list.selection = RecordRange{5, 9};
    fakes.prompter.answers = {AnswerYes};
    ExportData(state, ports, FileFormat::Ascii);

    EXPECT_EQ(Lines(path), (std::vector<std::string>{"05/05/2001,01,02,07", "05/06/2001,01,02,08", "05/07/2001,01,02,09",
                                                     "05/08/2001,01,02,10", "05/09/2001,01,02,11"}));
    ASSERT_EQ(fakes.prompter.questions.size(), 1u);
    EXPECT_EQ(fakes.prompter.questions[0].caption, "");
    EXPECT_EQ(fakes.prompter.questions[0].text, ExportBlockQuestion);
    EXPECT_TRUE(fakes.files.requests[0].confirmOverwrite);
    EXPECT_EQ(fakes.files.requests[0].title, "Export ASCII Delimited Data");
}

struct SelectionCase {
    const char* name;
    std::optional<RecordRange> selection;
    std::vector<int> answers;
    std::size_t questions;
    std::size_t lines;  // std::string::npos: no file written
};

void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.name; }

class ExportSelectionTest : public ExportTest, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(ExportSelectionTest, AsksOnlyAboutAPartOfTheList) {
    const std::string path = scratch.File("out.asc");
    fakes.files.answers = {path};
    view->list.selection = GetParam().selection;
    fakes.prompter.answers = {GetParam().answers.begin(), GetParam().answers.end()};
    ExportData(state, ports, FileFormat::Ascii);
    EXPECT_EQ(fakes.prompter.questions.size(), GetParam().questions);
    if (GetParam().lines == std::string::npos) EXPECT_FALSE(std::filesystem::exists(path));
    else EXPECT_EQ(Lines(path).size(), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Selections, ExportSelectionTest,
    ::testing::Values(SelectionCase{"NoSelection", std::nullopt, {}, 0, 12},
                      SelectionCase{"WholeList", RecordRange{1, 12}, {}, 0, 12},
                      SelectionCase{"BlockAndNo", RecordRange{1, 3}, {AnswerNo}, 1, 12},
                      SelectionCase{"BlockAndYes", RecordRange{1, 3}, {AnswerYes}, 1, 3},
                      SelectionCase{"TailBlockAndYes", RecordRange{10, 12}, {AnswerYes}, 1, 3},
                      SelectionCase{"BlockAndCancel", RecordRange{2, 3}, {AnswerCancel}, 1, std::string::npos}),
    [](const ::testing::TestParamInfo<SelectionCase>& info) { return std::string(info.param.name); });

TEST_F(ExportTest, OntoTheOpenDatabaseIsRefusedAndTheFileLeftAlone) {
    const std::string path = WriteFile("games.kvd", "the database");
    ASSERT_TRUE(state.DatabaseFile.Open(path, "rb+"));
    state.DatabasePath = path;
    fakes.files.answers = {scratch.File("./games.kvd")};
    ExportData(state, ports, FileFormat::Ascii);

    EXPECT_EQ(Messages(), std::vector<std::string>{ExportOntoDatabaseText});
    state.DatabaseFile.Close();
    EXPECT_EQ(testing::ReadBytes(path), Bytes("the database"));
}

// Opening a pipe for writing waits for a reader: the program would hang.
TEST_F(ExportTest, APipeIsRefusedBeforeItIsOpened) {
    const std::string pipe = scratch.File("drawings.asc");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    fakes.files.answers = {pipe};
    ExportData(state, ports, FileFormat::Ascii);
    std::string text = ExportToPipeFormat;
    text.replace(text.find("%s"), 2, pipe);
    EXPECT_EQ(Messages(), std::vector<std::string>{text});
}

TEST_F(ExportTest, AFailedWriteIsReported) {
    fakes.files.answers = {std::string("/dev/full")};
    ExportData(state, ports, FileFormat::Ascii);
    EXPECT_EQ(Messages(), std::vector<std::string>{CouldNotWriteText});
}

TEST_F(ExportTest, ThePlaysAreWrittenWhileTheyAreShown) {
    AddRecord(state, true, 6, 1, 2001, {7, 8, 9});
    state.ShowingHistory = 0;
    const std::string path = scratch.File("plays.asc");
    fakes.files.answers = {path};
    ExportData(state, ports, FileFormat::Ascii);
    EXPECT_EQ(Lines(path), std::vector<std::string>{"06/01/2001,07,08,09"});
}

}  // namespace
}  // namespace karvelon
