#include "core/storage/game_io.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>

#include <algorithm>
#include <map>
#include <thread>
#include <vector>

#include "core/storage/byte_stream.h"
#include "core/storage/crc32.h"
#include "core/storage/database_file.h"
#include "support/database_test_support.h"

namespace karvelon {
namespace {

using testing::AddGame;
using testing::AddRecord;
using testing::Contents;
using testing::DatabaseBench;
using testing::FakeGameView;
using testing::Get32At;
using testing::Put32At;
using testing::ReadBytes;
using testing::Records;
using testing::ResealRecordAt;
using testing::ScratchDirectory;
using testing::WriteBytes;

// Logs where each write goes, to pin down what a save writes and in which order.
class RecordingStream final : public ByteStream {
public:
    MemoryStream inner;
    struct Placed {
        std::int64_t at;
        std::size_t size;
        bool operator==(const Placed&) const = default;
    };
    std::vector<Placed> writes;

    bool Seek(std::int64_t offset) override { return inner.Seek(offset); }
    bool SeekEnd() override { return inner.SeekEnd(); }
    std::int64_t Tell() override { return inner.Tell(); }
    std::size_t Read(void* buffer, std::size_t size) override { return inner.Read(buffer, size); }
    std::size_t Write(const void* buffer, std::size_t size) override {
        writes.push_back({inner.Tell(), size});
        return inner.Write(buffer, size);
    }
    bool Flush() override { return inner.Flush(); }
    std::int64_t Size() override { return inner.Size(); }
    bool Truncate(std::int64_t size) override { return inner.Truncate(size); }
};

constexpr std::size_t Header = OptionsRecord::StoredSize;
constexpr std::size_t Record = DataRecord::StoredSize;
constexpr std::size_t Block = 316 + 2 * 4 * 9 * 16;  // 3 picks, numbers 1..9

// Two drawings and one play of a 3-pick game, not yet saved.
void FillSmallGame(GameState& state) {
    AddGame(state, "Daily 3");
    AddRecord(state, false, 1, 2, 1996, {1, 2, 3});
    AddRecord(state, false, 1, 3, 1996, {4, 5, 6});
    AddRecord(state, true, 1, 3, 1996, {4, 5, 9});
}

bool StoredChecksumHolds(const std::vector<unsigned char>& bytes, std::size_t at, std::size_t size) {
    return Crc32(bytes.data() + at, static_cast<std::uint16_t>(size - 4)) ==
           static_cast<std::uint32_t>(Get32At(bytes, at + size - 4));
}

TEST(SaveGameTest, FirstSavePutsHeaderBlockAndLinkedRecordsInPlace) {
    DatabaseBench bench;
    FillSmallGame(bench.state);
    MemoryStream file;
    ASSERT_TRUE(WriteGameChanges(bench.state, bench.ports, file));

    const auto& b = file.Bytes();
    const std::size_t first = Header + Block, second = first + Record, play = second + Record;
    ASSERT_EQ(b.size(), play + Record);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data())), "Daily 3");
    EXPECT_EQ(Get32At(b, 119), 0);                                  // own position
    EXPECT_EQ(Get32At(b, 123), -1);                                 // no previous game
    EXPECT_EQ(Get32At(b, 127), -1);                                 // no next game
    EXPECT_EQ(Get32At(b, 131), static_cast<std::int32_t>(first));  // first drawing
    EXPECT_EQ(Get32At(b, 135), static_cast<std::int32_t>(play));   // first play
    EXPECT_EQ(Get32At(b, 147), 2);                                  // saved counts
    EXPECT_EQ(Get32At(b, 151), 1);
    EXPECT_EQ(b[157], 0);  // stored changed flag
    EXPECT_TRUE(StoredChecksumHolds(b, 0, Header));
    EXPECT_EQ(b[Header + 6], 9);   // block right behind the header: 9 values
    EXPECT_EQ(b[Header + 8], 3);   // 3 rows

    struct Link {
        std::size_t at;
        std::int32_t previous, next;
    };
    for (const Link& link : {Link{first, -1, static_cast<std::int32_t>(second)},
                             Link{second, static_cast<std::int32_t>(first), -1}, Link{play, -1, -1}}) {
        EXPECT_EQ(Get32At(b, link.at + 10), static_cast<std::int32_t>(link.at));
        EXPECT_EQ(Get32At(b, link.at + 14), link.previous);
        EXPECT_EQ(Get32At(b, link.at + 18), link.next);
        EXPECT_EQ(b[link.at + 22] & 1, 0);
        EXPECT_TRUE(StoredChecksumHolds(b, link.at, Record));
    }
    EXPECT_FALSE(bench.state.CurrentGame->IsChanged());
    for (PlayList* r : Records(bench.state.HistoryHead)) EXPECT_FALSE(r->IsChanged());
}

TEST(SaveGameTest, SavedGameReadsBackIdentical) {
    ScratchDirectory dir;
    const std::string path = dir.File("daily.kvd");
    std::vector<std::vector<int>> history, plays;
    {
        DatabaseBench bench;
        FillSmallGame(bench.state);
        bench.state.PlaysHead->Flags |= DataRecord::MatchedBit(0) | DataRecord::MatchedBit(1);
        bench.state.CurrentGame->Ranks->ViewMask = 0x0031;
        bench.state.CurrentGame->Ranks->Cells[40] = 55;
        history = Contents(bench.state.HistoryHead);
        plays = Contents(bench.state.PlaysHead);
        bench.SaveAs(path);
    }
    DatabaseBench bench;
    bench.Open(path);
    ASSERT_NE(bench.state.CurrentGame, nullptr);
    EXPECT_TRUE(bench.fakes.prompter.messages.empty());
    EXPECT_EQ(Contents(bench.state.HistoryHead), history);
    EXPECT_EQ(Contents(bench.state.PlaysHead), plays);
    EXPECT_EQ(bench.state.HistoryCount, 2);
    EXPECT_EQ(bench.state.PlaysCount, 1);
    EXPECT_EQ(bench.state.HistoryTail->Prev, bench.state.HistoryHead);
    EXPECT_EQ(bench.state.CurrentGame->Ranks->ViewMask, 0x0031);
    EXPECT_EQ(bench.state.CurrentGame->Ranks->Cells[40], 55);
    EXPECT_FALSE(bench.state.CurrentGame->IsChanged());
}

