#include "core/storage/game_io.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <iterator>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/codec/coding.h"
#include "core/storage/crc32.h"
#include "core/storage/file_occupancy.h"
#include "core/storage/read_aside.h"
#include "core/storage/record_pool.h"
#include "core/storage/records.h"

namespace karvelon {

std::string WithDatabaseExtension(const std::string& path) {
    if (path.empty() || std::filesystem::path(path).has_extension()) return path;
    return path + ".kvd";
}

namespace {

void Tell(const Ports& ports, const std::string& text) {
    if (ports.prompter) ports.prompter->Message(MessageCaption, text);
}

std::string DamagedRecordText(std::int32_t number) {
    std::string text = DamagedRecordFormat;
    text.replace(text.find("%ld"), 3, std::to_string(number));
    return text;
}

std::string SaveQuestionText(const std::string& reason) {
    std::string text = SaveQuestionFormat;
    text.replace(text.find("%s"), 2, reason);
    return text;
}

// The load's reads of a database file served from large blocks of it: one system call per
// block instead of one library call per record. Only Seek and Read are the load's; it reads
// what the file holds at each offset exactly as a read of the file there would, up to its end.
//
// When it reads ahead (a large file), a thread of its own reads the block after the one held
// while the load works through that one, once the reads have gone on from one block into the
// next: a long chain saved in one go is read while its nodes are made. One thread at a time
// uses the file, so every other call waits for that reading first. The bytes of the block held
// stay as they are until a read for bytes it does not hold.
class ReadAhead final : public ByteStream {
public:
    static constexpr std::size_t BlockSize = 256 * 1024;

    ReadAhead(ByteStream& file, bool readingAhead)
        : file_(file), block_(BlockSize), readingAhead_(readingAhead) {}
    ~ReadAhead() override {
        if (!reader_.joinable()) return;
        Quiet();
        state_.store(Stopping, std::memory_order_release);
        state_.notify_all();
        reader_.join();
    }
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    bool Seek(std::int64_t offset) override {
        if (offset < 0) return false;
        pos_ = offset;
        return true;
    }
    std::size_t Read(void* buffer, std::size_t size) override {
        Hold(size);
        const std::int64_t from = pos_ - start_;
        const std::size_t n = static_cast<std::size_t>(
            std::clamp<std::int64_t>(static_cast<std::int64_t>(held_) - from, 0, static_cast<std::int64_t>(size)));
        std::copy_n(block_.data() + from, n, static_cast<unsigned char*>(buffer));
        pos_ += static_cast<std::int64_t>(n);
        return n;
    }

    // Whether the block holds the size bytes at offset: Bytes would not read it again.
    bool Holds(std::int64_t offset, std::size_t size) const {
        return offset >= start_ && offset + static_cast<std::int64_t>(size) <= start_ + static_cast<std::int64_t>(held_);
    }

    // How many bytes the block holds from offset on (0 when it does not hold offset).
    std::size_t HeldFrom(std::int64_t offset) const {
        if (offset < start_ || offset >= start_ + static_cast<std::int64_t>(held_)) return 0;
        return held_ - static_cast<std::size_t>(offset - start_);
    }

    // The size bytes at offset where they lie in the block, read as Seek and Read would read
    // them; null when the file does not hold them all. Valid until a call for bytes the block
    // does not hold (see Holds) reads it again.
    const unsigned char* Bytes(std::int64_t offset, std::size_t size) {
        if (offset < 0) return nullptr;
        pos_ = offset;
        Hold(size);
        const std::int64_t from = pos_ - start_;
        if (from < 0 || from + static_cast<std::int64_t>(size) > static_cast<std::int64_t>(held_)) return nullptr;
        pos_ += static_cast<std::int64_t>(size);
        return block_.data() + from;
    }

    // The rest goes to the file itself.
    bool SeekEnd() override { return Forget() && file_.SeekEnd(); }
    std::int64_t Tell() override { return pos_; }
    std::size_t Write(const void* buffer, std::size_t size) override {
        Forget();
        return file_.Seek(pos_) ? file_.Write(buffer, size) : 0;
    }
    bool Flush() override {
        Quiet();
        return file_.Flush();
    }
    std::int64_t Size() override {
        Quiet();
        return file_.Size();
    }
    bool Truncate(std::int64_t size) override { return Forget() && file_.Truncate(size); }

private:
    // The next block starts this far before the end of the one held, so that a record lying
    // across that end is whole in it.
    static constexpr std::size_t Overlap = 4096;
    enum State : int { Idle, Asked, Ready, Stopping };

    // Reads the block from pos_ on unless it holds size bytes from there.
    void Hold(std::size_t size) {
        if (pos_ >= start_ && pos_ + static_cast<std::int64_t>(size) <= start_ + static_cast<std::int64_t>(held_)) return;
        // Reading on from where the block held ends (or from within its last bytes).
        const std::int64_t end = start_ + static_cast<std::int64_t>(held_);
        const bool onward = held_ == BlockSize && pos_ >= end - static_cast<std::int64_t>(Overlap) && pos_ <= end;
        if (Quiet() == Ready) {
            state_.store(Idle, std::memory_order_relaxed);
            if (pos_ >= nextStart_ && pos_ + static_cast<std::int64_t>(size) <= nextStart_ + static_cast<std::int64_t>(nextHeld_)) {
                block_.swap(next_);
                start_ = nextStart_;
                held_ = nextHeld_;
                AskForNext();
                return;
            }
        }
        held_ = 0;
        start_ = pos_;
        if (!file_.Seek(pos_)) return;
        held_ = file_.Read(block_.data(), block_.size());
        if (onward) AskForNext();
    }

    bool Forget() {
        Quiet();
        state_.store(Idle, std::memory_order_relaxed);
        held_ = 0;
        return true;
    }

    // Has the block after the one held read beside the load, when there is more of the file.
    void AskForNext() {
        if (!readingAhead_ || held_ < BlockSize || !Reader()) return;
        nextStart_ = start_ + static_cast<std::int64_t>(held_ - Overlap);
        if (next_.size() != BlockSize) next_.resize(BlockSize);
        state_.store(Asked, std::memory_order_release);
        state_.notify_all();
    }

    bool Reader() {
        if (reader_.joinable()) return true;
        if (noReader_) return false;
        try {
            reader_ = std::thread([this] { ReadBeside(); });
        } catch (...) {
            noReader_ = true;  // the blocks are read as they are needed
        }
        return reader_.joinable();
    }

    void ReadBeside() {
        for (;;) {
            int state = state_.load(std::memory_order_acquire);
            for (; state == Idle || state == Ready; state = state_.load(std::memory_order_acquire))
                state_.wait(state, std::memory_order_acquire);
            if (state == Stopping) return;
            nextHeld_ = file_.Seek(nextStart_) ? file_.Read(next_.data(), next_.size()) : 0;
            state_.store(Ready, std::memory_order_release);
            state_.notify_all();
        }
    }

