#include "engine/render/gpu/Atlas.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <ranges>

namespace {

constexpr int kFirstPageSide = 2048;
constexpr int kLargestPageSide = 8192;
constexpr int kLargestPackedArea = 1024 * 1024;
constexpr int kTallestPacked = 1024;
/// A bitmap taller than this and narrow would need a band of the page, free of all that is drawn, as tall as itself,
/// for little area.
constexpr int kTallestPackedSliver = 512;
/// A wider bitmap would leave most of its shelf's width to thin scraps, and a screen of such backdrops would make the
/// page grow for room that it cannot use.
constexpr int kWidestPacked = 1024;
/// Each bitmap has a rim, so that filtering never reaches its neighbours.
constexpr int kRim = 1;
constexpr int kWhiteSide = 4;
/// A shelf at least this many times as tall as a bitmap may take a stack of shelves for it, of at least this width.
constexpr int kStackedShelves = 2;
constexpr int kStackWidth = 256;
constexpr std::int64_t kIdleFrames = 600;
constexpr std::size_t kIdleSinglesBytes = 96 << 20;
/// When the picture on the screen needs a little more room than the page has, as one scene gives way to the next or a
/// popup comes up over a full room, the rest is drawn from textures of its own for as long as it is in use. Only when
/// it needs more than this does the page grow, which takes four times as much.
constexpr std::size_t kLargestOverflowBytes = 4 << 20;

/// Rounds up by an eighth at most, so that bitmaps of about one height share a shelf.
int ShelfHeight(int height) {
    const int step = std::max(8, static_cast<int>(std::bit_floor(static_cast<unsigned>(height))) / 8);
    return (height + step - 1) / step * step;
}

/// Finds the first gap of `length` between `begin` and `end` in a row of spans, dropping those in it that have not
/// been used since `keepSince`.
template <class Span>
Span* Claim(std::vector<Span>& spans, int begin, int end, int length, std::int64_t keepSince) {
    auto first = spans.begin();
    for (auto span = first; span != spans.end() && span->start < begin + length; ++span) {
        if (!span->UsedSince(keepSince)) continue;
        begin = span->start + span->length;
        first = span + 1;
    }
    if (begin + length > end) return nullptr;
    const auto last = std::find_if(first, spans.end(), [&](const Span& span) { return span.start >= begin + length; });
    return &*spans.insert(spans.erase(first, last), Span{begin, length});
}

}  // namespace

bool Atlas::Slot::UsedSince(std::int64_t since) const {
    if (region) return region->lastUsed >= since;
    return std::ranges::any_of(stack, [&](const Shelf& shelf) { return shelf.UsedSince(since); });
}

bool Atlas::Shelf::UsedSince(std::int64_t since) const {
    return std::ranges::any_of(slots, [&](const Slot& slot) { return slot.UsedSince(since); });
}

Atlas::Atlas(Gpu& gpu) : gpu(gpu) {
    const int side = std::min(kFirstPageSide, gpu.LargestTextureSide());
    pageSize = {side, side};
}

void Atlas::NextFrame() {
    ++frame;
    TrimSingles();
    if (pages.size() > 1) GrowPages();
    const auto isBusy = [&](const Shelf& shelf) { return shelf.UsedSince(frame - kIdleFrames); };
    if (pages.size() > 1 && std::ranges::none_of(pages.back().shelves, isBusy)) pages.pop_back();
}

int Atlas::LargestSide() const {
    return std::min(kLargestPageSide, gpu.LargestTextureSide()) - 2 * kRim;
}

std::size_t Atlas::Bytes() const {
    std::size_t bytes = 0;
    for (const Page& page : pages) bytes += page.texture.Bytes();
    for (const Single& single : singles) bytes += single.texture.Bytes();
    return bytes;
}

std::weak_ptr<Region> Atlas::Add(const Bitmap& bitmap) {
    const Bitmap padded = bitmap.Extruded();
    const bool isLarge = padded.Width() > std::min(pageSize.width, kWidestPacked) || padded.Height() > kTallestPacked ||
                         (padded.Height() > kTallestPackedSliver && padded.Height() > 2 * padded.Width()) ||
                         padded.Width() * padded.Height() > kLargestPackedArea;
    if (isLarge) {
        Single& single = singles.emplace_back(gpu.CreateTexture(padded.Size()));
        return single.region = Upload(single.texture, 0, 0, padded);
    }
    // Filling the early pages first, at the cost of idle regions, keeps the picture in few draw calls.
    for (Page& page : pages) {
        for (const std::int64_t keepSince :
             {std::numeric_limits<std::int64_t>::min(), frame - kIdleFrames, frame - 1}) {
            if (auto region = AddToPage(page, padded, keepSince)) return region;
        }
    }
    const auto overflowBytes = [&] {
        std::size_t bytes = sizeof(Pixel) * padded.Width() * padded.Height();
        for (const Single& single : singles) bytes += single.isOverflow ? single.texture.Bytes() : 0;
        return bytes;
    };
    if (pages.empty() || overflowBytes() > kLargestOverflowBytes) return AddToPage(AddPage(), padded, frame);
    Single& single = singles.emplace_back(gpu.CreateTexture(padded.Size()), nullptr, true);
    return single.region = Upload(single.texture, 0, 0, padded);
}

