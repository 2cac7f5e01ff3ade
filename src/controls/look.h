#pragma once
// The editor's look, set once on the application before the window is built: one widget
// style on every desktop, and a font that has the Japanese captions.

namespace tavimo {

// Sets the application's style and font. Call after the QApplication exists.
void applyLook();

}  // namespace tavimo
