#pragma once
// The resources compiled into the window library: templates, menu, icon.

namespace rowsmith {

// Registers them; safe to call more than once.
void InitResources();

}  // namespace rowsmith
