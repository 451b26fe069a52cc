#pragma once
// Where a 3-D label puts its caption. All sizes in pixels; divisions truncate.

namespace karvelon {

// Label3D::Align bits; any other value centres the caption.
enum LabelAlign : int { AlignLeft = 0x01, AlignRight = 0x02, AlignTop = 0x08, AlignBottom = 0x10 };
inline constexpr int DefaultLabelAlign = 0x24;

// The caption font's character height for a label h pixels high: 7/12 of it.
inline int LabelFontHeight(int h) { return 7 * h / 12; }

struct CaptionPosition {
    int x = 0;
    int y = 0;
};

// The caption's top-left corner for a w x h label and a caption of textWidth x textHeight:
// 2 pixels from the edge named by the alignment, else centred across and 5/24 of the height down.
CaptionPosition LabelCaptionPosition(int w, int h, int textWidth, int textHeight, int align);

}  // namespace karvelon