TEST(SaveGameTest, SecondSaveWithoutChangesWritesNothing) {
    DatabaseBench bench;
    FillSmallGame(bench.state);
    MemoryStream file;
    ASSERT_TRUE(WriteGameChanges(bench.state, bench.ports, file));
    const std::size_t written = file.BytesWritten();
    ASSERT_TRUE(WriteGameChanges(bench.state, bench.ports, file));
    EXPECT_EQ(file.BytesWritten(), written);
}

TEST(SaveGameTest, InsertBetweenSavedRecordsWritesItWholeThenItsNeighboursThenTheHeader) {
    DatabaseBench bench;
    GameState& state = bench.state;
    FillSmallGame(state);
    RecordingStream file;
    ASSERT_TRUE(WriteGameChanges(state, bench.ports, file));
    const std::int64_t end = file.Size();
    PlayList* a = state.HistoryHead;
    PlayList* c = a->Next;

    auto* b = new PlayList();
    b->Date = PackDayNumber(DayNumber(1, 2, 1996));
    b->Link(a, c);
    ++state.HistoryCount;
    file.writes.clear();
    ASSERT_TRUE(WriteGameChanges(state, bench.ports, file));

    using W = RecordingStream::Placed;
    // The new record with its links, then its neighbours (one run), the header (its count) last.
    const std::vector<W> expected = {{end, Record}, {a->Position, 2 * Record}, {0, Header}};
    EXPECT_EQ(file.writes, expected);
    EXPECT_EQ(b->Position, end);
    EXPECT_EQ(a->NextPosition, end);
    EXPECT_EQ(c->PrevPosition, end);
    EXPECT_EQ(b->PrevPosition, a->Position);
    EXPECT_EQ(b->NextPosition, c->Position);
    EXPECT_EQ(state.CurrentGame->SavedHistoryCount, 3);
}

TEST(SaveGameTest, FailedWriteReportsFailureKeepsFlagsAndALaterSaveCompletesTheFile) {
    ScratchDirectory dir;
    DatabaseBench bench;
    GameState& state = bench.state;
    FillSmallGame(state);
    MemoryStream file;
    file.SetWriteLimit(Header + Block + Record + 10);  // the disk fills up in the second record

    EXPECT_FALSE(WriteGameChanges(state, bench.ports, file));
    ASSERT_EQ(bench.fakes.prompter.messages.size(), 1u);
    EXPECT_EQ(bench.fakes.prompter.messages[0].text, SaveFailedText);
    PlayList* second = state.HistoryHead->Next;
    EXPECT_TRUE(second->IsChanged());
    EXPECT_EQ(second->Position, -1);
    EXPECT_TRUE(state.PlaysHead->IsChanged());
    EXPECT_EQ(state.CurrentGame->FirstHistory, -1);  // not linked to records it does not have yet

    file.SetWriteLimit(SIZE_MAX);
    ASSERT_TRUE(WriteGameChanges(state, bench.ports, file));
    const std::string path = dir.File("retried.kvd");
    WriteBytes(path, file.Bytes());

    DatabaseBench reopened;
    reopened.Open(path);
    EXPECT_TRUE(reopened.fakes.prompter.messages.empty());
    EXPECT_EQ(Contents(reopened.state.HistoryHead), Contents(state.HistoryHead));
    EXPECT_EQ(Contents(reopened.state.PlaysHead), Contents(state.PlaysHead));
}

// A disk that fills at any byte of the first save, then room again: the retried save gives the
// file a save that never failed gives, byte for byte, and it loads the game back.
TEST(SaveGameTest, AFirstSaveRetriedAfterAFullDiskGivesTheFileOfASaveThatNeverFailed) {
    std::vector<unsigned char> sound;
    {
        DatabaseBench bench;
        FillSmallGame(bench.state);
        MemoryStream file;
        ASSERT_TRUE(WriteGameChanges(bench.state, bench.ports, file));
        sound = file.Bytes();
    }
    ASSERT_EQ(sound.size(), Header + Block + 3 * Record);
    for (std::size_t limit = 0; limit < sound.size(); ++limit) {
        DatabaseBench bench;
        FillSmallGame(bench.state);
        MemoryStream file;
        file.SetWriteLimit(limit);
        ASSERT_FALSE(WriteGameChanges(bench.state, bench.ports, file)) << "limit " << limit;
        file.SetWriteLimit(SIZE_MAX);
        ASSERT_TRUE(WriteGameChanges(bench.state, bench.ports, file)) << "limit " << limit;
        ASSERT_EQ(file.Bytes(), sound) << "the disk filled at byte " << limit;

        GameState reopened;
        ASSERT_EQ(ReadGameList(reopened, file), GameListRead::Read) << "limit " << limit;
        reopened.CurrentGame = reopened.GameList;
        LoadGame(reopened, bench.ports, &file);
        EXPECT_EQ(Contents(reopened.HistoryHead), Contents(bench.state.HistoryHead)) << "limit " << limit;
        EXPECT_EQ(Contents(reopened.PlaysHead), Contents(bench.state.PlaysHead)) << "limit " << limit;
    }
}

TEST(ByteStreamTest, FileTruncateCutsBackAndNeverGrows) {
    ScratchDirectory dir;
    const std::string path = dir.File("cut.bin");
    WriteBytes(path, {1, 2, 3, 4, 5, 6});
    FileStream file;
    ASSERT_TRUE(file.Open(path, "rb+"));
    ASSERT_TRUE(file.SeekEnd());
    ASSERT_EQ(file.Write("\x07\x08", 2), 2u);  // buffered, not yet on disk
    EXPECT_TRUE(file.Truncate(7));
    EXPECT_EQ(file.Size(), 7);
    EXPECT_TRUE(file.Truncate(50));
    EXPECT_EQ(file.Size(), 7);
    EXPECT_FALSE(file.Truncate(-1));
    file.Close();
    EXPECT_EQ(ReadBytes(path), (std::vector<unsigned char>{1, 2, 3, 4, 5, 6, 7}));
}