    // Waits until the reader is not using the file; returns Idle or Ready.
    int Quiet() {
        for (int state = state_.load(std::memory_order_acquire); state == Asked; state = state_.load(std::memory_order_acquire))
            state_.wait(Asked, std::memory_order_acquire);
        return state_.load(std::memory_order_acquire);
    }

    ByteStream& file_;
    std::vector<unsigned char> block_;
    std::int64_t start_ = 0;
    std::size_t held_ = 0;
    std::int64_t pos_ = 0;

    const bool readingAhead_;
    bool noReader_ = false;
    std::vector<unsigned char> next_;  // written by the reader while Asked
    std::int64_t nextStart_ = 0;
    std::size_t nextHeld_ = 0;
    std::atomic<int> state_{Idle};
    std::thread reader_;
};

// The progress window of one load: opened by the first stage, re-captioned by the next, and
// told a percentage only when it changes and the last one shown has been up for a moment.
// Each one shown is a repaint the load waits for (a round trip to the display): a hundred per
// list would cost a fast load more than its reading, while a slow one still moves smoothly.
class LoadProgress {
public:
    static constexpr std::chrono::milliseconds ShowEvery{40};

    explicit LoadProgress(Progress* progress) : progress_(progress) {}
    ~LoadProgress() { Close(); }
    LoadProgress(const LoadProgress&) = delete;
    LoadProgress& operator=(const LoadProgress&) = delete;

    void Stage(const std::string& caption) {
        if (!progress_) return;
        if (open_) {
            progress_->SetCaption(caption);
        } else {
            progress_->Open(caption);
            open_ = true;
        }
        progress_->SetPercent(0);
        checked_ = 0;
        shownAt_ = std::chrono::steady_clock::now();
    }

    // Records read so far of the count saved with the header; a count of 0, or a chain longer
    // than its count (a damaged file), must not divide by zero or run past 100.
    void Records(std::int32_t read, std::int32_t saved) {
        if (!progress_ || !open_) return;
        int percent = saved > 0 ? static_cast<int>(std::min<std::int64_t>(100, std::int64_t{read} * 100 / saved)) : 0;
        // The clock is read only when the percentage moved since it was last read, about a
        // hundred times per list: a read per record costs a large load a good part of its time.
        if (percent == checked_) return;
        checked_ = percent;
        const auto now = std::chrono::steady_clock::now();
        if (now - shownAt_ < ShowEvery) return;
        progress_->SetPercent(percent);
        shownAt_ = now;
    }

    // A percentage already paced by whoever counted it.
    void Show(int percent) {
        if (progress_ && open_) progress_->SetPercent(percent);
    }

    void Close() {
        if (progress_ && open_) progress_->Close();
        open_ = false;
    }

private:
    Progress* progress_;
    bool open_ = false;
    int checked_ = -1;  // the percentage when the clock was last read
    std::chrono::steady_clock::time_point shownAt_{};
};

struct RecordChain {
    PlayList*& head;
    PlayList*& tail;
    std::int32_t& count;
};

// Reads one record chain from first on, appending to chain. Each damaged record is reported
// once by its number in the list: one whose checksum fails is kept with the bytes read and
// the chain goes on from the next offset it holds; one that cannot be read at all (outside
// the file, over bytes already read, failed seek or short read) ends the chain and is not
// kept. A bad offset right after a record already reported is part of that damage.
// Reads the record at offset into a node: from the bytes of the read-ahead block when there is
// one (no seek and no copy per record), else from the stream itself.
class RecordSource {
public:
    RecordSource(ByteStream& stream, ReadAhead* ahead) : stream_(stream), ahead_(ahead) {}

    // Whether Read(offset) would keep the bytes an earlier Read pointed to.
    bool Keeps(std::int32_t offset) const { return ahead_ && ahead_->Holds(offset, DataRecord::StoredSize); }

    // Read or BadChecksum as DataRecord::ReadChecked tells; or, from the block, Read with the
    // stored bytes in image for the caller to check the checksum on, valid while Keeps holds.
    ReadResult Read(DataRecord& record, std::int32_t offset, const unsigned char*& image) {
        record.Position = offset;
        image = nullptr;
        if (!ahead_) return record.ReadChecked(stream_);
        const unsigned char* bytes = ahead_->Bytes(offset, DataRecord::StoredSize);
        if (!bytes) return ReadResult::NotRead;
        record.Deserialize(*reinterpret_cast<const unsigned char(*)[DataRecord::StoredSize]>(bytes));
        record.Position = offset;
        image = bytes;
        return ReadResult::Read;
    }

    // A run at offset: the stored images of up to most records that lie one after another in
    // the block, each (but the last) with its next offset pointing at the one right behind it.
    // Null when there is no block or it does not hold the record at offset; the block may be
    // read again for it (see Keeps).
    const unsigned char* Run(std::int32_t offset, std::int64_t most, std::size_t& count) {
        count = 0;
        if (!ahead_ || most <= 0) return nullptr;
        const unsigned char* first = ahead_->Bytes(offset, DataRecord::StoredSize);
        if (!first) return nullptr;
        const std::size_t size = DataRecord::StoredSize;
        const std::size_t held =
            std::min<std::size_t>(ahead_->HeldFrom(offset) / size, static_cast<std::size_t>(std::min<std::int64_t>(most, INT32_MAX)));
        std::int64_t next = std::int64_t{offset} + static_cast<std::int64_t>(size);
        while (count < held) {
            const bool on = coding::GetFixedS32(first + count * size + record_at::NextPosition) == next;
            ++count;
            if (!on) break;
            next += static_cast<std::int64_t>(size);
        }
        return first;
    }

private:
    ByteStream& stream_;
    ReadAhead* ahead_;
};

// Checksums checked together: Crc32Each goes faster side by side.
constexpr std::size_t CheckedTogether = 8;

// Whether each of count stored record images (at most CheckedTogether) fails its checksum, into
// failed[0..count).
void FailedChecksums(const unsigned char* const* images, std::size_t count, unsigned char* failed) {
    std::uint32_t crcs[CheckedTogether];
    Crc32Each(images, count, record_at::Crc, crcs);
    for (std::size_t i = 0; i < count; ++i) failed[i] = crcs[i] != coding::GetFixed32(images[i] + record_at::Crc);
}

// The same for count images one after another from first on.
void CheckRecords(const unsigned char* first, std::size_t count, unsigned char* failed) {
    const unsigned char* images[CheckedTogether];
    for (std::size_t done = 0; done < count;) {
        const std::size_t n = std::min(CheckedTogether, count - done);
        for (std::size_t i = 0; i < n; ++i) images[i] = first + (done + i) * DataRecord::StoredSize;
        FailedChecksums(images, n, failed + done);
        done += n;
    }
}

// The checksums of a run, and the taking of its bytes in the map of what was read: for a
// long run of a large file on threads of their own, while the load makes and fills the nodes
// from the same bytes, else where Finish is called. Between Start and Finish the bytes stay
// unchanged (the block is not read again) and the load does not use the map.
class RunChecks {
public:
    // Checking takes longer than making the nodes; two threads, each checking half of a run,
    // keep up with it where the machine has the processors for them beside the load's others.
    static constexpr int MostCheckers = 2;

