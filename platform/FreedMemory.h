// Memory freed by a window that closed goes back to the system.
#pragma once

namespace platform {

// Once the event loop is idle again (the closed window and its children are gone by then), the
// pages the C library's allocator keeps free are given back to the system: without it the
// memory of every dialog and help page ever shown stays resident, scattered between the blocks
// still in use. Several calls before then make one.
void ReleaseFreedMemoryLater();

}  // namespace platform
