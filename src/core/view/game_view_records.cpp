#include "core/view/game_view_records.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/database/game_io.h"
#include "core/database/record_entry.h"
#include "core/database/record_insertion.h"
#include "core/database/records.h"
#include "core/view/record_list_model.h"
#include "core/view/record_list_rows.h"

namespace karvelon {

namespace {

std::string WithWord(const char* format, const std::string& word) {
    std::string text = format;
    text.replace(text.find("%s"), 2, word);
    return text;
}

void Tell(const Ports& ports, const std::string& text) {
    if (ports.prompter) ports.prompter->Message(MessageCaption, text);
}

std::int32_t& ShownCount(GameState& state) { return state.ShowingHistory ? state.HistoryCount : state.PlaysCount; }

// 1-based place of node in the list from head; 0 when it is not there.
std::int32_t PlaceOf(const PlayList* head, const PlayList* node) {
    std::int32_t n = 1;
    for (const PlayList* r = head; r; r = r->Next, ++n)
        if (r == node) return n;
    return 0;
}

// A block of consecutive records taken out of the shown list (and its count) while each of
// them is asked about. Records are handed out one at a time, in list order, detached from the
// rest. Whatever has not been handed out when the block goes (a command ended by an error) is
// put back into the list, so no record is lost from it.
class DetachedBlock {
public:
    DetachedBlock(GameState& state, const Ports& ports, RecordListPort& list, PlayList* first, PlayList* last)
        : state_(state), ports_(ports), list_(list), count_(ShownCount(state)), rest_(first) {
        PlayList*& head = state.ShowingHistory ? state.HistoryHead : state.PlaysHead;
        PlayList*& tail = state.ShowingHistory ? state.HistoryTail : state.PlaysTail;
        PlayList* before = first->Prev;
        PlayList* after = last->Next;
        if (before) before->Next = after; else head = after;
        if (after) after->Prev = before; else tail = before;
        first->Prev = nullptr;
        last->Next = nullptr;
        std::int32_t length = 0;
        for (const PlayList* r = first; r; r = r->Next) ++length;
        count_ -= length;
    }

    ~DetachedBlock() {
        // Put back quietly: a match report in the middle of an error would only confuse.
        Ports quiet = ports_;
        quiet.prompter = nullptr;
        quiet.speech = nullptr;
        while (PlayList* r = Take()) {
            try {
                PutBack(r, quiet);
            } catch (...) {
            }
        }
    }

    DetachedBlock(const DetachedBlock&) = delete;
    DetachedBlock& operator=(const DetachedBlock&) = delete;

    // The next record of the block, in no list; null when none is left.
    PlayList* Take() {
        PlayList* r = rest_;
        if (!r) return nullptr;
        rest_ = r->Next;
        if (rest_) rest_->Prev = nullptr;
        r->Next = nullptr;
        return r;
    }

    // A record just taken goes back to the front of the block (the command is ending by an
    // error): the block puts it back into the list with the rest.
    void Return(PlayList* r) {
        r->Next = rest_;
        if (rest_) rest_->Prev = r;
        rest_ = r;
    }

    // A record goes back into the shown list and its count.
    void PutBack(PlayList* r) { PutBack(r, ports_); }

    // Every record not handed out yet goes back, in list order.
    void PutBackRest() {
        while (PlayList* r = Take()) PutBack(r);
    }

private:
    void PutBack(PlayList* r, const Ports& ports) {
        ++count_;
        InsertRecord(state_, ports, &list_, r);
    }

