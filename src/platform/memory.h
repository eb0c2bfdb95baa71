#pragma once

// Makes every large block (a song loop, a mixing buffer, a picture) come
// straight from the system and go back to it as soon as it is freed, so
// that freed big blocks never linger in the heap between smaller ones, and
// the top of the heap go back once 128 KiB of it is free.
// Call once the graphics driver has started, not before: its start-up (with
// a software GL, a compiler's) allocates and frees many large blocks, and
// with every one of them a round trip to the system the window took 10-15
// ms longer to open.
void returnLargeBlocksToTheSystem();
void returnLargeBlocksToTheSystem();
