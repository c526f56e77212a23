// The resource block of what a game at ratio 1 in English never reads: the pictures drawn at two
// and three device pixels to a logical one, the pictures with words of the other languages, the
// manuals in other languages, and the PNGs of the 1x pictures (the game draws those from the
// copies built into it; the PNGs are for the manual and the fallbacks). It is embedded in the
// program like the other resources, but registered only when a file of it is first wanted, so
// that until then no resource lookup reads its index and none of its pages are brought into
// memory.
#pragma once

namespace res {

// Registers the block (once; any thread). False when it cannot be registered, which only a
// broken build gives: its files are then missing, as files that are not there.
bool UseLargeResources();

}  // namespace res
