#pragma once

// Makes every large block (a song loop, a mixing buffer, a picture) come
// straight from the system and go back to it as soon as it is freed, so
// that freed big blocks never linger in the heap between smaller ones. Call
// once, first thing.
void returnLargeBlocksToTheSystem();