// A saved three-drawing game in a file, for the load tests to damage.
struct SavedFile {
    ScratchDirectory dir;
    std::string path = dir.File("saved.kvd");
    std::vector<unsigned char> bytes;
    std::size_t record[3] = {};
    std::size_t play = 0;

    SavedFile() {
        DatabaseBench bench;
        AddGame(bench.state, "Daily 3");
        AddRecord(bench.state, false, 1, 2, 1996, {1, 2, 3});
        AddRecord(bench.state, false, 1, 3, 1996, {4, 5, 6});
        AddRecord(bench.state, false, 1, 4, 1996, {7, 8, 9});
        AddRecord(bench.state, true, 1, 4, 1996, {7, 8, 1});
        bench.SaveAs(path);
        int i = 0;
        for (PlayList* r : Records(bench.state.HistoryHead)) record[i++] = static_cast<std::size_t>(r->Position);
        play = static_cast<std::size_t>(bench.state.PlaysHead->Position);
        bench.state.DatabaseFile.Close();
        bytes = ReadBytes(path);
    }
    void Store() { WriteBytes(path, bytes); }
};

TEST(LoadGameTest, DamagedRecordIsReportedOnceKeptAndNotRewritten) {
    SavedFile saved;
    saved.bytes[saved.record[1] + 3] = 99;  // second drawing's second pick, checksum not updated
    saved.Store();

    DatabaseBench bench;
    bench.Open(saved.path);
    ASSERT_EQ(bench.fakes.prompter.messages.size(), 1u);
    EXPECT_EQ(bench.fakes.prompter.messages[0].text,
              "Record #2 has failed a CRC test and is corrupt. You should quit this game without saving and "
              "rebuild your database.");
    ASSERT_EQ(bench.state.HistoryCount, 3);
    EXPECT_EQ(bench.state.HistoryHead->Next->Pick[1], 99);
    EXPECT_EQ(bench.state.PlaysCount, 1);

    FileSave(bench.state, bench.ports);
    bench.state.DatabaseFile.Close();
    EXPECT_EQ(ReadBytes(saved.path), saved.bytes);
}

// Read beside the program's thread, a load says, shows and asks what it does on one thread, in
// the same order and on the program's thread, and ends with the same lists.
TEST(LoadGameTest, ALoadReadBesideSaysAndShowsWhatOneThreadDoes) {
    SavedFile saved;
    saved.bytes[saved.record[1] + 3] = 99;  // a damaged drawing
    saved.bytes[saved.play + 3] = 42;       // and a damaged play
    saved.Store();

    // The program's prompter, noting on which thread it is asked.
    class ThreadNoting final : public Prompter {
    public:
        explicit ThreadNoting(Prompter& to) : to_(to) {}
        std::vector<std::thread::id> threads;
        void Message(const std::string& caption, const std::string& text) override {
            threads.push_back(std::this_thread::get_id());
            to_.Message(caption, text);
        }
        int Question(const std::string& caption, const std::string& text) override {
            return to_.Question(caption, text);
        }
        int MessageBox(const std::string& caption, const std::string& text, BoxButtons buttons, BoxIcon icon) override {
            return to_.MessageBox(caption, text, buttons, icon);
        }

    private:
        Prompter& to_;
    };
    struct Seen {
        std::vector<std::string> calls;  // without the message passes, which follow the clock
        std::vector<std::vector<int>> history, plays;
    };
    const std::int64_t asideRecords = load_tuning::AsideRecords;
    const auto load = [&](bool beside) {
        load_tuning::AsideRecords = beside ? 0 : asideRecords;
        DatabaseBench bench;
        ThreadNoting prompter(bench.fakes.prompter);
        bench.ports.prompter = &prompter;
        bench.Open(saved.path);
        load_tuning::AsideRecords = asideRecords;
        Seen seen;
        for (const std::string& call : bench.fakes.log.calls)
            if (call != "pump.ui") seen.calls.push_back(call);
        for (PlayList* r : Records(bench.state.HistoryHead)) seen.history.push_back({r->Date, r->Pick[0], r->Pick[1], r->Pick[2]});
        for (PlayList* r : Records(bench.state.PlaysHead)) seen.plays.push_back({r->Date, r->Pick[0], r->Pick[1], r->Pick[2]});
        EXPECT_EQ(prompter.threads, std::vector<std::thread::id>(2, std::this_thread::get_id()));
        for (int percent : bench.fakes.progress.percents) {
            EXPECT_GE(percent, 0);
            EXPECT_LE(percent, 100);
        }
        return seen;
    };
    const Seen one = load(false);
    EXPECT_EQ(std::count_if(one.calls.begin(), one.calls.end(),
                            [](const std::string& call) { return call.rfind("message:", 0) == 0; }),
              2);
    const Seen beside = load(true);
    EXPECT_EQ(beside.calls, one.calls);
    EXPECT_EQ(beside.history, one.history);
    EXPECT_EQ(beside.plays, one.plays);
}

