#pragma once
// Pictures shown in a window: wpBitmapObject draws a decoded picture at its place in a
// window's client area; wpBitmapData joins it to the data of a bitmap resource and keeps it
// drawn while it is shown.
//
// A shown wpBitmapData is registered in a BitmapSubclassTable. The window's own paint handler
// asks the table to draw what is registered for it (Play at the current Offset), and its size
// handler asks the table to show them again (Show: a new placement, and a repaint of the old and
// new areas). Show never draws itself and never runs inside a paint, so no repaint loops.
#include <memory>
#include <optional>
#include <vector>

#include "core/media/data_object.h"
#include "core/media/player_object.h"
#include "core/ports/bitmap_window.h"

namespace karvelon {

struct MediaPoint {
    int x = 0, y = 0;
    bool operator==(const MediaPoint&) const = default;
};

// Where the picture goes in the client area (W x H) for a picture of w x h; halves truncated
// toward zero.
enum BitmapPlacement : int {
    PlaceAtOffset = 0,  // the Offset given
    PlaceCentred = 1,   // (W - w) / 2, (H - h) / 2
    PlaceStretched = 2, // 0, 0, stretched over the whole client area
    PlaceLeft = 3,      // 0, (H - h) / 2
    PlaceRight = 4,     // W - w, (H - h) / 2
    PlaceTop = 5,       // (W - w) / 2, 0
    PlaceBottom = 6     // (W - w) / 2, H - h
};

// The top-left corner for placement; offset for PlaceAtOffset, 0, 0 for PlaceStretched.
MediaPoint PlaceBitmap(int placement, MediaPoint offset, int clientWidth, int clientHeight,
                       int bitmapWidth, int bitmapHeight);

// WhenBusy for pictures, when the window is hidden: 0 skip silently, 1 draw anyway, 2 fail
// with wpNotReady.
class wpBitmapObject : public wpPlayerObject {
public:
    wpBitmapObject(BitmapWindow* window, int placement, MediaPoint offset, int whenBusy,
                   int repeatCount, int mode);

    // Draws bitmap at Offset (stretched for PlaceStretched). Meant for the window's paint.
    virtual bool Play(const DecodedBitmap* bitmap);
    // Fills the picture's area grey.
    bool Stop() override;
    bool IsReady() override { return Window != nullptr && Window->IsVisible(); }
    bool IsValid() override { return Window != nullptr && Window->Exists(); }

    BitmapWindow* Window;
    MediaPoint Offset;
    MediaRect BitmapRect;  // 0, 0, width - 1, height - 1; all 0 until the picture is made
    int Placement;

protected:
    int BitmapWidth() const { return hasBitmapRect_ ? BitmapRect.right - BitmapRect.left + 1 : 0; }
    int BitmapHeight() const { return hasBitmapRect_ ? BitmapRect.bottom - BitmapRect.top + 1 : 0; }
    MediaRect AreaAt(MediaPoint at) const;
    // Checks the window before drawing: false with the player's Error when it must not draw;
    // skip is set when a hidden window is to be passed over silently.
    bool ReadyToDraw(bool& skip);
    bool hasBitmapRect_ = false;
};

class wpBitmapData;

// The pictures shown in windows, so that a window's paint and size handlers reach them. Holds
// at most 63.
class BitmapSubclassTable {
public:
    static constexpr int kCapacity = 63;
    BitmapSubclassTable() = default;
    BitmapSubclassTable(const BitmapSubclassTable&) = delete;
    BitmapSubclassTable& operator=(const BitmapSubclassTable&) = delete;

    bool Contains(const wpBitmapData* object) const;
    // False when 63 entries are in use.
    bool Add(wpBitmapData* object);
    // Removes the object's first entry, or with all every entry. False when it has none.
    bool Remove(const wpBitmapData* object, bool all);
    int Count() const { return static_cast<int>(entries_.size()); }

    // The window has painted its background: each picture registered for it draws itself.
    void Paint(const BitmapWindow* window);
    // The window's size changed: each picture registered for it is placed and shown again.
    void Resized(const BitmapWindow* window);

private:
    std::vector<wpBitmapData*> entries_;
};

// The data of a bitmap resource (a complete bitmap file image) shown by a picture player.
// Locked (State 2) means the picture is decoded; the raw bytes are unlocked again then, so Data
// is null in State 2. Shown (State 3) means registered in the table and drawn on every paint.
class wpBitmapData : public wpDataObject, public wpBitmapObject {
public:
    // Computes the placement; loadLevel 3 or more shows at once.
    wpBitmapData(wpRsrc name, const Resources* resources, BitmapSubclassTable& table,
                 BitmapWindow* window, int placement, MediaPoint offset, int loadLevel, int mode,
                 int whenBusy, int repeatCount, int type);
    ~wpBitmapData() override;

    // Loads when needed, decodes the picture (wpNoMemory when its header does not fit).
    bool Lock() override;
    // Deletes the decoded picture. wpBusy while shown, wpNotLocked below State 2.
    bool Unlock() override;

    // Loads, locks and registers as needed, places the picture and asks the window to repaint
    // where it was and where it is now. The player's Error holds the reason of a false.
    virtual bool Show();
    bool Start() override { return Show(); }
    // Ends the showing (wpNotPlaying when not shown) and releases by LoadLevel.
    bool Stop() override;

    // The window's paint: draws the shown picture.
    void Paint();

    bool Subclassed() const { return subclassed_; }
    const DecodedBitmap* Bitmap() const { return bitmap_ ? &*bitmap_ : nullptr; }
    MediaRect ClientRect;

private:
    bool Subclass();
    bool Unsubclass(bool all);
    void PlaceInClientArea();

    BitmapSubclassTable& table_;
    bool subclassed_ = false;
    std::optional<DecodedBitmap> bitmap_;
};

}  // namespace karvelon
