#include "core/exchange/import_export.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "core/entry/calendar.h"
#include "core/storage/database_file.h"
#include "core/codec/coding.h"
#include "core/text/format_text.h"
#include "core/text/messages.h"
#include "core/entry/record_entry.h"
#include "core/entry/record_insertion.h"
#include "core/storage/records.h"

namespace karvelon {

namespace {

// EditRecordBuffer::numbers holds bonus 1, bonus 2, then picks 1 to 6.
constexpr int FirstPickText = Data::MaxBonus;

int PicksOf(const Options& game) { return std::clamp<int>(game.Picks, 0, Data::MaxPicks); }
int BonusOf(const Options& game) { return std::clamp<int>(game.BonusPicks, 0, Data::MaxBonus); }

std::string WithNumber(const char* format, std::int64_t number) {
    std::string text = format;
    text.replace(text.find("%d"), 2, std::to_string(number));
    return text;
}

void Tell(const Ports& ports, const std::string& text) {
    if (ports.prompter != nullptr) ports.prompter->Message(MessageCaption, text);
}

// The progress window of one import or export, when there is one; the gauge is set only when
// its value changes.
class Gauge {
public:
    Gauge(Progress* progress, const char* caption) : progress_(progress) {
        if (progress_ != nullptr) progress_->Open(caption);
    }
    ~Gauge() {
        if (progress_ != nullptr) progress_->Close();
    }
    Gauge(const Gauge&) = delete;
    Gauge& operator=(const Gauge&) = delete;