    explicit RunChecks(bool parallel)
        : parallel_(parallel), checkers_(std::thread::hardware_concurrency() >= 6 ? MostCheckers : 1) {}
    ~RunChecks() { StopWorkers(); }
    RunChecks(const RunChecks&) = delete;
    RunChecks& operator=(const RunChecks&) = delete;

    void Start(const unsigned char* first, std::size_t count, unsigned char* failed, FileOccupancy& used,
               std::int64_t at) {
        first_ = first;
        count_ = count;
        failed_ = failed;
        used_ = &used;
        at_ = at;
        away_ = parallel_ && count >= load_tuning::ParallelRunRecords && Workers();
        if (!away_) return;
        posted_.fetch_add(1, std::memory_order_release);
        posted_.notify_all();
    }

    // After it, failed[0..count) of Start hold the verdicts.
    void Finish() {
        if (!away_) {
            Job(0, 1);
            return;
        }
        const std::uint32_t posted = posted_.load(std::memory_order_relaxed);
        for (int k = 0; k < checkers_; ++k)
            AwaitChange(done_[k], [&] { return done_[k].load(std::memory_order_acquire) == posted; });
    }

private:
    // Spins for a while before sleeping: the other side usually comes within a block's work
    // (tens of microseconds), sooner than a sleeping thread would be woken.
    template <typename Ready>
    static void AwaitChange(std::atomic<std::uint32_t>& word, Ready ready) {
        const auto sleepAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(2);
        for (int spin = 0;; ++spin) {
            if (ready()) return;
            if (spin % 64 == 63) {
                if (std::chrono::steady_clock::now() > sleepAt) break;
                std::this_thread::yield();
            }
        }
        for (std::uint32_t seen = word.load(std::memory_order_acquire); !ready(); seen = word.load(std::memory_order_acquire))
            word.wait(seen, std::memory_order_acquire);
    }

    // Every checker running; when one cannot be started, none (the checks are made in Finish).
    bool Workers() {
        if (workers_[0].joinable()) return true;
        if (failedToStart_) return false;
        try {
            for (int k = 0; k < checkers_; ++k) workers_[k] = std::thread([this, k] { Work(k); });
        } catch (...) {
            failedToStart_ = true;
            StopWorkers();
        }
        return !failedToStart_;
    }

    void StopWorkers() {
        stop_.store(true, std::memory_order_relaxed);
        posted_.fetch_add(1, std::memory_order_release);
        posted_.notify_all();
        for (std::thread& worker : workers_)
            if (worker.joinable()) worker.join();
    }

    void Work(int k) {
        std::uint32_t seen = 0;
        for (;;) {
            AwaitChange(posted_, [&] { return posted_.load(std::memory_order_acquire) != seen; });
            seen = posted_.load(std::memory_order_acquire);
            if (stop_.load(std::memory_order_relaxed)) return;
            Job(k, checkers_);
            done_[k].store(seen, std::memory_order_release);
            done_[k].notify_one();
        }
    }

    // Part k of parts of the checks; the first part takes the run's bytes in the map too.
    void Job(int k, int parts) {
        const std::size_t from = count_ * static_cast<std::size_t>(k) / static_cast<std::size_t>(parts);
        const std::size_t to = count_ * static_cast<std::size_t>(k + 1) / static_cast<std::size_t>(parts);
        CheckRecords(first_ + from * DataRecord::StoredSize, to - from, failed_ + from);
        if (k == 0) used_->Take(at_, static_cast<std::int64_t>(count_ * DataRecord::StoredSize));
    }

    const bool parallel_;
    const int checkers_;
    FileOccupancy* used_ = nullptr;
    std::int64_t at_ = 0;
    const unsigned char* first_ = nullptr;
    std::size_t count_ = 0;
    unsigned char* failed_ = nullptr;
    bool away_ = false;
    bool failedToStart_ = false;
    std::atomic<std::uint32_t> posted_{0};
    std::atomic<std::uint32_t> done_[MostCheckers] = {};
    std::atomic<bool> stop_{false};
    std::thread workers_[MostCheckers];
};

// The checksums of the last few records read, checked together (Crc32Each) and reported in
// the chain's order: each check alone waits on a chain of multiplications.
class PendingChecks {
public:
    static constexpr int Most = static_cast<int>(CheckedTogether);

    // Adds the stored image of the record numbered number; true when the batch is full.
    bool Add(const unsigned char* image, std::int32_t number) {
        images_[count_] = image;
        numbers_[count_] = number;
        return ++count_ == Most;
    }