Atlas::Page& Atlas::AddPage() {
    Page& page = pages.emplace_back(gpu.CreateTexture(pageSize));
    page.texture.Upload(0, 0, Bitmap({kWhiteSide, kWhiteSide}, Pixel::From(kWhite)));
    page.texture.whiteUv = kWhiteSide * 0.5f / pageSize.ToVec2();
    return page;
}

std::shared_ptr<Region> Atlas::AddToPage(Page& page, const Bitmap& padded, std::int64_t keepSince) {
    const int height = ShelfHeight(padded.Height());
    const Bounds whole{0, kWhiteSide, pageSize.width, pageSize.height};
    if (auto region = AddToShelves(page, page.shelves, whole, padded, keepSince)) return region;

    // Beside a tall bitmap, small ones stack: on a stack that is there, or else on a new one.
    const auto isTallFor = [&](const Shelf& shelf) { return shelf.length >= kStackedShelves * height; };
    const auto addToStack = [&](const Shelf& shelf, Slot& slot) {
        const Bounds column{slot.start, shelf.start, slot.start + slot.length, shelf.start + shelf.length};
        return AddToShelves(page, slot.stack, column, padded, keepSince);
    };
    for (Shelf& shelf : page.shelves | std::views::filter(isTallFor)) {
        for (Slot& slot : shelf.slots) {
            if (slot.region) continue;
            if (auto region = addToStack(shelf, slot)) return region;
        }
    }
    for (Shelf& shelf : page.shelves | std::views::filter(isTallFor)) {
        for (const int width : {std::max(padded.Width(), kStackWidth), padded.Width()}) {
            if (Slot* slot = Claim(shelf.slots, 0, pageSize.width, width, keepSince)) return addToStack(shelf, *slot);
        }
    }

    // At the last, a shelf somewhat taller than the bitmap.
    for (Shelf& shelf : page.shelves) {
        if (shelf.length < height || shelf.length > height * 3) continue;
        if (Slot* slot = Claim(shelf.slots, 0, pageSize.width, padded.Width(), keepSince)) {
            return slot->region = Upload(page.texture, slot->start, shelf.start, padded);
        }
    }
    return nullptr;
}

std::shared_ptr<Region> Atlas::AddToShelves(Page& page, std::vector<Shelf>& shelves, const Bounds& area,
                                            const Bitmap& padded, std::int64_t keepSince) {
    const auto addTo = [&](Shelf& shelf) -> std::shared_ptr<Region> {
        Slot* slot = Claim(shelf.slots, area.left, area.right, padded.Width(), keepSince);
        if (!slot) return nullptr;
        return slot->region = Upload(page.texture, slot->start, shelf.start, padded);
    };
    const int height = ShelfHeight(padded.Height());
    for (Shelf& shelf : shelves) {
        if (shelf.length < height || shelf.length > height * 5 / 4) continue;
        if (auto region = addTo(shelf)) return region;
    }
    if (Shelf* shelf = Claim(shelves, area.top, area.bottom, height, keepSince)) return addTo(*shelf);
    return nullptr;
}

std::shared_ptr<Region> Atlas::Upload(Texture& texture, int left, int top, const Bitmap& padded) const {
    texture.Upload(left, top, padded);
    const PixelSize size{padded.Width() - 2 * kRim, padded.Height() - 2 * kRim};
    const Vec2 whole = texture.Size().ToVec2();
    const Rect uv{Vec2(left + kRim, top + kRim + size.height) / whole, Vec2(size.width, -size.height) / whole};
    return std::make_shared<Region>(Region{&texture, uv, size, frame});
}

void Atlas::GrowPages() {
    int& shorterSide = pageSize.height <= pageSize.width ? pageSize.height : pageSize.width;
    if (2 * shorterSide > std::min(kLargestPageSide, gpu.LargestTextureSide())) return;
    shorterSide *= 2;
    pages.clear();
    std::erase_if(singles, [](const Single& single) { return single.isOverflow; });
}

void Atlas::TrimSingles() {
    // What had no room on the page goes back to it the next time that it is drawn.
    std::erase_if(singles,
                  [&](const Single& single) { return single.isOverflow && single.region->lastUsed < frame - 1; });
    singles.sort([](const Single& a, const Single& b) { return a.region->lastUsed > b.region->lastUsed; });
    std::size_t idleBytes = 0;
    std::erase_if(singles, [&](const Single& single) {
        if (single.region->lastUsed < frame - 1) idleBytes += single.texture.Bytes();
        return idleBytes > kIdleSinglesBytes;
    });
}