    // done x 100 / total, truncated; a total of 0 counts as 1.
    void Set(std::int64_t done, std::int64_t total) {
        if (progress_ == nullptr) return;
        const int percent = static_cast<int>(std::clamp<std::int64_t>(done * 100 / std::max<std::int64_t>(total, 1), 0, 100));
        if (percent == shown_) return;
        shown_ = percent;
        progress_->SetPercent(percent);
    }

private:
    Progress* progress_;
    int shown_ = -1;
};

// One record as a file holds it, before it is checked against the game.
struct Item {
    std::int64_t month = 0, day = 0, year = 0;
    std::array<std::int64_t, Options::Positions> numbers{};  // picks, then bonus numbers
    bool complete = true;                                     // every field of the game was there
};

// True for a real calendar day of a year a packed date can hold.
bool IsStorableDate(std::int64_t month, std::int64_t day, std::int64_t year) {
    if (year < FirstStorableYear || year > LastStorableYear || month < 1 || month > 12 || day < 1 || day > 31)
        return false;
    // Days past a month's end count on into the next month; a real day comes back unchanged.
    const std::int32_t n = DayNumber(static_cast<std::int16_t>(month), static_cast<std::int16_t>(day),
                                     static_cast<std::int16_t>(year));
    return DayNumberToMonth(n) == month && DayNumberToDay(n) == day;
}

std::string DateTextOf(std::int64_t month, std::int64_t day, std::int64_t year) {
    char text[80];
    std::snprintf(text, sizeof text, "%02lld/%02lld/%04lld", static_cast<long long>(month),
                  static_cast<long long>(day), static_cast<long long>(year));
    return text;
}

// The record of an item, and whether it must be shown to the user before it is kept. The
// editor's texts are those of the file, so a 300 reads 300 there and not the byte it makes.
struct Checked {
    bool suspicious = false;
    EditRecordBuffer texts;
};

Checked Check(const Item& item, const Options& game, Data& record) {
    Checked checked;
    checked.suspicious = !item.complete;
    if (IsStorableDate(item.month, item.day, item.year)) {
        record.Date = PackDayNumber(DayNumber(static_cast<std::int16_t>(item.month), static_cast<std::int16_t>(item.day),
                                              static_cast<std::int16_t>(item.year)));
    } else {
        checked.suspicious = true;
    }
    checked.texts.date = DateTextOf(item.month, item.day, item.year);
    const int picks = PicksOf(game);
    const int bonus = BonusOf(game);
    for (int p = 0; p < picks + bonus; ++p) {
        const std::int64_t value = item.numbers[static_cast<std::size_t>(p)];
        if (value < game.FirstNumber || value > game.LastNumber) checked.suspicious = true;
        const auto stored = static_cast<std::int8_t>(std::clamp<std::int64_t>(value, -128, 127));
        const std::size_t text = p < picks ? static_cast<std::size_t>(FirstPickText + p) : static_cast<std::size_t>(p - picks);
        checked.texts.numbers[text] = std::to_string(value);
        if (p < picks) record.Pick[p] = stored;
        else record.Bonus[p - picks] = stored;
    }
    return checked;
}

// What one step of a format's item source found.
enum class Step { Item, Skip, Short, End };

// The course every reader shares: each item is made a record, checked, offered in the editor
// when it is suspicious, counted and inserted. Source has Step Next(Item&) and
// std::int64_t Done() for the gauge against total.
template <typename Source>
void ImportItems(GameState& state, const Ports& ports, RecordListPort* list, const char* caption, Source& source,
                 std::int64_t total) {
    const Options& game = *state.CurrentGame;
    std::int32_t& count = state.ShowingHistory ? state.HistoryCount : state.PlaysCount;
    DrawingRunIndex plays(state);
    RunPlaces places(state, false);
    // One report for the whole file, once its progress window is gone.
    MatchReports matches;
    bool inserted = false;
    bool outOfMemory = false;
    {
        Gauge gauge(ports.progress, caption);
        for (std::int64_t number = 1;; ++number) {
            gauge.Set(source.Done(), total);
            Item item;
            const Step step = source.Next(item);
            if (step == Step::End) break;
            if (step == Step::Skip) continue;
            if (step == Step::Short) {
                Tell(ports, WithNumber(InvalidSizeFormat, number));
                continue;
            }
            PlayList* node = new (std::nothrow) PlayList();
            if (node == nullptr) {
                Tell(ports, WithNumber(OutOfMemoryFormat, number));
                outOfMemory = true;
                break;  // the records so far stay; the list is not scrolled
            }
            const Checked checked = Check(item, game, *node);
            if (checked.suspicious) {
                Tell(ports, SuspiciousRecordText);
                const bool kept = EditDataRecordTexts(state, ports, *node, checked.texts);
                if (ports.pump != nullptr) ports.pump->LetThrough(PumpKind::UiOnly);
                if (!kept) {
                    delete node;
                    // A file of another format makes every record suspicious: one answer ends it.
                    if (ports.prompter != nullptr && ports.prompter->Question("", SkipOrStopQuestion) != AnswerYes)
                        break;
                    continue;
                }
            }
            ++count;
            const std::optional<KnownPlace> place = places.PlaceOf(*node);
            InsertRecord(state, ports, list, node, false, plays.ForNext(), place ? &*place : nullptr, &matches);
            places.Placed(node);
            inserted = true;
        }
        if (inserted && state.ShowingHistory) state.CurrentGame->Ranks->NeedsRecalc = 1;
        if (list != nullptr && count > 0 && !outOfMemory) {
            const std::int32_t top = std::max<std::int32_t>(count - ImportTailRows, 0);
            list->SetTopRow(top);
            list->DrawRows();
            list->SetScrollRow(top);
        }
    }
    matches.Give(ports);
}

// The stream's size, and the stream put back to its start; -1 when it cannot be learned.
std::int64_t SizeOf(ByteStream& stream) {
    if (!stream.SeekEnd()) return -1;
    const std::int64_t size = stream.Tell();
    return size >= 0 && stream.Seek(0) ? size : -1;
}

// ---- ASCII delimited ----

constexpr std::size_t LinePiece = 255;
constexpr char CtrlZ = '\x1A';

// Lines of a text stream read through a buffer: LF or CRLF ends a line, and a line longer than
// a piece comes in pieces.
class LineSource {
public:
    LineSource(ByteStream& stream, const Options& game) : stream_(stream), game_(game) {}

    std::int64_t Done() const { return consumed_; }

    Step Next(Item& item) {
        std::string line;
        if (!ReadLine(line)) return Step::End;
        while (!line.empty() && line.back() == CtrlZ) line.pop_back();
        if (line.find_first_not_of(" \t\v\f\r") == std::string::npos) return Step::Skip;
        Parse(line, item);
        return Step::Item;
    }

private:
    int Peek() {
        if (at_ == buffer_.size()) {
            buffer_.resize(1 << 16);
            const std::size_t n = stream_.Read(buffer_.data(), buffer_.size());
            buffer_.resize(n);
            at_ = 0;
            if (n == 0) return -1;
        }
        return static_cast<unsigned char>(buffer_[at_]);
    }
    void Take() {
        ++at_;
        ++consumed_;
    }