    // Checks the batch: each record whose checksum fails is reported, and the last one's
    // verdict and the chain's are updated as one by one.
    void Check(const Ports& ports, bool& lastReported, bool& anyReported) {
        if (count_ == 0) return;
        unsigned char failed[Most];
        FailedChecksums(images_, static_cast<std::size_t>(count_), failed);
        for (int i = 0; i < count_; ++i) {
            lastReported = failed[i] != 0;
            anyReported = anyReported || lastReported;
            if (lastReported) Tell(ports, DamagedRecordText(numbers_[i]));
        }
        count_ = 0;
    }

private:
    const unsigned char* images_[Most];
    std::int32_t numbers_[Most];
    int count_ = 0;
};

// Returns true when the chain ended at -1 with nothing reported.
bool LoadChain(RecordSource& source, std::int32_t first, std::int32_t savedCount, std::int64_t fileSize,
               FileOccupancy& used, const Ports& ports, LoadProgress& progress, RecordChain chain) {
    const std::int64_t mostRecords = MostChainRecords(fileSize);
    const auto size = static_cast<std::int64_t>(DataRecord::StoredSize);
    bool lastReported = false, anyReported = false;
    PendingChecks pending;
    // Every verdict so far is in lastReported and anyReported, and reported, after this.
    const auto settle = [&] { pending.Check(ports, lastReported, anyReported); };
    // Shorter runs gain nothing over the checks batched one by one.
    constexpr std::size_t MinRun = PendingChecks::Most;
    RunChecks checks(fileSize >= load_tuning::ParallelFileBytes);
    // The verdicts of a run, one per record of a block at most; without them, no runs.
    constexpr std::size_t MostRun = ReadAhead::BlockSize / DataRecord::StoredSize;
    const std::unique_ptr<unsigned char[]> failed(new (std::nothrow) unsigned char[MostRun]);
    std::int32_t offset = first;
    for (;;) {
        progress.Records(chain.count, savedCount);
        const std::int32_t number = chain.count + 1;
        // A run of records one after another in the block (a chain saved in one go is one
        // long run): taken, filled and checked as a whole. What the run cannot take (bytes read
        // before, the end of the block, a record past the most a chain can hold) is left to
        // the record-by-record steps below, so both give the same lists and messages.
        if (!source.Keeps(offset)) settle();
        std::size_t count = 0;
        const unsigned char* run = failed ? source.Run(offset, mostRecords - chain.count, count) : nullptr;
        if (run && count >= MinRun) {
            count = static_cast<std::size_t>(used.FreeFrom(offset, static_cast<std::int64_t>(count) * size) / size);
            if (count >= MinRun) {
                settle();  // the verdicts before the run are told first
                checks.Start(run, count, failed.get(), used, offset);
                std::size_t made = 0;
                bool outOfMemory = false;
                while (made < count) {
                    std::size_t slots = 0;
                    void* room = RecordPool::TakeRun(count - made, slots);
                    if (!room) {
                        outOfMemory = true;
                        break;
                    }
                    PlayList::AppendImages(room, slots, run + made * size, offset + static_cast<std::int32_t>(made * size),
                                           chain.head, chain.tail);
                    made += slots;
                }
                checks.Finish();
                // One by one, the record whose node could not be made was taken, the rest not.
                if (outOfMemory)
                    used.Release(offset + static_cast<std::int64_t>(made + 1) * size,
                                 static_cast<std::int64_t>(count - made - 1) * size);
                // Most runs have no damaged record: found by a search, not a test per record.
                const unsigned char* const verdicts = failed.get();
                for (const unsigned char* f = verdicts; (f = std::find(f, verdicts + made, 1)) != verdicts + made; ++f) {
                    anyReported = true;
                    Tell(ports, DamagedRecordText(number + static_cast<std::int32_t>(f - verdicts)));
                }
                if (made > 0) lastReported = failed[made - 1] != 0;
                chain.count += static_cast<std::int32_t>(made);
                if (outOfMemory) {
                    Tell(ports, LoadMemoryText);
                    return false;
                }
                if (chain.tail->NextPosition == -1) return !anyReported;
                offset = chain.tail->NextPosition;
                continue;
            }
        }
        // Taken before it is read: a record that cannot be read ends every chain that reaches it.
        if (chain.count >= mostRecords || !used.TakeIfFree(offset, size)) {
            settle();
            if (!lastReported) Tell(ports, DamagedRecordText(number));
            return false;
        }
        PlayList* node = new (std::nothrow) PlayList(chain.tail);
        if (!node) {
            settle();
            Tell(ports, LoadMemoryText);
            return false;
        }
        const unsigned char* image = nullptr;
        const ReadResult result = source.Read(*node, offset, image);
        if (result == ReadResult::NotRead) {
            if (chain.tail) chain.tail->Next = nullptr;
            delete node;
            settle();
            if (!lastReported) Tell(ports, DamagedRecordText(number));
            return false;
        }
        if (!chain.head) chain.head = node;
        chain.tail = node;
        ++chain.count;
        if (image) {
            if (pending.Add(image, number)) settle();
        } else {
            settle();
            lastReported = result == ReadResult::BadChecksum;
            anyReported = anyReported || lastReported;
            if (lastReported) Tell(ports, DamagedRecordText(number));
        }
        if (node->NextPosition == -1) {
            settle();
            return !anyReported;
        }
        offset = node->NextPosition;
    }
}

// A chain that ended well before the count its header stores lost the records after its end
// (a link cut, or a save stopped part way by an earlier version): said once, with the counts.
void CheckChainLength(const Ports& ports, const char* list, bool endedQuietly, std::int32_t found,
                      std::int32_t saved) {
    if (!endedQuietly || found >= saved) return;
    std::string text = ShortChainFormat;
    text.replace(text.find("%s"), 2, list);
    text.replace(text.find("%ld"), 3, std::to_string(found));
    text.replace(text.find("%ld"), 3, std::to_string(saved));
    Tell(ports, text);
}

void PassWaitingMessages(const Ports& ports) {
    if (ports.pump) ports.pump->LetThrough(PumpKind::UiOnly);
}

// A stored selection is restored only when it is a real range of the list and not all of it;
// (0, 0) is no selection.
bool IsRestorableSelection(const RankTable::Range& range, std::int32_t count) {
    return range.first >= 1 && range.first <= range.last && range.last <= count &&
           (range.first > 1 || range.last < count);
}

void SetMenuChecks(const OptionsList& game, const Ports& ports) {
    if (!ports.menu || !game.Ranks) return;
    const int picks = game.Picks;
    const int rows = std::clamp(game.Rows(), 0, Options::Positions);
    for (int p = 0; p < rows; ++p) {
        int item = p < picks ? PickMenuItem + p : BonusMenuItem + (p - picks);
        ports.menu->SetCheck(item, (game.Ranks->ViewMask & (16u << p)) != 0);
    }
}

}  // namespace

std::int64_t MostChainRecords(std::int64_t fileSize) {
    return std::max<std::int64_t>(fileSize, 0) / static_cast<std::int64_t>(DataRecord::StoredSize);
}

void LoadGame(GameState& state, const Ports& ports) {
    LoadGame(state, ports, state.DatabaseFile.IsOpen() ? &state.DatabaseFile : nullptr);
}

void LoadGame(GameState& state, const Ports& ports, ByteStream* database) {
    OptionsList* game = state.CurrentGame;
    if (!game) return;
    RecordListPort* list = state.CurrentView ? &state.CurrentView->RecordList() : nullptr;
    struct PaintingHeld {
        explicit PaintingHeld(GameViewPort* view) : view_(view) { Hold(true); }
        ~PaintingHeld() { Hold(false); }
        void Hold(bool hold) {
            if (view_) view_->HoldPainting(hold);
        }
        GameViewPort* view_;
    } held(state.CurrentView);

    state.ShowingHistory = 1;
    state.AppendOnly = true;
    FreeRecordLists(state);
    if (list) {
        list->DrawRows();
        list->DrawEnabled(false);
    }

    const bool readable = database != nullptr;
    const std::int64_t fileSize = readable ? std::max<std::int64_t>(database->Size(), 0) : 0;
    // Only a real file gains from reading ahead; other streams are read as they are.
    std::optional<ReadAhead> ahead;
    if (readable && dynamic_cast<FileStream*>(database) != nullptr)
        ahead.emplace(*database, fileSize >= load_tuning::ParallelFileBytes);
    ByteStream& stream = ahead ? static_cast<ByteStream&>(*ahead) : readable ? *database : state.DatabaseFile;
    RecordSource source(stream, ahead ? &*ahead : nullptr);
    FileOccupancy used(fileSize);
    for (const OptionsList* g = state.GameList; g; g = g->Next)
        if (g->Position >= 0)
            used.Take(g->Position, static_cast<std::int64_t>(OptionsRecord::StoredSize) +
                                       (g->Ranks ? static_cast<std::int64_t>(g->Ranks->BlockSize()) : 0));

    // The nodes the header says are coming, at most as many as the file could hold.
    struct Reservation {
        explicit Reservation(std::int64_t nodes) { RecordPool::Reserve(static_cast<std::size_t>(nodes)); }
        ~Reservation() { RecordPool::EndReserve(); }
    } reservation(readable ? std::min(std::int64_t{std::max(game->SavedHistoryCount, 0)} +
                                          std::max(game->SavedPlaysCount, 0),
                                      MostChainRecords(fileSize))
                           : 0);

    LoadProgress progress(ports.progress);
    const std::string name = game->Name;

    // The two chains, read into lists of their own and handed to the state as each one ends.
    struct Chain {
        std::int32_t first, saved;
        PlayList* head = nullptr;
        PlayList* tail = nullptr;
        std::int32_t count = 0;
        bool quiet = true;
    } chains[2] = {{game->FirstHistory, game->SavedHistoryCount}, {game->FirstPlay, game->SavedPlaysCount}};
    const auto readChain = [&](Chain& chain, const Ports& with, LoadProgress& gauge) {
        if (readable && chain.first != -1)
            chain.quiet = LoadChain(source, chain.first, chain.saved, fileSize, used, with, gauge,
                                    {chain.head, chain.tail, chain.count});
    };
    // A large load in a program with windows reads beside them: its windows are shown while the
    // records come in. Otherwise each chain is read where the steps below wait for it.
    ReadAside aside;
    const std::int64_t savedRecords =
        std::int64_t{std::max(game->SavedHistoryCount, 0)} + std::max(game->SavedPlaysCount, 0);
    const bool beside = readable && ports.pump && savedRecords >= load_tuning::AsideRecords &&
                        aside.Start([&](ReadAside& reading) {
                            for (int stage = 0; stage < 2; ++stage) {
                                const AsidePorts with(reading, ports.prompter, stage);
                                LoadProgress gauge(with.ports().progress);
                                gauge.Stage({});
                                readChain(chains[stage], with.ports(), gauge);
                                reading.Reached();
                            }
                            // Nothing reads the file any more: the reading's memory (a large
                            // file's map of what was read, the blocks and their reader) goes
                            // here, while the program's thread finishes the windows.
                            used = FileOccupancy(0);
                            ahead.reset();
                        });
    const auto awaitChain = [&](int stage) {
        if (beside)
            aside.Await(stage + 1, stage, [&](int percent) { progress.Show(percent); }, ports.pump);
        else
            readChain(chains[stage], ports, progress);
    };

    // A game never saved has no chains yet, whatever its counts say.
    const bool stored = readable && game->Position >= 0;
    if (readable && game->FirstHistory != -1) {
        progress.Stage("Loading " + name + " Data");
        awaitChain(0);
        state.HistoryHead = chains[0].head;
        state.HistoryTail = chains[0].tail;
        state.HistoryCount = chains[0].count;
        CheckChainLength(ports, "winning numbers", chains[0].quiet, state.HistoryCount, game->SavedHistoryCount);
        PassWaitingMessages(ports);
        if (list) {
            list->SetTopRow(game->HistoryTop);
            list->DrawRows();
            list->SetScrollRow(game->HistoryTop);
            if (game->Ranks && IsRestorableSelection(game->Ranks->HistorySelection, state.HistoryCount))
                list->SetSelection(game->Ranks->HistorySelection.first, game->Ranks->HistorySelection.last);
        }
    } else if (stored) {
        CheckChainLength(ports, "winning numbers", true, 0, game->SavedHistoryCount);
    }

    if (state.CurrentView) state.CurrentView->RefreshGraph();

    if (readable && game->FirstPlay != -1) {
        progress.Stage("Loading " + name + " Plays");
        // While the plays come in beside it, the view is painted, and its list's rows drawn
        // unseen for the end.
        if (beside) {
            held.Hold(false);
            if (list) list->PrepareRows();
        }
        awaitChain(1);
        state.PlaysHead = chains[1].head;
        state.PlaysTail = chains[1].tail;
        state.PlaysCount = chains[1].count;
        CheckChainLength(ports, "plays", chains[1].quiet, state.PlaysCount, game->SavedPlaysCount);
        PassWaitingMessages(ports);
    } else if (stored) {
        CheckChainLength(ports, "plays", true, 0, game->SavedPlaysCount);
    }
    // What the reading threw ends the load here. Its own end (its memory given back, its
    // reader stopped) goes on beside the windows' last steps.
    if (beside) aside.RethrowFailure();

    progress.Close();
    if (list) {
        list->DrawEnabled(true);
        list->DrawRows();
    }
    state.AppendOnly = false;
    SetMenuChecks(*game, ports);
    if (beside) aside.Finish();
}

namespace {

template <typename Field>
void SetHeaderField(OptionsRecord& header, Field& field, Field value) {
    if (field == value) return;
    field = value;
    header.MarkChanged();
}

void SetRecordOffset(DataRecord& record, std::int32_t& field, std::int32_t value) {
    if (field == value) return;
    field = value;
    record.MarkChanged();
}

// Writes runs of records that lie one after another in the file with one seek, one write and
// one flush per run, instead of per record (a million plays would take millions of system
// calls). Each record is written at its own position. The records of a run count as saved only
// when the whole run was written: on failure every record of the run keeps its changed bit.
class RecordRunWriter {
public:
    explicit RecordRunWriter(ByteStream& stream) : stream_(stream) {}
    RecordRunWriter(const RecordRunWriter&) = delete;
    RecordRunWriter& operator=(const RecordRunWriter&) = delete;

