#pragma once

/// How the game's heap gives memory back to the system.
namespace engine {

/// Pictures come and go in buffers of megabytes; from a megabyte on, each gets pages of its own, which go back to the
/// system as it is freed. Called once, before the first picture.
void returnLargeBuffersToTheSystem();

/// Hands the heap's free pages back to the system, so that what a screen let go of no longer counts as the game's
/// resident memory: the allocator otherwise keeps every page it once used for the next request. It walks the heap, so
/// it belongs where a screen or its art has just gone, not in every frame.
void returnFreeMemory();

}  // namespace engine