    // One line without its line end, or a piece of a longer one; false at the end.
    bool ReadLine(std::string& line) {
        bool any = false;
        while (line.size() < LinePiece) {
            const int c = Peek();
            if (c == -1) return any;
            any = true;
            Take();
            if (c == '\n') return true;
            if (c == '\r' && Peek() == '\n') {
                Take();
                return true;
            }
            line.push_back(static_cast<char>(c));
        }
        // A line end right after a whole piece ends that line, rather than making a blank one.
        if (Peek() == '\r') Take();
        if (Peek() == '\n') Take();
        return true;
    }

    // Decimal integers separated by "/" and ",", blanks before each skipped; an empty field
    // reads 0 and keeps the places of those after it. The value saturates rather than
    // overflows.
    void Parse(const std::string& line, Item& item) const {
        const int wanted = 3 + PicksOf(game_) + BonusOf(game_);
        std::array<std::int64_t, 3 + Options::Positions> fields{};
        const char* p = line.c_str();
        int got = 0;
        for (; got < wanted; ++got) {
            if (got > 0) {
                if (*p != (got < 3 ? '/' : ',')) break;
                ++p;
            }
            while (*p == ' ' || *p == '\t' || *p == '\v' || *p == '\f' || *p == '\r') ++p;
            if (got > 0 && (*p == '/' || *p == ',' || *p == '\0')) continue;  // empty: 0
            bool negative = false;
            if (*p == '-' || *p == '+') negative = *p++ == '-';
            if (*p < '0' || *p > '9') break;
            std::int64_t value = 0;
            constexpr std::int64_t Most = std::numeric_limits<std::int32_t>::max();
            for (; *p >= '0' && *p <= '9'; ++p) value = std::min(value * 10 + (*p - '0'), Most);
            fields[static_cast<std::size_t>(got)] = negative ? -value : value;
        }
        item.month = fields[0];
        item.day = fields[1];
        item.year = fields[2];
        for (int k = 0; k + 3 < wanted; ++k) item.numbers[static_cast<std::size_t>(k)] = fields[static_cast<std::size_t>(k + 3)];
        item.complete = got == wanted;
    }

    ByteStream& stream_;
    const Options& game_;
    std::vector<char> buffer_;
    std::size_t at_ = 0;
    std::int64_t consumed_ = 0;
};

// ---- Fixed-size records ----

// Reads whole records of a fixed size; a record cut short by the end of the stream is Short.
class RecordSource {
public:
    RecordSource(ByteStream& stream, std::size_t size) : bytes_(size), stream_(stream) {}
    std::int64_t Done() const { return number_; }

protected:
    Step ReadRecord() {
        ++number_;
        const std::size_t n = stream_.Read(bytes_.data(), bytes_.size());
        if (n == 0) return Step::End;
        return n < bytes_.size() ? Step::Short : Step::Item;
    }
    std::vector<unsigned char> bytes_;

private:
    ByteStream& stream_;
    std::int64_t number_ = 0;
};

class VarnholdSource : public RecordSource {
public:
    VarnholdSource(ByteStream& stream, const Options& game)
        : RecordSource(stream, RecordSize(game)), picks_(PicksOf(game)), bonus_(BonusOf(game)) {}

    static std::size_t RecordSize(const Options& game) {
        return static_cast<std::size_t>(3 + PicksOf(game) + BonusOf(game));
    }

    Step Next(Item& item) {
        const Step step = ReadRecord();
        if (step != Step::Item) return step;
        item.month = bytes_[0];
        item.day = bytes_[1];
        item.year = 1900 + bytes_[2];
        for (int p = 0; p < picks_ + bonus_; ++p)
            item.numbers[static_cast<std::size_t>(p)] = bytes_[static_cast<std::size_t>(3 + p)];
        return Step::Item;
    }

private:
    int picks_, bonus_;
};

constexpr std::size_t QuellstoneRecordSize = 26;

class QuellstoneSource : public RecordSource {
public:
    QuellstoneSource(ByteStream& stream, const Options& game)
        : RecordSource(stream, QuellstoneRecordSize), numbers_(PicksOf(game) + BonusOf(game)) {}

