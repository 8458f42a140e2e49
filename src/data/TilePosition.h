#pragma once

/// A tile of a map, and the three numberings that messages use for it. A city's id is the tile id of its place.
struct TilePosition {
    static constexpr int kWorldSize = 500;
    static constexpr int kBlockSize = 10;

    int x = 0;
    int y = 0;

    static constexpr TilePosition fromTileId(int id) { return {id % 1000, id / 1000}; }
    static constexpr TilePosition fromGridId(int id) {
        return {id % 10000 / 100 * kBlockSize + id % 10, id / 10000 * kBlockSize + id % 100 / 10};
    }

    constexpr int tileId() const { return y * 1000 + x; }
    /// The block of 10 by 10 tiles that holds the tile.
    constexpr int blockId() const { return y / kBlockSize * 100 + x / kBlockSize; }
    /// The block id followed by two digits for the place within the block.
    constexpr int gridId() const { return blockId() * 100 + y % kBlockSize * 10 + x % kBlockSize; }
    constexpr bool isInWorld() const { return x >= 1 && x <= kWorldSize && y >= 1 && y <= kWorldSize; }

    friend constexpr bool operator==(TilePosition, TilePosition) = default;
};
