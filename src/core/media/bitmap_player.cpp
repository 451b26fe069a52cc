#include "core/media/bitmap_player.h"

#include <algorithm>

#include "core/media/bitmap_image.h"

namespace karvelon {

MediaPoint PlaceBitmap(int placement, MediaPoint offset, int clientWidth, int clientHeight,
                       int bitmapWidth, int bitmapHeight) {
    const int dx = clientWidth - bitmapWidth;
    const int dy = clientHeight - bitmapHeight;
    switch (placement) {
        case PlaceCentred: return {dx / 2, dy / 2};
        case PlaceStretched: return {0, 0};
        case PlaceLeft: return {0, dy / 2};
        case PlaceRight: return {dx, dy / 2};
        case PlaceTop: return {dx / 2, 0};
        case PlaceBottom: return {dx / 2, dy};
        default: return offset;
    }
}

// --- wpBitmapObject ---

wpBitmapObject::wpBitmapObject(BitmapWindow* window, int placement, MediaPoint offset,
                               int whenBusy, int repeatCount, int mode)
    : wpPlayerObject(whenBusy, repeatCount, mode), Window(window), Offset(offset),
      Placement(placement) {}

MediaRect wpBitmapObject::AreaAt(MediaPoint at) const {
    return {at.x + BitmapRect.left, at.y + BitmapRect.top, at.x + BitmapRect.right,
            at.y + BitmapRect.bottom};
}

bool wpBitmapObject::ReadyToDraw(bool& skip) {
    skip = false;
    if (!IsValid()) {
        Error = wpNoOutput;
        return false;
    }
    if (!IsReady()) {
        if (WhenBusy == 0) {
            skip = true;
            return true;
        }
        if (WhenBusy == 2) {
            Error = wpNotReady;
            return false;
        }
    }
    return true;
}

bool wpBitmapObject::Play(const DecodedBitmap* bitmap) {
    Error = wpNoError;
    bool skip = false;
    if (!ReadyToDraw(skip)) return false;
    if (skip) return true;
    const bool drawn = bitmap != nullptr && (Placement == PlaceStretched
                                                 ? Window->DrawStretched(*bitmap)
                                                 : Window->DrawBitmap(*bitmap, Offset.x, Offset.y));
    if (!drawn) {
        Error = wpPlayFailed;
        return false;
    }
    return true;
}

bool wpBitmapObject::Stop() {
    Playing = false;
    if (IsValid() && hasBitmapRect_) Window->FillGrey(AreaAt(Offset));
    return true;
}

// --- BitmapSubclassTable ---

bool BitmapSubclassTable::Contains(const wpBitmapData* object) const {
    return std::find(entries_.begin(), entries_.end(), object) != entries_.end();
}

bool BitmapSubclassTable::Add(wpBitmapData* object) {
    if (Count() >= kCapacity) return false;
    entries_.push_back(object);
    return true;
}

bool BitmapSubclassTable::Remove(const wpBitmapData* object, bool all) {
    auto it = std::find(entries_.begin(), entries_.end(), object);
    if (it == entries_.end()) return false;
    if (all) {
        entries_.erase(std::remove(entries_.begin(), entries_.end(), object), entries_.end());
    } else {
        entries_.erase(it);
    }
    return true;
}

void BitmapSubclassTable::Paint(const BitmapWindow* window) {
    for (wpBitmapData* object : std::vector<wpBitmapData*>(entries_)) {
        if (object->Window == window && Contains(object)) object->Paint();
    }
}

void BitmapSubclassTable::Resized(const BitmapWindow* window) {
    // A copy: Show may take an object out of the table.
    for (wpBitmapData* object : std::vector<wpBitmapData*>(entries_)) {
        if (object->Window == window && Contains(object)) object->Show();
    }
}

// --- wpBitmapData ---

wpBitmapData::wpBitmapData(wpRsrc name, const Resources* resources, BitmapSubclassTable& table,
                           BitmapWindow* window, int placement, MediaPoint offset, int loadLevel,
                           int mode, int whenBusy, int repeatCount, int type)
    : wpDataObject(std::move(name), resources, loadLevel, type),
      wpBitmapObject(window, placement, offset, whenBusy, repeatCount, mode), table_(table) {
    PlaceInClientArea();
    if (LoadLevel >= 3) Show();
}

wpBitmapData::~wpBitmapData() {
    Unsubclass(true);
    if (wpDataObject::State == 3) wpBitmapData::Stop();
    bitmap_.reset();
}

void wpBitmapData::PlaceInClientArea() {
    const int width = Window != nullptr && Window->Exists() ? Window->ClientWidth() : 0;
    const int height = Window != nullptr && Window->Exists() ? Window->ClientHeight() : 0;
    ClientRect = {0, 0, width - 1, height - 1};
    if (Placement == PlaceAtOffset) return;
    Offset = PlaceBitmap(Placement, Offset, width, height, BitmapWidth(), BitmapHeight());
}

bool wpBitmapData::Lock() {
    wpDataObject::Error = wpNoError;
    if (State >= 2 && bitmap_) return true;
    bool loadedHere = false;
    if (State < 2) {
        const bool hadData = HasHandle();
        if (!Load()) return false;
        loadedHere = !hadData;
    }
    if (Data == nullptr && !wpDataObject::Lock()) {
        const int reason = wpDataObject::Error;
        if (loadedHere) Free();
        wpDataObject::Error = reason;
        return false;
    }
    bitmap_ = PatchAndDecodeBitmap(Data, Size());
    if (!bitmap_) {
        wpDataObject::Unlock();
        if (loadedHere) Free();
        wpDataObject::Error = wpNoMemory;
        return false;
    }
    BitmapRect = {0, 0, bitmap_->width - 1, bitmap_->height - 1};
    hasBitmapRect_ = true;
    wpDataObject::Unlock();
    State = 2;
    wpDataObject::Error = wpNoError;
    return true;
}

bool wpBitmapData::Unlock() {
    wpDataObject::Error = wpNoError;
    if (State == 3 || Playing) {
        wpDataObject::Error = wpBusy;
        return false;
    }
    if (State < 2) {
        wpDataObject::Error = wpNotLocked;
        return false;
    }
    bitmap_.reset();
    Data = nullptr;
    State = 1;
    return true;
}

bool wpBitmapData::Subclass() {
    if (table_.Contains(this)) return true;
    if (!table_.Add(this)) return false;
    subclassed_ = true;
    return true;
}

bool wpBitmapData::Unsubclass(bool all) {
    if (!subclassed_) return false;
    table_.Remove(this, all);
    subclassed_ = table_.Contains(this);
    return true;
}

bool wpBitmapData::Show() {
    const MediaPoint old = Offset;
    // Before the first picture was made its place had no area to clear.
    const bool hadArea = hasBitmapRect_;
    wpPlayerObject::Error = wpNoError;
    bool loadedHere = false;
    bool lockedHere = false;
    if (!HasHandle()) {
        if (!Load()) return false;
        loadedHere = true;
    }
    if (!bitmap_) {
        if (!Lock()) {
            const int reason = wpDataObject::Error;
            if (loadedHere) Free();
            wpDataObject::Error = reason;
            return false;
        }
        lockedHere = true;
    }
    if (!Subclass()) {
        if (lockedHere) Unlock();
        if (loadedHere) Free();
        wpPlayerObject::Error = wpTableFull;
        return false;
    }
    PlaceInClientArea();

    bool result = true;
    const bool moved = hadArea && !(Offset == old);
    if (moved && IsValid()) {
        const MediaRect oldArea = AreaAt(old);
        Window->FillGrey(oldArea);
        Window->Repaint(oldArea);
    }
    const MediaRect area = Placement == PlaceStretched ? ClientRect : AreaAt(Offset);
    const bool meetsClient = area.left <= ClientRect.right && area.right >= ClientRect.left &&
                             area.top <= ClientRect.bottom && area.bottom >= ClientRect.top;
    if (moved || meetsClient) {
        State = 3;
        bool skip = false;
        result = ReadyToDraw(skip);
        if (result && !skip) Window->Repaint(area);
    }
    if (LoadLevel == 4) {
        State = 2;
        Unsubclass(false);
        Unlock();
        Free();
    }
    return result;
}

bool wpBitmapData::Stop() {
    if (State != 3) {
        wpPlayerObject::Error = wpNotPlaying;
        return false;
    }
    wpPlayerObject::Error = wpNoError;
    Unsubclass(false);
    State = 2;
    ReleaseAfterStop();
    return true;
}

void wpBitmapData::Paint() {
    if (State == 3 && bitmap_) Play(&*bitmap_);
}

}  // namespace karvelon
