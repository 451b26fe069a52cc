#pragma once
// Dialog layouts give controls the sizes their dialog units make: an edit field 12 units high
// (about 20 pixels), a number field 16 units wide. GTK 3's theme pads entries, buttons and check
// boxes so much that such controls clip their text. A compact style for the windows built from
// templates takes the padding and minimum sizes away inside them only.
class wxWindow;

namespace karvelon::platform {

// Gives window (and everything inside it) the compact control style. Without GTK it does
// nothing; it never fails.
void UseCompactControls(wxWindow* window);

}  // namespace karvelon::platform
