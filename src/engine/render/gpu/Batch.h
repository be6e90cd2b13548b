#pragma once

#include "engine/render/Mask.h"
#include "engine/render/gpu/Gpu.h"

#include <span>
#include <vector>

/// A corner of a shape, in screen pixels with y up.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// Clips convex shapes and gathers their triangles; a draw call is made only when the texture changes.
class Batch {
public:
    explicit Batch(Gpu& gpu) : gpu(gpu) {}

    void Begin(PixelSize target);
    void Flush();

    Rect Viewport() const { return viewport; }
    /// Nothing outside it is drawn under the present clips.
    Rect VisibleArea() const { return clips.empty() ? viewport : clips.back().visibleArea; }
    int DrawCalls() const { return drawCalls; }
    int Triangles() const { return triangles; }

    /// `mask` is in screen pixels.
    void PushClip(const Mask& mask);
    void PopClip();
    void PopAllClips() { clips.clear(); }

    /// With no texture the shape is plain colour.
    void Add(const Texture* shapeTexture, std::span<const Vertex> shape);

private:
    /// One side of a convex piece of a mask.
    struct Edge {
        Vec2 point;
        Vec2 inward;

        float Depth(Vec2 position) const { return glm::dot(position - point, inward); }
    };
    using Piece = std::vector<Edge>;
    using Shape = std::vector<Vertex>;
    struct Clip {
        std::vector<Piece> pieces;
        bool isHole = false;
        Rect visibleArea;
    };

    static Piece EdgesOf(const Mask::Polygon& polygon);
    static Shape Cut(std::span<const Vertex> shape, const Edge& edge);

    /// Applies the clips from `depth` on.
    void AddClipped(std::span<const Vertex> shape, std::size_t depth);
    void AddInside(std::span<const Vertex> shape, const Piece& piece, std::size_t depth);
    void AddOutside(std::span<const Vertex> shape, std::span<const Piece> holes, std::size_t depth);
    void Emit(std::span<const Vertex> shape);

    Gpu& gpu;
    Rect viewport;
    std::vector<Clip> clips;
    const Texture* texture = nullptr;
    /// Set while a plain shape is drawn from the white spot of the texture.
    std::optional<Vec2> plainUv;
    std::vector<GpuVertex> vertices;
    std::vector<int> indices;
    int drawCalls = 0;
    int triangles = 0;
};
