#pragma once

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

/// A corner of a triangle as the device takes it: positions and texture coordinates count from the top left.
struct GpuVertex {
    Vec2 position;
    Pixel color;
    Vec2 uv;
};

/// Pixels on the device. It must not outlive its `Gpu`.
class Texture {
public:
    PixelSize Size() const { return size; }
    std::size_t Bytes() const { return sizeof(Pixel) * size.width * size.height; }
    void Upload(int left, int top, const Bitmap& bitmap);

    /// A spot of plain white, which lets untextured shapes join this texture's batch.
    std::optional<Vec2> whiteUv;

private:
    friend class Gpu;

    PixelSize size;
    std::shared_ptr<SDL_Texture> handle;
};

/// The few things that we ask of SDL's renderer.
class Gpu {
public:
    /// Falls back on drawing in software. Throws `std::runtime_error` when even that fails.
    Gpu(SDL_Window* window, bool waitForDisplay);

    PixelSize OutputSize() const;
    int LargestTextureSide() const { return largestTextureSide; }
    bool WaitsForDisplay() const { return waitsForDisplay; }

    Texture CreateTexture(PixelSize size);
    /// With no texture the triangles are plain colour.
    void DrawTriangles(const Texture* texture, std::span<const GpuVertex> vertices, std::span<const int> indices);

    /// Runs `draw` on a black window, and shows the result.
    void DrawToWindow(const std::function<void()>& draw);
    /// Runs `draw` on a clear picture, and returns the result.
    Bitmap DrawToBitmap(PixelSize size, const std::function<void()>& draw);

private:
    Texture CreateTexture(PixelSize size, int access);
    void Clear(Pixel color);

    std::shared_ptr<SDL_Renderer> renderer;
    int largestTextureSide = 0;
    bool waitsForDisplay = false;
    bool isSoftware = false;
};