TEST(LoadGameTest, DamagedChainsEnd) {
    struct Case {
        const char* what;
        int patched;            // drawing whose next offset is replaced, -1 for the play
        std::int64_t next;      // new next offset (-2: the first drawing's, -3: the play's)
        std::int32_t drawings;  // records then in the list
        std::int32_t plays;
        const char* message;    // the one message, or none
    };
    const Case cases[] = {
        {"cycle to the first", 2, -2, 3, 1, "Record #4 "},
        {"cycle to itself", 1, -4, 2, 1, "Record #3 "},
        {"outside the file", 2, 1 << 30, 3, 1, "Record #4 "},
        {"negative offset", 0, -77, 1, 1, "Record #2 "},
        {"into the header", 0, 40, 1, 1, "Record #2 "},
        // The play, reached first from the drawings, is taken as one; the plays then end at once.
        {"into the other chain", 2, -3, 4, 0, "Record #1 "},
        {"play into the drawings", -1, -2, 3, 1, "Record #2 "},
    };
    for (const Case& c : cases) {
        SavedFile saved;
        std::size_t at = c.patched < 0 ? saved.play : saved.record[c.patched];
        std::int64_t next = c.next == -2   ? static_cast<std::int64_t>(saved.record[0])
                            : c.next == -3 ? static_cast<std::int64_t>(saved.play)
                            : c.next == -4 ? static_cast<std::int64_t>(at)
                                           : c.next;
        Put32At(saved.bytes, at + 18, static_cast<std::int32_t>(next));
        ResealRecordAt(saved.bytes, at);
        saved.Store();

        DatabaseBench bench;
        bench.Open(saved.path);
        EXPECT_EQ(bench.state.HistoryCount, c.drawings) << c.what;
        EXPECT_EQ(bench.state.PlaysCount, c.plays) << c.what;
        EXPECT_EQ(static_cast<std::int32_t>(Records(bench.state.HistoryHead).size()), c.drawings) << c.what;
        ASSERT_EQ(bench.fakes.prompter.messages.size(), 1u) << c.what;
        EXPECT_EQ(bench.fakes.prompter.messages[0].text.rfind(c.message, 0), 0u) << c.what;
        EXPECT_EQ(bench.state.HistoryTail->Next, nullptr) << c.what;
    }
}

// A chain that ends at -1 before the count its header stores has lost the records after its
// end: the load says how many it found of how many, once per chain; a longer chain is no loss.
TEST(LoadGameTest, AChainEndingBeforeItsCountIsReportedWithBothNumbers) {
    struct Case {
        const char* what;
        int cutAfter;           // drawing whose next offset becomes -1, -1 for none
        bool noPlays;           // the header's first play offset becomes -1
        std::int32_t drawings;  // the header's saved count of drawings
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"drawings cut after the first", 0, false, 3,
         {"The winning numbers of this game end after 1 of the 3 records its header counts: the records after the "
          "last one found cannot be reached. You should quit this game without saving and rebuild your database "
          "(File/Rebuild)."}},
        {"no plays left of one", -1, true, 3,
         {"The plays of this game end after 0 of the 1 records its header counts: the records after the last one "
          "found cannot be reached. You should quit this game without saving and rebuild your database "
          "(File/Rebuild)."}},
        {"both", 1, true, 3,
         {"The winning numbers of this game end after 2 of the 3", "The plays of this game end after 0"}},
        {"longer than counted", -1, false, 2, {}},
        {"as counted", -1, false, 3, {}},
    };
    for (const Case& c : cases) {
        SavedFile saved;
        if (c.cutAfter >= 0) {
            Put32At(saved.bytes, saved.record[c.cutAfter] + 18, -1);
            ResealRecordAt(saved.bytes, saved.record[c.cutAfter]);
        }
        if (c.noPlays) Put32At(saved.bytes, 135, -1);
        Put32At(saved.bytes, 147, c.drawings);
        testing::ResealHeaderAt(saved.bytes, 0);
        saved.Store();

        DatabaseBench bench;
        bench.Open(saved.path);
        ASSERT_NE(bench.state.CurrentGame, nullptr) << c.what;
        const auto& messages = bench.fakes.prompter.messages;
        ASSERT_EQ(messages.size(), c.messages.size()) << c.what;
        for (std::size_t i = 0; i < messages.size(); ++i)
            EXPECT_EQ(messages[i].text.rfind(c.messages[i], 0), 0u) << c.what << ": " << messages[i].text;
    }
}

TEST(LoadGameTest, FileEndingInsideARecordEndsTheChainAndTheNextSaveRepairsIt) {
    SavedFile saved;
    saved.bytes.resize(saved.record[2] + 10);  // the third drawing, and the play, cut off
    saved.Store();

    DatabaseBench bench;
    bench.Open(saved.path);
    EXPECT_EQ(bench.state.HistoryCount, 2);
    EXPECT_EQ(bench.state.PlaysCount, 0);
    EXPECT_EQ(bench.fakes.prompter.messages.size(), 2u);  // one per chain

    // The next save links the last record read to nothing and the header to what is there.
    FileSave(bench.state, bench.ports);
    bench.state.DatabaseFile.Close();
    DatabaseBench again;
    again.Open(saved.path);
    EXPECT_TRUE(again.fakes.prompter.messages.empty());
    EXPECT_EQ(again.state.HistoryCount, 2);
}

TEST(LoadGameTest, GaugeStaysWithinItsRangeWhateverTheSavedCount) {
    for (std::int32_t savedCount : {0, 1, -5, 3, 1000}) {
        SavedFile saved;
        Put32At(saved.bytes, 147, savedCount);
        testing::ResealHeaderAt(saved.bytes, 0);
        saved.Store();

        DatabaseBench bench;
        bench.Open(saved.path);
        EXPECT_EQ(bench.state.HistoryCount, 3);
        const auto& percents = bench.fakes.progress.percents;
        ASSERT_FALSE(percents.empty());
        for (std::size_t i = 0; i < percents.size(); ++i) {
            EXPECT_GE(percents[i], 0) << savedCount;
            EXPECT_LE(percents[i], 100) << savedCount;
            if (i > 0 && percents[i] != 0) {
                EXPECT_NE(percents[i], percents[i - 1]) << "unchanged value sent again";
            }
        }
    }
}

