#pragma once

namespace hobwright {

// Hands memory the program has freed back to the system. glibc's allocator keeps what a large
// list used in its pools after the list is gone, so a window that once held 100 000 recipes would
// keep their memory for good; elsewhere this does nothing.
void giveFreedMemoryBack();

// The same for the window's thread, on the worker that lets go of large lists, once what it was
// given before is let go of: after a million recipes, handing their memory back takes a fifth
// of a second.
void giveFreedMemoryBackApart();

} // namespace hobwright