    bool Add(PlayList& record) {
        const auto size = static_cast<std::int64_t>(DataRecord::StoredSize);
        if (!members_.empty() && (members_.size() >= MaxRun || record.Position != next_))
            if (!Flush()) return false;
        if (members_.empty()) start_ = next_ = record.Position;
        unsigned char image[DataRecord::StoredSize];
        record.Serialize(image);
        buffer_.insert(buffer_.end(), std::begin(image), std::end(image));
        members_.push_back(&record);
        next_ += size;
        return true;
    }

    bool Flush() {
        if (members_.empty()) return true;
        bool written = stream_.Seek(start_) && stream_.Write(buffer_.data(), buffer_.size()) == buffer_.size() &&
                       stream_.Flush();
        if (written) {
            for (std::size_t i = 0; i < members_.size(); ++i) {
                const unsigned char* crc = buffer_.data() + i * DataRecord::StoredSize + record_at::Crc;
                members_[i]->Crc = coding::GetFixed32(crc);
                members_[i]->Flags &= static_cast<std::uint16_t>(~DataRecord::ChangedBit);
            }
        }
        buffer_.clear();
        members_.clear();
        return written;
    }

private:
    static constexpr std::size_t MaxRun = 32768;  // under a megabyte per write

    ByteStream& stream_;
    std::int64_t start_ = 0, next_ = 0;
    std::vector<unsigned char> buffer_;
    std::vector<PlayList*> members_;
};

// The file links of a record that was in the file before the save, as they were.
struct StoredLinks {
    PlayList* record;
    std::int32_t previous, next;
    std::uint16_t flags;
};

// Makes the file links of one record list follow its order; returns the first offset. The
// links of records that were in the file (below oldEnd) are noted in before as they were
// when they change.
std::int32_t RelinkRecords(PlayList* head, std::int64_t oldEnd, std::vector<StoredLinks>& before) {
    PlayList* previous = nullptr;
    for (PlayList* r = head; r; previous = r, r = r->Next) {
        const std::int32_t prev = previous ? previous->Position : -1;
        const std::int32_t next = r->Next ? r->Next->Position : -1;
        if (prev == r->PrevPosition && next == r->NextPosition) continue;
        if (r->Position < oldEnd) before.push_back({r, r->PrevPosition, r->NextPosition, r->Flags});
        SetRecordOffset(*r, r->PrevPosition, prev);
        SetRecordOffset(*r, r->NextPosition, next);
    }
    return head ? head->Position : -1;
}

// Makes the file links of the game list follow its order in memory.
void RelinkGames(GameState& state) {
    OptionsList* previous = nullptr;
    for (OptionsList* g = state.GameList; g; previous = g, g = g->Next) {
        SetHeaderField(*g, g->PrevPosition, previous ? previous->Position : -1);
        SetHeaderField(*g, g->NextPosition, g->Next ? g->Next->Position : -1);
    }
}

bool AnyRecordChanged(const PlayList* head) {
    for (const PlayList* r = head; r; r = r->Next)
        if (r->IsChanged()) return true;
    return false;
}

// Rewrites the saved records that changed, the new records being on the disk already, in two
// steps that each keep every unedited saved record in its chain at every moment:
//  1. the records that move (their date or numbers were edited and their links change) and the
//     deleted ones are taken out of the chains on the disk: each record that stays, and the
//     header, is pointed at the next record that stays, skipping them (a link that is not yet
//     the final one is written for a moment where a new record goes between);
//  2. the moving records are written whole in their new places, where nothing points yet, and
//     then every other changed record with its final links, each now pointing at records that
//     are final on the disk and lead to the next record that stays.
// A record that moves is the only one a stop can leave out, until step 2 writes it. Records
// whose order cannot change (the unedited ones) keep it through both steps.
class ChainRewrite {
public:
    ChainRewrite(GameState& state, ByteStream& stream, std::int64_t oldEnd)
        : state_(state), stream_(stream), oldEnd_(oldEnd), inPlace_(stream) {}