TEST(LoadGameTest, AFastLoadRepaintsTheGaugeOnlyAFewTimes) {
    // Each percentage shown is a repaint the load waits for; a list read in a blink must not
    // wait for a hundred of them. Within the time the load took, at most one every 40 ms.
    ScratchDirectory dir;
    const std::string path = dir.File("many.kvd");
    {
        DatabaseBench bench;
        AddGame(bench.state, "Daily 3");
        for (int i = 0; i < 4000; ++i) AddRecord(bench.state, i % 2 == 0, 1, 2 + i % 20, 1996, {1, 2, 3});
        bench.SaveAs(path);
    }
    DatabaseBench bench;
    const auto start = std::chrono::steady_clock::now();
    bench.Open(path);
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(bench.state.HistoryCount + bench.state.PlaysCount, 4000);
    const auto& percents = bench.fakes.progress.percents;
    const auto allowed = 2 * (1 + took / std::chrono::milliseconds(40));
    EXPECT_LE(static_cast<long long>(percents.size()), static_cast<long long>(allowed)) << percents.size();
    EXPECT_EQ(bench.fakes.progress.captions.size(), 2u) << "both lists still named";
}

// The database as a slow disk gives it: every read waits a moment.
class SlowStream final : public ByteStream {
public:
    explicit SlowStream(std::vector<unsigned char> bytes) : bytes_(std::move(bytes)) {}
    bool Seek(std::int64_t offset) override { return bytes_.Seek(offset); }
    bool SeekEnd() override { return bytes_.SeekEnd(); }
    std::int64_t Tell() override { return bytes_.Tell(); }
    std::size_t Read(void* buffer, std::size_t size) override {
        std::this_thread::sleep_for(std::chrono::microseconds(400));
        return bytes_.Read(buffer, size);
    }
    std::size_t Write(const void* buffer, std::size_t size) override { return bytes_.Write(buffer, size); }
    bool Flush() override { return true; }
    std::int64_t Size() override { return bytes_.Size(); }
    bool Truncate(std::int64_t size) override { return bytes_.Truncate(size); }

private:
    MemoryStream bytes_;
};

TEST(LoadGameTest, ASlowLoadMovesTheGaugeAlongAsItReads) {
    // Well over a hundred milliseconds of reading: the gauge moves on every 40 ms or so, in
    // rising steps, instead of staying where the first step left it.
    ScratchDirectory dir;
    const std::string path = dir.File("slow.kvd");
    {
        DatabaseBench bench;
        AddGame(bench.state, "Daily 3");
        for (int i = 0; i < 400; ++i) AddRecord(bench.state, false, 1, 1 + i % 28, 1990 + i / 28, {1, 2, 3});
        bench.SaveAs(path);
    }
    DatabaseBench bench;
    SlowStream slow(ReadBytes(path));
    ASSERT_EQ(ReadGameList(bench.state, slow), GameListRead::Read);
    bench.state.CurrentGame = bench.state.GameList;
    const auto start = std::chrono::steady_clock::now();
    LoadGame(bench.state, bench.ports, &slow);
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(bench.state.HistoryCount, 400);

    std::vector<int> moved;
    for (int percent : bench.fakes.progress.percents)
        if (percent > 0) moved.push_back(percent);
    ASSERT_GE(moved.size(), 2u) << "took " << std::chrono::duration<double, std::milli>(took).count() << " ms";
    EXPECT_TRUE(std::is_sorted(moved.begin(), moved.end()));
    EXPECT_EQ(std::adjacent_find(moved.begin(), moved.end()), moved.end()) << "a step shown twice";
    EXPECT_LE(static_cast<long long>(moved.size()), 1 + took / std::chrono::milliseconds(40));
}

TEST(LoadGameTest, AFileLargerThanOneReadAheadLoadsEveryRecordAsSaved) {
    // 20,000 records of 28 bytes span a few of the load's read blocks, so records straddle
    // their edges; one damaged record far into the file is reported as before.
    ScratchDirectory dir;
    const std::string path = dir.File("large.kvd");
    std::vector<std::array<int, 4>> saved;
    std::int64_t damagedAt = 0;
    {
        DatabaseBench bench;
        AddGame(bench.state, "Daily 3");
        for (int i = 0; i < 20000; ++i)
            AddRecord(bench.state, true, 1 + i / 2800, 1 + (i / 100) % 28, 1996, {1 + i % 7, 10 + i % 11, 30 + i % 5});
        bench.SaveAs(path);
        int n = 0;
        for (PlayList* r : Records(bench.state.PlaysHead)) {
            saved.push_back({r->Date, r->Pick[0], r->Pick[1], r->Pick[2]});
            if (++n == 15000) damagedAt = r->Position;
        }
    }
    std::vector<unsigned char> bytes = ReadBytes(path);
    bytes[static_cast<std::size_t>(damagedAt) + 4] ^= 0x40;  // a pick: the checksum fails
    WriteBytes(path, bytes);

    DatabaseBench bench;
    bench.Open(path);
    std::vector<std::array<int, 4>> loaded;
    for (PlayList* r : Records(bench.state.PlaysHead)) loaded.push_back({r->Date, r->Pick[0], r->Pick[1], r->Pick[2]});
    ASSERT_EQ(loaded.size(), saved.size());
    loaded[14999] = saved[14999];
    EXPECT_EQ(loaded, saved);
    ASSERT_EQ(bench.fakes.prompter.messages.size(), 1u);
    EXPECT_NE(bench.fakes.prompter.messages[0].text.find("15000"), std::string::npos)
        << bench.fakes.prompter.messages[0].text;
}

// A "Daily 3" game of count plays saved at path (picks(i) for the i-th), with the plays'
// offsets and the file's bytes.
struct SavedPlays {
    std::vector<std::size_t> at;
    std::vector<unsigned char> bytes;
};
template <typename Picks>
SavedPlays SavePlays(const std::string& path, int count, Picks picks) {
    SavedPlays saved;
    DatabaseBench bench;
    AddGame(bench.state, "Daily 3");
    for (int i = 0; i < count; ++i) {
        const std::array<int, 3> p = picks(i);
        AddRecord(bench.state, true, 1, 1 + i % 28, 1996, {p[0], p[1], p[2]});
    }
    bench.SaveAs(path);
    for (PlayList* r : Records(bench.state.PlaysHead)) saved.at.push_back(static_cast<std::size_t>(r->Position));
    bench.state.DatabaseFile.Close();
    saved.bytes = ReadBytes(path);
    return saved;
}