    Step Next(Item& item) {
        const Step step = ReadRecord();
        if (step != Step::Item) return step;
        const auto days = static_cast<std::int16_t>(coding::GetFixed16(bytes_.data()));
        const std::int32_t n = DayNumber(12, 31, 1979) + days;
        item.month = DayNumberToMonth(n);
        item.day = DayNumberToDay(n);
        item.year = DayNumberToYear(n);
        // Only the low byte of a number word counts.
        for (int p = 0; p < numbers_; ++p)
            item.numbers[static_cast<std::size_t>(p)] = coding::GetFixed16(&bytes_[2 + 2 * static_cast<std::size_t>(p)]) & 0xFF;
        return Step::Item;
    }

private:
    int numbers_;
};

// ---- Writing ----

void AppendNumber(std::string& out, int value, int width) {
    char digits[16];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    (void)error;
    const auto length = static_cast<int>(end - digits);
    if (value >= 0 && length < width) out.append(static_cast<std::size_t>(width - length), '0');
    out.append(digits, end);
}

bool WriteAll(ByteStream& stream, const std::string& text) {
    return text.empty() || stream.Write(text.data(), text.size()) == text.size();
}

const FileFormatEntry Formats[] = {
    {"ASCII Files (*.asc)|*.asc;*.ASC|Text Files (*.txt)|*.txt;*.TXT|All Files (*.*)|*", "asc",
     "Import ASCII Delimited Data", "Export ASCII Delimited Data", &ImportAscii, &ExportAscii},
    {"Varnhold Data (*.res)|*.res;*.RES", "res", "Import Varnhold Data", nullptr, &ImportVarnhold, nullptr},
    {"Quellstone Data (*.qxw)|*.qxw;*.QXW", "qxw", "Import Quellstone Data", nullptr, &ImportQuellstone, nullptr},
};

std::int32_t& ShownCount(GameState& state) { return state.ShowingHistory ? state.HistoryCount : state.PlaysCount; }
PlayList* ShownHead(GameState& state) { return state.ShowingHistory ? state.HistoryHead : state.PlaysHead; }

}  // namespace

const FileFormatEntry& FileFormatTable(FileFormat format) {
    switch (format) {
    case FileFormat::Varnhold: return Formats[1];
    case FileFormat::Quellstone: return Formats[2];
    case FileFormat::Ascii: break;
    }
    return Formats[0];
}

void ImportAscii(GameState& state, const Ports& ports, ByteStream& stream, RecordListPort* list) {
    const std::int64_t size = SizeOf(stream);
    if (size < 0) {
        Tell(ports, CouldNotReadSizeText);
        return;
    }
    if (size == 0) return;
    LineSource source(stream, *state.CurrentGame);
    ImportItems(state, ports, list, FileFormatTable(FileFormat::Ascii).importCaption, source, size);
}

void ImportVarnhold(GameState& state, const Ports& ports, ByteStream& stream, RecordListPort* list) {
    const std::int64_t size = SizeOf(stream);
    if (size < 0) {
        Tell(ports, CouldNotReadSizeText);
        return;
    }
    if (size <= 2 || !stream.Seek(2)) {
        Tell(ports, InputFileEmptyText);
        return;
    }
    VarnholdSource source(stream, *state.CurrentGame);
    const auto total = size / static_cast<std::int64_t>(VarnholdSource::RecordSize(*state.CurrentGame));
    ImportItems(state, ports, list, FileFormatTable(FileFormat::Varnhold).importCaption, source, total);
}

void ImportQuellstone(GameState& state, const Ports& ports, ByteStream& stream, RecordListPort* list) {
    const std::int64_t size = SizeOf(stream);
    if (size < 0) {
        Tell(ports, CouldNotReadSizeText);
        return;
    }
    QuellstoneSource source(stream, *state.CurrentGame);
    const auto total = size / static_cast<std::int64_t>(QuellstoneRecordSize);
    ImportItems(state, ports, list, FileFormatTable(FileFormat::Quellstone).importCaption, source, total);
}

bool ExportAscii(ByteStream& stream, const PlayList* first, std::int32_t count, const Options& game,
                 Progress* progress) {
    Gauge gauge(progress, FileFormatTable(FileFormat::Ascii).exportCaption);
    const int picks = PicksOf(game);
    const int bonus = BonusOf(game);
    std::string out;
    constexpr std::size_t Block = 1 << 16;
    out.reserve(Block + 64);
    std::int32_t i = 0;
    for (const PlayList* r = first; r != nullptr && i < count; r = r->Next, ++i) {
        gauge.Set(i, count);
        AppendNumber(out, PackedMonth(r->Date), 2);
        out.push_back('/');
        AppendNumber(out, PackedDay(r->Date), 2);
        out.push_back('/');
        AppendNumber(out, PackedYear(r->Date), 4);
        for (int p = 0; p < picks; ++p) {
            out.push_back(',');
            AppendNumber(out, r->Pick[p], 2);
        }
        for (int b = 0; b < bonus; ++b) {
            out.push_back(',');
            AppendNumber(out, r->Bonus[b], 2);
        }
        out.append("\r\n");
        if (out.size() >= Block) {
            if (!WriteAll(stream, out)) return false;
            out.clear();
        }
    }
    return WriteAll(stream, out) && stream.Flush();
}

void ImportData(GameState& state, const Ports& ports, FileFormat format) {
    if (state.CurrentGame == nullptr || state.CurrentView == nullptr || ports.files == nullptr) return;
    const FileFormatEntry& entry = FileFormatTable(format);
    FileRequest request;
    request.title = entry.importCaption;
    request.filter = entry.filter;
    request.mustExist = true;
    const std::optional<std::string> path = ports.files->Open(request);
    if (!path) return;
    if (ports.pump != nullptr) ports.pump->LetThrough(PumpKind::UiOnly);

    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(*path, error);
    if (!error && status.type() != std::filesystem::file_type::regular) {
        Tell(ports, FormatText(NotAnOrdinaryFileFormat, {*path}));
        return;
    }
    // Read-only: an import never writes to its file, and a read-only file imports.
    FileStream file;
    if (!file.Open(*path, "rb")) {
        Tell(ports, CouldNotOpenText);
        return;
    }
    // The list is drawn once, for the whole import.
    RecordListPort& list = state.CurrentView->RecordList();
    const bool drawing = list.IsDrawEnabled();
    list.DrawEnabled(false);
    entry.reader(state, ports, file, &list);
    list.DrawEnabled(drawing);
    list.DrawRows();
    file.Close();
    state.CurrentView->RefreshGraph();
}

void ExportData(GameState& state, const Ports& ports, FileFormat format) {
    const FileFormatEntry& entry = FileFormatTable(format);
    if (state.CurrentGame == nullptr || state.CurrentView == nullptr || ports.files == nullptr ||
        entry.writer == nullptr)
        return;
    std::int32_t count = ShownCount(state);
    PlayList* first = ShownHead(state);
    FileRequest request;
    request.title = entry.exportCaption;
    request.filter = entry.filter;
    request.defaultExtension = entry.defaultExtension;
    request.confirmOverwrite = true;
    const std::optional<std::string> path = ports.files->Save(request);
    if (!path) return;
    if (ports.pump != nullptr) ports.pump->LetThrough(PumpKind::UiOnly);

    // Opening it for writing would empty the database.
    if (state.DatabaseFile.IsOpen() && SameFile(*path, state.DatabasePath)) {
        Tell(ports, ExportOntoDatabaseText);
        return;
    }
    std::error_code error;
    const std::filesystem::file_type type = std::filesystem::status(*path, error).type();
    if (!error && (type == std::filesystem::file_type::fifo || type == std::filesystem::file_type::socket)) {
        Tell(ports, FormatText(ExportToPipeFormat, {*path}));
        return;
    }

    RecordListPort& list = state.CurrentView->RecordList();
    if (list.HasSelection()) {
        const RecordRange range = list.GetSelection();
        if (range.first > 1 || (range.last > 0 && range.last < count)) {
            const int answer = ports.prompter != nullptr ? ports.prompter->Question("", ExportBlockQuestion) : AnswerNo;
            if (answer == AnswerCancel) return;
            if (answer == AnswerYes) {
                first = NthRecord(first, range.first);
                if (first == nullptr) {
                    Tell(ports, InternalErrorText(31));
                    return;
                }
                count = range.last - range.first + 1;
            }
        }
    }

    FileStream file;
    if (!file.Open(*path, "wb")) {
        Tell(ports, CouldNotOpenText);
        return;
    }
    const bool written = entry.writer(file, first, count, *state.CurrentGame, ports.progress);
    const bool closed = file.Close();
    if (!written || !closed) Tell(ports, CouldNotWriteText);
}

}  // namespace karvelon