    bool Run() {
        ReadStored();
        return TakeOutMoving() && PutInPlace();
    }

private:
    struct Stored {
        std::int32_t previous, next;
        bool edited, moving;
    };

    bool IsNew(const PlayList* r) const { return r->Position >= oldEnd_; }
    bool IsMoving(const PlayList* r) const {
        if (moving_.empty()) return false;
        auto found = stored_.find(r);
        return found != stored_.end() && found->second.moving;
    }
    bool Stays(const PlayList* r) const { return !IsNew(r) && !IsMoving(r); }
    // Where a saved record points on the disk now.
    std::int32_t NextOnDisk(const PlayList* r) const {
        auto found = stored_.find(r);
        return found != stored_.end() ? found->second.next : r->NextPosition;
    }
    // The next record after r (or the first of a list from head, r null) that stays.
    const PlayList* NextStaying(const PlayList* from) const {
        const PlayList* r = from;
        while (r && !Stays(r)) r = r->Next;
        return r;
    }

    // The links of the saved records that changed as the disk has them (memory does not say:
    // taking a record out of a list clears its neighbours' links there), read in file order,
    // and the game's header as stored.
    void ReadStored() {
        for (PlayList* head : {state_.HistoryHead, state_.PlaysHead})
            for (PlayList* r = head; r; r = r->Next)
                if (r->IsChanged() && !IsNew(r)) saved_.push_back(r);
        if (saved_.empty()) return;
        std::vector<PlayList*> byPlace = saved_;
        std::sort(byPlace.begin(), byPlace.end(),
                  [](const PlayList* a, const PlayList* b) { return a->Position < b->Position; });
        ReadAhead disk(stream_, false);
        for (PlayList* r : byPlace) {
            const unsigned char* bytes = disk.Bytes(r->Position, DataRecord::StoredSize);
            Stored stored{-1, -1, true, true};
            if (bytes) {
                unsigned char image[DataRecord::StoredSize];
                r->Serialize(image);
                stored.previous = coding::GetFixedS32(bytes + record_at::PrevPosition);
                stored.next = coding::GetFixedS32(bytes + record_at::NextPosition);
                // Date, picks and bonus numbers: the fields before the links.
                stored.edited = !std::equal(image, image + record_at::Position, bytes);
                stored.moving = stored.edited && (stored.previous != r->PrevPosition || stored.next != r->NextPosition);
            }
            stored_.emplace(r, stored);
            if (stored.moving) moving_.push_back(r);
        }
        // Edited records next to a moving one moved with it, even when their own neighbours
        // stayed the same.
        for (std::size_t i = 0; i < moving_.size(); ++i)
            for (PlayList* neighbour : {moving_[i]->Prev, moving_[i]->Next}) {
                auto found = neighbour ? stored_.find(neighbour) : stored_.end();
                if (found == stored_.end() || !found->second.edited || found->second.moving) continue;
                found->second.moving = true;
                moving_.push_back(neighbour);
            }
        const OptionsList* game = state_.CurrentGame;
        if (game && game->Position >= 0 && game->Position < oldEnd_)
            if (const unsigned char* bytes = disk.Bytes(game->Position, OptionsRecord::StoredSize)) {
                std::copy_n(bytes, OptionsRecord::StoredSize, header_);
                haveHeader_ = true;
            }
    }