// Damaged records near one another, and a chain cut right after one of them or after a sound
// one: every damaged record is reported in the chain's order, and a cut only when the record
// before it was sound, however the records fall among the checksums checked together.
TEST(LoadGameTest, EveryDamagedRecordOfALongChainIsReportedInOrder) {
    struct Case {
        std::vector<int> damaged;  // record numbers whose checksum fails
        int cutAfter;              // record whose next offset leads outside the file, 0 for none
        std::int32_t plays;
        std::vector<int> reported;
    };
    const Case cases[] = {
        {{1, 7, 8, 9, 16, 17, 40}, 0, 40, {1, 7, 8, 9, 16, 17, 40}},
        {{3, 5}, 5, 5, {3, 5}},     // the cut is part of the damage before it
        {{3, 8}, 8, 8, {3, 8}},
        {{3}, 12, 12, {3, 13}},
        {{}, 16, 16, {17}},
        {{15, 16}, 17, 17, {15, 16, 18}},
    };
    ScratchDirectory dir;
    const std::string path = dir.File("chain.kvd");
    const SavedPlays saved = SavePlays(path, 40, [](int i) { return std::array<int, 3>{1 + i % 7, 10, 20}; });
    const std::vector<std::size_t>& at = saved.at;
    const std::vector<unsigned char>& original = saved.bytes;
    for (const Case& c : cases) {
        std::vector<unsigned char> bytes = original;
        if (c.cutAfter > 0) {
            Put32At(bytes, at[c.cutAfter - 1] + 18, 1 << 30);
            ResealRecordAt(bytes, at[c.cutAfter - 1]);
        }
        for (int n : c.damaged) bytes[at[n - 1] + 3] ^= 0x20;
        WriteBytes(path, bytes);

        DatabaseBench bench;
        bench.Open(path);
        EXPECT_EQ(bench.state.PlaysCount, c.plays) << c.cutAfter;
        std::vector<int> reported;
        for (const auto& message : bench.fakes.prompter.messages) {
            const auto hash = message.text.find('#');
            ASSERT_NE(hash, std::string::npos) << message.text;
            reported.push_back(std::stoi(message.text.substr(hash + 1)));
        }
        EXPECT_EQ(reported, c.reported) << c.cutAfter;
    }
}

// A chain laid over the records of a saved file, and what its load reports.
struct ChainCase {
    const char* what;
    std::vector<std::pair<int, int>> runs;  // the chain: saved records first..last, in turn
    int endsAt;  // next offset of the last: a saved record's, -1, outside the file (-2) or
                 // into the middle of the fourth saved record (-3)
    std::vector<int> damaged;   // saved records whose checksum fails
    std::vector<int> reported;  // the record numbers told, in the chain's order
};

// Saves `records` plays, lays each case's chain over them, and loads it from the file in each
// way a load can go: it gives what the record-by-record load of the same bytes gives.
void ExpectChainsLoadAsRecordByRecord(int records, const std::vector<ChainCase>& cases) {
    ScratchDirectory dir;
    const std::string path = dir.File("runs.kvd");
    const SavedPlays saved = SavePlays(path, records, [](int i) { return std::array<int, 3>{1 + i % 7, 10 + i % 9, 20}; });
    const std::vector<std::size_t>& at = saved.at;
    const std::vector<unsigned char>& original = saved.bytes;
    ASSERT_EQ(at.back() - at.front(), static_cast<std::size_t>(records - 1) * Record);  // saved one after another

    struct Loaded {
        std::vector<std::string> messages;
        std::vector<std::array<std::int64_t, 7>> records;
        bool operator==(const Loaded&) const = default;
    };
    const auto loaded = [](DatabaseBench& bench) {
        Loaded got;
        for (const auto& m : bench.fakes.prompter.messages) got.messages.push_back(m.text);
        for (PlayList* r : Records(bench.state.PlaysHead))
            got.records.push_back({r->Position, r->PrevPosition, r->NextPosition, r->Date, r->Pick[0], r->Pick[1], r->Crc});
        EXPECT_EQ(static_cast<std::size_t>(bench.state.PlaysCount), got.records.size());
        return got;
    };
    const std::int64_t fileBytes = load_tuning::ParallelFileBytes;
    const std::size_t runRecords = load_tuning::ParallelRunRecords;
    const std::int64_t asideRecords = load_tuning::AsideRecords;
    for (const ChainCase& c : cases) {
        std::vector<unsigned char> bytes = original;
        std::vector<int> order;
        for (auto [first, last] : c.runs)
            for (int i = first; first <= last ? i <= last : i >= last; i += first <= last ? 1 : -1) order.push_back(i);
        for (std::size_t k = 0; k < order.size(); ++k) {
            std::int64_t next = k + 1 < order.size() ? static_cast<std::int64_t>(at[order[k + 1]])
                                : c.endsAt >= 0    ? static_cast<std::int64_t>(at[c.endsAt])
                                : c.endsAt == -2   ? std::int64_t{1} << 30
                                : c.endsAt == -3   ? static_cast<std::int64_t>(at[3] + 14)
                                                   : -1;
            Put32At(bytes, at[order[k]] + 18, static_cast<std::int32_t>(next));
            ResealRecordAt(bytes, at[order[k]]);
        }
        for (int n : c.damaged) bytes[at[n] + 3] ^= 0x20;
        WriteBytes(path, bytes);

        // The chain starts at its first record, set in memory after the open reads the headers.
        DatabaseBench general;
        general.Open(path);
        OptionsList* game = general.state.CurrentGame;
        ASSERT_NE(game, nullptr) << c.what;
        game->FirstPlay = static_cast<std::int32_t>(at[order[0]]);
        general.fakes.prompter.messages.clear();
        MemoryStream memory(bytes);
        LoadGame(general.state, general.ports, &memory);
        const Loaded expected = loaded(general);
        std::vector<int> reported;
        for (const std::string& text : expected.messages) {
            const auto hash = text.find('#');
            ASSERT_NE(hash, std::string::npos) << text;
            reported.push_back(std::stoi(text.substr(hash + 1)));
        }
        EXPECT_EQ(reported, c.reported) << c.what;

        const struct {
            const char* how;
            bool parallelChecks, beside;
        } modes[] = {{"", false, false},
                     {" with the checks and the reading ahead on other threads", true, false},
                     {" read beside", false, true}};
        for (const auto& mode : modes) {
            load_tuning::ParallelFileBytes = mode.parallelChecks ? 0 : fileBytes;
            load_tuning::ParallelRunRecords = mode.parallelChecks ? 1 : runRecords;
            load_tuning::AsideRecords = mode.beside ? 0 : asideRecords;
            DatabaseBench bench;
            bench.Open(path);
            bench.state.CurrentGame->FirstPlay = game->FirstPlay;
            bench.fakes.prompter.messages.clear();
            LoadGame(bench.state, bench.ports);
            EXPECT_EQ(loaded(bench), expected) << c.what << mode.how;
        }
        load_tuning::ParallelFileBytes = fileBytes;
        load_tuning::ParallelRunRecords = runRecords;
        load_tuning::AsideRecords = asideRecords;
    }
}

