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

// Gives back to the system the allocator's free pages: called after the reloads of a frame's saves.
void returnFreedMemory();
} // namespace live
