#pragma once
// A list box whose keyboard caret starts on a row that is not selected. wx only selects rows;
// GTK's tree view under a list box then starts its caret on the first row. And with nothing
// selected GTK's first Up or Down selects the caret's own row instead of moving.
class wxListBox;

namespace karvelon::platform {

// Puts list's caret on row with nothing selected. From there Up and Down select the row above
// and below it, and the other keys move as usual. Does nothing for a row outside the list, or
// without GTK.
void StartCaretOn(wxListBox* list, int row);

}  // namespace karvelon::platform