// Chains of records lying one after another in the file (runs), jumping between runs, with
// damaged records at the runs' edges, loops back into a run and cuts: the load from a file
// gives what the record-by-record load of the same bytes gives, with the checks of long runs
// done on the same thread or on a second one, and with the chains read beside the program's
// thread.
TEST(LoadGameTest, RunsJumpsLoopsAndDamageLoadAsRecordByRecord) {
    ExpectChainsLoadAsRecordByRecord(60, {
        {"runs and jumps", {{0, 19}, {40, 49}, {20, 29}, {50, 59}}, -1, {19, 40, 29, 50}, {20, 21, 40, 41}},
        {"loop to the run's start", {{0, 29}}, 10, {}, {31}},
        {"loop after a damaged one", {{0, 29}}, 0, {28, 29}, {29, 30}},
        {"loop into a later run", {{0, 29}, {35, 39}}, 20, {35}, {31, 36}},
        {"backward jump", {{30, 59}, {0, 29}}, -1, {30, 0, 59}, {1, 30, 31}},
        {"every record a jump", {{59, 59}, {57, 57}, {55, 55}, {53, 53}}, -1, {57}, {2}},
        {"cut after a run", {{0, 40}}, -2, {0}, {1, 42}},
        {"cut after a damaged one", {{5, 24}}, -2, {24}, {20}},
        {"short runs", {{0, 3}, {10, 16}, {30, 37}, {20, 28}}, -1, {16, 30}, {11, 12}},
        {"into a record's middle", {{0, 20}}, -3, {}, {22}},
    });
}

// The same over a file of several read-ahead blocks: a long run read on while the next block is
// read beside it, jumps into that block, past it and back into the block just left, damage at
// the blocks' edges (a block holds 9,362 records, and the next one starts 4 KB before its end).
TEST(LoadGameTest, ChainsAcrossManyBlocksLoadAsRecordByRecord) {
    ExpectChainsLoadAsRecordByRecord(30000, {
        {"one long run", {{0, 29999}}, -1, {9361, 9362, 9507, 18724, 29999}, {9362, 9363, 9508, 18725, 30000}},
        {"ahead and back", {{0, 12000}, {25000, 29999}, {12001, 24999}}, -1, {25000, 12001}, {12002, 17002}},
        {"past the block read ahead", {{0, 10000}, {28000, 29999}, {10001, 27999}}, -1, {}, {}},
        {"back into the block left", {{0, 9400}, {9600, 20000}, {9401, 9599}, {20001, 29999}}, -1, {}, {}},
        {"loop after a long run", {{0, 20000}}, 5, {}, {20002}},
    });
}

TEST(LoadGameTest, StagesRestoredViewStateAndMenuChecks) {
    DatabaseBench bench;
    GameState& state = bench.state;
    OptionsList* game = AddGame(state, "Lotto", 1, 49, 5, 1);
    for (int day = 1; day <= 5; ++day) AddRecord(state, false, 2, day, 1996, {1, 2, 3, 4, 5});
    AddRecord(state, true, 2, 5, 1996, {1, 2, 3, 4, 6});
    game->HistoryTop = 3;
    game->Ranks->HistorySelection = {2, 4};
    game->Ranks->ViewMask = 0x0F | (16 << 0) | (16 << 2) | (16 << 5);  // picks 1 and 3, bonus 1
    ScratchDirectory dir;
    bench.SaveAs(dir.File("lotto.kvd"));

    bench.fakes.log.calls.clear();
    FakeGameView& view = bench.ShowView();
    LoadGame(state, bench.ports);

    const auto& calls = bench.fakes.log.calls;
    auto index = [&](const std::string& call) {
        return std::find(calls.begin(), calls.end(), call) - calls.begin();
    };
    EXPECT_LT(index("list.drawing.off"), index("progress.open:Loading Lotto Data"));
    EXPECT_LT(index("progress.open:Loading Lotto Data"), index("list.select:2-4"));
    EXPECT_LT(index("list.select:2-4"), index("view.refresh"));
    EXPECT_LT(index("view.refresh"), index("progress.caption:Loading Lotto Plays"));
    EXPECT_LT(index("progress.caption:Loading Lotto Plays"), index("progress.close"));
    EXPECT_LT(index("progress.close"), index("list.drawing.on"));
    EXPECT_EQ(bench.fakes.pump.uiOnly, 2);
    EXPECT_EQ(bench.fakes.pump.all, 0);
    EXPECT_EQ(view.list.topRow, 3);
    EXPECT_EQ(view.list.scrollRow, 3);
    EXPECT_EQ(view.refreshes, 1);
    EXPECT_FALSE(state.AppendOnly);
    EXPECT_EQ(state.ShowingHistory, 1);

    const std::map<int, bool> checks = {{26365, true},  {26366, false}, {26367, true},
                                        {26368, false}, {26369, false}, {26371, true}};
    EXPECT_EQ(bench.fakes.menu.checks, checks);
}

