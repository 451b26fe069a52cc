#include "core/controls/label_layout.h"

namespace karvelon {

CaptionPosition LabelCaptionPosition(int w, int h, int textWidth, int textHeight, int align) {
    CaptionPosition at;
    if (align & AlignLeft)
        at.x = 2;
    else if (align & AlignRight)
        at.x = w - textWidth - 2;
    else
        at.x = (w - textWidth) / 2;
    if (align & AlignTop)
        at.y = 2;
    else if (align & AlignBottom)
        at.y = h - textHeight - 2;
    else
        at.y = 5 * h / 24;
    return at;
}

}  // namespace karvelon
