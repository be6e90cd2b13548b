#pragma once

#include "engine/render/gpu/Gpu.h"

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

/// Where a bitmap lies on the device.
struct Region {
    const Texture* texture = nullptr;
    /// `min` is the bitmap's lower left corner. Textures count from the top, so the height is negative.
    Rect uv;
    PixelSize size;
    /// Whoever draws the region sets this to `Atlas::Frame()`, which keeps it.
    std::int64_t lastUsed = 0;
};

/// Packs bitmaps on the shelves of large textures, and small ones on stacks of shelves beside tall ones. Room is taken
/// back from what has not been drawn lately. When the picture on the screen needs a little more, what does not fit
/// waits in textures of its own; only when it needs much more does the page grow, and at its largest another is added.
/// Bitmaps over 1024 px wide or tall, and narrow ones over 512 px tall, get a texture to themselves.
class Atlas {
public:
    explicit Atlas(Gpu& gpu);

    /// Starts the next frame, and frees what has long been idle.
    void NextFrame();
    std::int64_t Frame() const { return frame; }
    /// The longest side that `Add` takes.
    int LargestSide() const;
    std::size_t Bytes() const;

    /// The region lasts at least to the end of the frame; it expires when its room is taken back.
    std::weak_ptr<Region> Add(const Bitmap& bitmap);

private:
    struct Shelf;
    struct Slot {
        int start = 0;
        int length = 0;
        std::shared_ptr<Region> region;
        /// In place of a region, a slot of a tall shelf may hold a stack of shorter shelves, as wide as itself, so
        /// that small bitmaps fill the room beside a tall one.
        std::vector<Shelf> stack;

        bool UsedSince(std::int64_t since) const;
    };
    struct Shelf {
        int start = 0;
        int length = 0;
        std::vector<Slot> slots;

        bool UsedSince(std::int64_t since) const;
    };
    /// In texels, from the top left.
    struct Bounds {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };
    struct Page {
        Texture texture;
        std::vector<Shelf> shelves;
    };
    struct Single {
        Texture texture;
        std::shared_ptr<Region> region;
        /// Whether it would have been on a page that had no room for it.
        bool isOverflow = false;
    };

    Page& AddPage();
    /// Null when the page has no room even without what was last used before `keepSince`.
    std::shared_ptr<Region> AddToPage(Page& page, const Bitmap& padded, std::int64_t keepSince);
    /// Puts the bitmap on one of `shelves`, which lie within `area`, or on a new one there.
    std::shared_ptr<Region> AddToShelves(Page& page, std::vector<Shelf>& shelves, const Bounds& area,
                                         const Bitmap& padded, std::int64_t keepSince);
    std::shared_ptr<Region> Upload(Texture& texture, int left, int top, const Bitmap& padded) const;
    /// Starts afresh with pages of twice the area, if they may be that large.
    void GrowPages();
    void TrimSingles();

    Gpu& gpu;
    PixelSize pageSize;
    std::int64_t frame = 0;
    std::list<Page> pages;
    std::list<Single> singles;
};