TEST(LoadGameTest, SelectionIsRestoredOnlyWhenItIsARealPartOfTheList) {
    struct Case {
        std::int32_t first, last;
        bool restored;
    };
    const Case cases[] = {{0, 0, false}, {1, 5, false}, {2, 4, true}, {1, 4, true},  {2, 5, true},
                          {4, 2, false}, {0, 3, false}, {2, 6, false}, {-1, 2, false}, {3, 3, true}};
    for (const Case& c : cases) {
        DatabaseBench bench;
        OptionsList* game = AddGame(bench.state, "Five");
        for (int day = 1; day <= 5; ++day) AddRecord(bench.state, false, 2, day, 1996, {1, 2, 3});
        game->Ranks->HistorySelection = {c.first, c.last};
        ScratchDirectory dir;
        bench.SaveAs(dir.File("five.kvd"));
        FakeGameView& view = bench.ShowView();
        LoadGame(bench.state, bench.ports);
        EXPECT_EQ(view.list.selection.has_value(), c.restored) << c.first << "-" << c.last;
    }
}

TEST(LoadGameTest, GameNeverSavedLoadsNothingWithoutAProgressWindow) {
    DatabaseBench bench;
    AddGame(bench.state, "New");
    bench.ShowView();
    LoadGame(bench.state, bench.ports);
    EXPECT_EQ(bench.state.HistoryHead, nullptr);
    EXPECT_TRUE(bench.fakes.progress.captions.empty());
    EXPECT_EQ(bench.View()->refreshes, 1);
}

// The close question: which changes raise it, and what each answer does.
TEST(CanCloseTest, AsksWhenTheGameOrAnyOfItsRecordsChanged) {
    struct Case {
        const char* what;
        void (*change)(GameState&);
        bool asks;
    };
    const Case cases[] = {
        {"nothing", [](GameState&) {}, false},
        {"header", [](GameState& s) { s.CurrentGame->MarkChanged(); }, true},
        {"analysis settings", [](GameState& s) { s.CurrentGame->Ranks->Changed = 1; }, true},
        {"a drawing", [](GameState& s) { s.HistoryHead->MarkChanged(); }, true},
        {"a play", [](GameState& s) { s.PlaysHead->MarkChanged(); }, true},
        {"a play removed",
         [](GameState& s) {
             PlayList* play = s.PlaysHead;
             play->Unlink();
             s.PlaysHead = s.PlaysTail = nullptr;
             s.PlaysCount = 0;
             delete play;
         },
         true},
    };
    for (const Case& c : cases) {
        DatabaseBench bench;
        FillSmallGame(bench.state);
        ScratchDirectory dir;
        bench.SaveAs(dir.File("g.kvd"));
        bench.ShowView();
        c.change(bench.state);
        bench.fakes.prompter.answers = {AnswerNo};
        EXPECT_TRUE(CanClose(bench.state, bench.ports)) << c.what;
        ASSERT_EQ(bench.fakes.prompter.questions.size(), c.asks ? 1u : 0u) << c.what;
        if (c.asks) {
            EXPECT_EQ(bench.fakes.prompter.questions[0].caption, "Daily 3");
            EXPECT_EQ(bench.fakes.prompter.questions[0].text,
                      "The data in this game has been changed. Click <Yes> to save the game, <No> to not save it or "
                      "<Cancel> to return to the game.");
        }
    }
}

TEST(CanCloseTest, AnswersDecideWhetherToSaveAndWhetherToGoOn) {
    struct Case {
        int answer;
        bool goesOn, saved;
    };
    for (const Case& c : {Case{AnswerYes, true, true}, Case{AnswerNo, true, false}, Case{AnswerCancel, false, false}}) {
        DatabaseBench bench;
        FillSmallGame(bench.state);
        ScratchDirectory dir;
        bench.SaveAs(dir.File("g.kvd"));
        bench.ShowView();
        AddRecord(bench.state, false, 1, 5, 1996, {7, 7, 7});
        bench.fakes.prompter.answers = {c.answer};
        EXPECT_EQ(CanClose(bench.state, bench.ports), c.goesOn);
        EXPECT_EQ(bench.state.HistoryTail->IsChanged(), !c.saved);
    }
}

TEST(CanCloseTest, NewGameWithoutAFileAsksForANameAndCreatesTheFile) {
    ScratchDirectory dir;
    DatabaseBench bench;
    FillSmallGame(bench.state);
    bench.ShowView();
    bench.fakes.prompter.answers = {AnswerYes};
    bench.fakes.files.answers = {dir.File("fresh")};
    EXPECT_TRUE(CanClose(bench.state, bench.ports));
    ASSERT_EQ(bench.fakes.prompter.questions.size(), 1u);
    EXPECT_EQ(bench.fakes.prompter.questions[0].text.rfind(NewGameReason, 0), 0u);
    ASSERT_EQ(bench.fakes.files.requests.size(), 1u);
    EXPECT_EQ(bench.fakes.files.requests[0].title, "Save Karvelon Database As...");
    EXPECT_EQ(bench.fakes.files.requests[0].filter, "Karvelon Data (*.kvd)|*.kvd;*.KVD");
    EXPECT_EQ(bench.state.DatabasePath, dir.File("fresh.kvd"));
    EXPECT_EQ(ReadBytes(dir.File("fresh.kvd")).size(), Header + Block + 3 * Record);

    DatabaseBench cancelled;
    FillSmallGame(cancelled.state);
    cancelled.ShowView();
    cancelled.fakes.prompter.answers = {AnswerYes};  // and Cancel in the file dialog
    EXPECT_FALSE(CanClose(cancelled.state, cancelled.ports));
    EXPECT_FALSE(cancelled.state.DatabaseFile.IsOpen());
}

}  // namespace
}  // namespace karvelon
