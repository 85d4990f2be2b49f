#pragma once

namespace live
{
// A save reads, compiles and frees large texts and buffers, and the engine and the driver keep what they
// made of it among those freed blocks; left to itself, the allocator holds the freed memory for good, so
// that a session of saves grows by kilobytes a save with nothing kept (each file mended, the program
// holding what a fresh start holds).

// From now on, large blocks are mapped apart and given back when freed: the allocator otherwise raises
// its threshold for that after each one freed, until blocks of many megabytes come from the heap.
void mapLargeBlocksApart();

// After the reloads of a frame's saves: drops the textures that scripts named and nothing names any more
// (a texture unit saved with a misspelt name leaves one, never loaded, in the engine's store for the rest
// of the session), then gives back to the system the allocator's free pages.
void returnFreedMemory();
} // namespace live