    // Step 1, needed only when records move: inserts and deletions go straight to step 2.
    bool TakeOutMoving() {
        if (moving_.empty()) return true;
        // The records that may point at a moving or deleted one on the disk: the saved records
        // that changed, and a record that stays right before a moving one (it may point there
        // on the disk already, and so have nothing new in memory).
        std::vector<PlayList*> pointing;
        std::unordered_set<const PlayList*> seen;
        for (PlayList* r : saved_)
            if (Stays(r) && seen.insert(r).second) pointing.push_back(r);
        for (PlayList* r : moving_)
            if (r->Prev && Stays(r->Prev) && seen.insert(r->Prev).second) pointing.push_back(r->Prev);
        for (PlayList* r : pointing) {
            const PlayList* next = NextStaying(r->Next);
            if (!PointAt(*r, next ? next->Position : -1)) return false;
        }
        if (!inPlace_.Flush()) return false;
        if (!haveHeader_) return true;
        std::int32_t first[2];
        PlayList* heads[2] = {state_.HistoryHead, state_.PlaysHead};
        for (int k = 0; k < 2; ++k) {
            const PlayList* staying = NextStaying(heads[k]);
            first[k] = staying ? staying->Position : -1;
        }
        const std::int32_t stored[2] = {coding::GetFixedS32(header_ + header_at::FirstHistory),
                                        coding::GetFixedS32(header_ + header_at::FirstPlay)};
        if (stored[0] == first[0] && stored[1] == first[1]) return true;
        // The header as stored, only leading to the first records that stay: the new name,
        // counts and first records go in last.
        coding::PutFixedS32(header_ + header_at::FirstHistory, first[0]);
        coding::PutFixedS32(header_ + header_at::FirstPlay, first[1]);
        coding::PutFixed32(header_ + header_at::Crc, Crc32(header_, header_at::Crc));
        state_.CurrentGame->MarkChanged();  // its final image goes in last, whatever else changed
        return stream_.Seek(state_.CurrentGame->Position) &&
               stream_.Write(header_, sizeof header_) == sizeof header_ && stream_.Flush();
    }

    // Points a record that stays at the next one that stays (-1: none) on the disk: with its
    // final image when that is where it ends up, else with that link for the moment.
    bool PointAt(PlayList& r, std::int32_t next) {
        if (NextOnDisk(&r) == next) return true;
        auto found = stored_.find(&r);
        if (found != stored_.end()) {
            found->second.next = next;
        } else {
            stored_.emplace(&r, Stored{r.PrevPosition, next, false, false});
            saved_.push_back(&r);  // step 2 writes its final image, though memory had nothing new
        }
        r.MarkChanged();
        if (r.NextPosition == next) return inPlace_.Add(r);
        if (!inPlace_.Flush()) return false;
        DataRecord passing = r;
        passing.NextPosition = next;
        unsigned char image[DataRecord::StoredSize];
        passing.Serialize(image);
        return stream_.Seek(r.Position) && stream_.Write(image, sizeof image) == sizeof image && stream_.Flush();
    }

    // Step 2.
    bool PutInPlace() {
        for (bool moving : {true, false})
            for (PlayList* r : saved_)
                if (r->IsChanged() && IsMoving(r) == moving && !inPlace_.Add(*r)) return false;
        return inPlace_.Flush();
    }

    GameState& state_;
    ByteStream& stream_;
    const std::int64_t oldEnd_;
    RecordRunWriter inPlace_;
    std::vector<PlayList*> saved_;   // saved records that changed, in list order
    std::vector<PlayList*> moving_;  // of those, the ones that move
    std::unordered_map<const PlayList*, Stored> stored_;
    unsigned char header_[OptionsRecord::StoredSize] = {};
    bool haveHeader_ = false;
};

// The database as the writes in place see it: tells whether any byte of the file was written.
class TouchWatch final : public ByteStream {
public:
    explicit TouchWatch(ByteStream& file) : file_(file) {}
    bool Touched() const { return touched_; }