    GameState& state_;
    const Ports& ports_;
    RecordListPort& list_;
    std::int32_t& count_;
    PlayList* rest_;
};

struct SelectedRecords {
    PlayList* first = nullptr;
    PlayList* last = nullptr;
};

// The records at the bounds of the list's selection. Without a selection, or with bounds that
// are not in the list, the message is shown and both are null.
SelectedRecords FindSelection(GameState& state, const Ports& ports, RecordListPort& list, const char* verb,
                              int internalError) {
    if (!list.HasSelection()) {
        Tell(ports, WithWord(SelectFirstFormat, verb));
        return {};
    }
    const RecordRange range = list.GetSelection();
    PlayList* head = ShownListHead(state);
    SelectedRecords found{NthRecord(head, range.first), NthRecord(head, range.last)};
    if (!found.first || !found.last || range.first > range.last) {
        Tell(ports, InternalErrorText(internalError));
        return {};
    }
    return found;
}

}  // namespace

bool InsertRecords(GameState& state, const Ports& ports, RecordListPort& list) {
    RankTable& ranks = *state.CurrentGame->Ranks;
    bool historyChanged = false;
    for (;;) {
        // A blank record: no date, numbers 0, changed, never written, no neighbours.
        auto node = std::make_unique<PlayList>();
        if (!EnterNewDataRecord(state, ports, *node)) break;
        if (ports.pump) ports.pump->LetThrough(PumpKind::UiOnly);
        if (state.ShowingHistory) {
            ranks.NeedsRecalc = 1;
            historyChanged = true;
        }
        ++ShownCount(state);
        PlayList* record = node.release();
        InsertRecord(state, ports, &list, record);

        // The new record shows on the last row when it lies outside the shown rows.
        const std::int32_t n = PlaceOf(ShownListHead(state), record);
        const std::int32_t top = list.TopRow();
        if (n <= top || n > top + kRecordListDataRows) {
            const std::int32_t row = std::max<std::int32_t>(n - kRecordListDataRows, 0);
            list.SetTopRow(row);
            list.DrawRows();
            list.SetScrollRow(row);
        }
    }
    list.DrawRows();
    return historyChanged;
}

bool EditRecords(GameState& state, const Ports& ports, RecordListPort& list) {
    const SelectedRecords selected = FindSelection(state, ports, list, "edit", 1);
    if (!selected.first) return false;
    RankTable& ranks = *state.CurrentGame->Ranks;
    bool historyChanged = false;
    {
        DetachedBlock block(state, ports, list, selected.first, selected.last);
        list.DrawRows();
        while (PlayList* r = block.Take()) {
            bool confirmed = false;
            try {
                confirmed = EditDataRecord(state, ports, *r);
            } catch (...) {
                block.Return(r);
                throw;
            }
            if (confirmed) {
                r->MarkChanged();
                if (state.ShowingHistory) {
                    ranks.NeedsRecalc = 1;
                    historyChanged = true;
                }
            }
            // Confirmed or not, the record goes back in its (new) place.
            block.PutBack(r);
        }
    }
    list.SetSelection(-1, -1);
    return historyChanged;
}

bool DeleteRecords(GameState& state, const Ports& ports, RecordListPort& list, const DeleteQuestion& ask) {
    const SelectedRecords selected = FindSelection(state, ports, list, "delete", 11);
    if (!selected.first) return false;
    OptionsList& game = *state.CurrentGame;
    bool historyChanged = false;
    const auto drop = [&](PlayList* r) {
        delete r;
        if (state.ShowingHistory) {
            game.Ranks->NeedsRecalc = 1;
            game.MarkChanged();
            historyChanged = true;
        }
    };
    {
        DetachedBlock block(state, ports, list, selected.first, selected.last);
        list.DrawRows();
        while (PlayList* r = block.Take()) {
            int answer = DeleteCancel;
            try {
                answer = ask(*r);
            } catch (...) {
                block.Return(r);
                throw;
            }
            if (answer == DeleteYes) {
                drop(r);
            } else if (answer == DeleteNo) {
                block.PutBack(r);
            } else if (answer == DeleteAll) {
                drop(r);
                while (PlayList* rest = block.Take()) drop(rest);
                break;
            } else {
                block.PutBackRest();
                block.PutBack(r);
                break;
            }
        }
    }

    list.SetSelection(-1, -1);
    const std::int32_t count = ShownCount(state);
    if (count < list.TopRow() + kRecordListDataRows) {
        const std::int32_t row = std::max<std::int32_t>(count - kRecordListDataRows, 0);
        list.SetTopRow(row);
        list.DrawRows();
        list.SetScrollRow(row);
    }
    return historyChanged;
}

}  // namespace karvelon