    bool Seek(std::int64_t offset) override { return file_.Seek(offset); }
    bool SeekEnd() override { return file_.SeekEnd(); }
    std::int64_t Tell() override { return file_.Tell(); }
    std::size_t Read(void* buffer, std::size_t size) override { return file_.Read(buffer, size); }
    std::size_t Write(const void* buffer, std::size_t size) override {
        const std::size_t n = file_.Write(buffer, size);
        touched_ = touched_ || n > 0;
        return n;
    }
    bool Flush() override { return file_.Flush(); }
    bool Sync() override { return file_.Sync(); }
    std::int64_t Size() override { return file_.Size(); }
    bool Truncate(std::int64_t size) override { return file_.Truncate(size); }

private:
    ByteStream& file_;
    bool touched_ = false;
};

enum class SaveOutcome { Saved, FileUnchanged, FileIncomplete };

// Steps 3 and 4 of WriteInOrder.
bool RewriteInPlace(GameState& state, ByteStream& stream, std::int64_t oldEnd,
                    const std::vector<OptionsList*>& newGames) {
    if (!ChainRewrite(state, stream, oldEnd).Run()) return false;
    for (OptionsList* g : newGames) {
        g->Ranks->Changed = 1;  // its block fills the place left for it
        if (!g->Write(stream)) return false;
    }
    for (OptionsList* g = state.GameList; g; g = g->Next)
        if (g != state.CurrentGame && g->IsChanged() && !g->Write(stream)) return false;
    if (OptionsList* game = state.CurrentGame)
        if (game->IsChanged() && !game->Write(stream)) return false;
    return true;
}

// The save in the order that keeps the file whole at every moment, so that a save stopped
// anywhere (killed, a power cut, a write error) leaves every record saved before reachable:
//  1. everything never written gets its place at the end of the file (new headers with their
//     blocks, then the winning numbers, then the plays, each in list order) and the links of
//     both lists and of the games are made in memory;
//  2. the new records are written whole, with their final links, where nothing points yet;
//  3. the saved records whose links or contents changed are rewritten in place (ChainRewrite:
//     each one only once the records it is to point at are final on the disk);
//  4. the headers last, new ones first and the shown game's at the very end, since the
//     chains hang from them; then the file is flushed to the disk.
// The bytes of a completed save do not depend on the order. A failure before any byte of the
// file was written in place cuts the new records off again and restores memory, so nothing is
// taken as stored that is not; after that, whatever was not written keeps its changed flag and
// the next save writes it.
SaveOutcome WriteInOrder(GameState& state, ByteStream& stream) {
    const auto headerSize = static_cast<std::int64_t>(OptionsRecord::StoredSize);
    const auto recordSize = static_cast<std::int64_t>(DataRecord::StoredSize);
    if (!stream.SeekEnd()) return SaveOutcome::FileUnchanged;
    const std::int64_t oldEnd = stream.Tell();
    if (oldEnd < 0) return SaveOutcome::FileUnchanged;

    struct StoredGame {
        OptionsList* game;
        OptionsRecord header;
        std::uint16_t tableChanged;
    };
    std::vector<StoredGame> games;
    for (OptionsList* g = state.GameList; g; g = g->Next)
        games.push_back({g, *g, g->Ranks ? g->Ranks->Changed : std::uint16_t{0}});
    std::vector<StoredLinks> relinked;
    // Memory as it was, for a save that wrote nothing in place.
    auto forget = [&] {
        for (PlayList* head : {state.HistoryHead, state.PlaysHead})
            for (PlayList* r = head; r; r = r->Next)
                if (r->Position >= oldEnd) {
                    r->Position = -1;
                    r->MarkChanged();
                }
        for (auto it = relinked.rbegin(); it != relinked.rend(); ++it) {
            it->record->PrevPosition = it->previous;
            it->record->NextPosition = it->next;
            it->record->Flags = it->flags;
        }
        for (const StoredGame& g : games) {
            static_cast<OptionsRecord&>(*g.game) = g.header;
            if (g.game->Ranks) g.game->Ranks->Changed = g.tableChanged;
        }
    };

    // 1. Places and links.
    std::int64_t end = oldEnd;
    std::int64_t placed = 0;
    std::vector<OptionsList*> newGames;
    for (OptionsList* g = state.GameList; g; g = g->Next) {
        if (g->Position != -1) continue;
        // A header goes in only with its block right behind it.
        if (!g->Ranks || end > INT32_MAX) {
            forget();
            return SaveOutcome::FileUnchanged;
        }
        g->Position = static_cast<std::int32_t>(end);
        newGames.push_back(g);
        end += headerSize + static_cast<std::int64_t>(g->Ranks->BlockSize());
    }
    for (PlayList* head : {state.HistoryHead, state.PlaysHead})
        for (PlayList* r = head; r; r = r->Next) {
            if (r->Position != -1) continue;
            if (end + recordSize > INT32_MAX) {
                forget();
                return SaveOutcome::FileUnchanged;
            }
            r->Position = static_cast<std::int32_t>(end);
            end += recordSize;
            ++placed;
        }
    RelinkGames(state);
    if (OptionsList* game = state.CurrentGame) {
        SetHeaderField(*game, game->FirstHistory, RelinkRecords(state.HistoryHead, oldEnd, relinked));
        SetHeaderField(*game, game->FirstPlay, RelinkRecords(state.PlaysHead, oldEnd, relinked));
    }

    // 2. The new records.
    if (placed > 0) {
        RecordRunWriter appended(stream);
        bool written = true;
        for (PlayList* head : {state.HistoryHead, state.PlaysHead})
            for (PlayList* r = head; r && written; r = r->Next)
                if (r->Position >= oldEnd) written = appended.Add(*r);
        if (!written || !appended.Flush()) {
            (void)stream.Truncate(oldEnd);  // a failure here leaves only unreachable bytes
            forget();
            return SaveOutcome::FileUnchanged;
        }
    }

    // 3. The saved records that changed, and 4. the headers, the shown game's last. A failure
    // before any byte of the file was written leaves it as it was, the new records cut off.
    TouchWatch file(stream);
    if (!RewriteInPlace(state, file, oldEnd, newGames)) {
        if (file.Touched()) return SaveOutcome::FileIncomplete;
        (void)stream.Truncate(oldEnd);
        forget();
        return SaveOutcome::FileUnchanged;
    }
    if (!stream.Sync()) {
        // What was written may not be on the disk: the next save writes the header again.
        if (state.CurrentGame) state.CurrentGame->MarkChanged();
        return SaveOutcome::FileIncomplete;
    }
    return SaveOutcome::Saved;
}

}  // namespace

bool WriteGameChanges(GameState& state, const Ports& ports, ByteStream& stream) {
    if (OptionsList* game = state.CurrentGame) {
        SetHeaderField(*game, game->SavedHistoryCount, state.HistoryCount);
        SetHeaderField(*game, game->SavedPlaysCount, state.PlaysCount);
        if (state.ShowingHistory && state.CurrentView)
            SetHeaderField<std::int32_t>(*game, game->HistoryTop, state.CurrentView->RecordList().TopRow());
    }

    // Every write is checked: a save that stops leaves what it did not write marked changed,
    // so nothing is lost from memory and the next save retries.
    const SaveOutcome outcome = WriteInOrder(state, stream);
    if (outcome == SaveOutcome::FileUnchanged) Tell(ports, SaveFailedText);
    if (outcome == SaveOutcome::FileIncomplete) Tell(ports, std::string(SaveFailedText) + " " + SaveIncompleteText);
    return outcome == SaveOutcome::Saved;
}

namespace {

FileRequest DatabaseRequest(const std::string& title) {
    FileRequest request;
    request.title = title;
    request.filter = DatabaseFilter;
    request.defaultExtension = "kvd";
    return request;
}

}  // namespace

FileRequest DatabaseSaveRequest(const std::string& title) {
    FileRequest request = DatabaseRequest(title);
    request.confirmOverwrite = true;
    return request;
}

FileRequest DatabaseOpenRequest(const std::string& title) {
    FileRequest request = DatabaseRequest(title);
    request.mustExist = true;
    return request;
}

int SaveGame(GameState& state, const Ports& ports, const std::string& reason) {
    OptionsList* game = state.CurrentGame;
    if (!game) return 1;
    if (state.CurrentView) state.CurrentView->CommitPendingEdits();
    if (!reason.empty() && ports.prompter) {
        int answer = ports.prompter->Question(game->Name, SaveQuestionText(reason));
        if (answer == AnswerNo) return 1;
        if (answer != AnswerYes) return 0;
    }
    if (!state.DatabaseFile.IsOpen()) {
        if (!ports.files) return 0;
        std::optional<std::string> chosen = ports.files->Save(DatabaseSaveRequest(SaveAsTitle));
        if (!chosen) return 0;
        std::string path = WithDatabaseExtension(*chosen);
        if (!state.DatabaseFile.Open(path, "wb+")) {
            Tell(ports, FileCreateFailedText);
            return 0;
        }
        state.DatabasePath = path;
        state.DatabaseIsNew = true;
    }
    if (!WriteGameChanges(state, ports, state.DatabaseFile)) return 0;
    state.DatabaseIsNew = false;
    return 1;
}

bool CanClose(GameState& state, const Ports& ports) {
    const OptionsList* game = state.CurrentGame;
    if (!game) return true;
    if (state.CurrentView) state.CurrentView->CommitPendingEdits();
    if (!state.DatabaseFile.IsOpen()) return SaveGame(state, ports, NewGameReason) == 1;
    // The plays count too: plays made by the wheel, an import or removed by the filter must not
    // vanish without the question.
    bool changed = game->IsChanged() || state.HistoryCount != game->SavedHistoryCount ||
                   state.PlaysCount != game->SavedPlaysCount || AnyRecordChanged(state.HistoryHead) ||
                   AnyRecordChanged(state.PlaysHead);
    if (!changed) return true;
    return SaveGame(state, ports, ChangedGameReason) == 1;
}

}  // namespace karvelon
