#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/ClipStack.h"
#include "engine/render/GlDevice.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Quad.h"
#include "engine/render/Texture.h"

namespace engine {

/// The pixels that the draw calls of one texture cover in a frame, or those of plain colour where `name` is empty.
struct LayerPixels {
    std::string name;
    double blended = 0;  ///< Read, mixed and written again.
    double written = 0;  ///< Written without blending.
    double nearest = 0;  ///< Of either, sampled nearest: shown pixel for pixel.
    int drawCalls = 0;
    /// Handed to GL: each costs a software rasteriser its setting up and binning, however small.
    int triangles = 0;
    /// Where blends are weighed, the pixels of the blended calls whose colour the call gives whatever lies beneath
    /// (`solid`), those that it mixes with what lies beneath (`mixed`), the only ones that need blending, and those
    /// it leaves as they were (`unchanged`). A pixel that a call covers twice counts once.
    double solid = 0;
    double mixed = 0;
    double unchanged = 0;
};

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    /// Pixels of the surface covered by the frame's polygons, counted once for each polygon that covers them.
    double blendedPixels = 0;
    double writtenPixels = 0;
    /// Spent inside the GL calls that clear and draw, which on software GL includes the driver's own work.
    std::chrono::steady_clock::duration driverTime{};
    /// Whether the surface was cleared: not where what the frame writes over what is there covers all of it.
    bool cleared = false;
};

/// What a caller knows of the texels that a quad shows.
enum class Fill : std::uint8_t { Unknown, Opaque };

/// Gathers triangles and draws each run of one material with one call. What is off screen or clipped away is dropped
/// before it can break a run. A run is sampled nearest, where each of its polygons shows its texels one to a pixel, or
/// filtered; a polygon shown texel for pixel keeps to runs sampled nearest, and joins a filtered one only where its
/// run is too small to pay for a call of its own. A triangle joins an earlier run of its look when nothing gathered
/// since overlaps its bounds, and a new run goes straight after the last run that it overlaps rather than at the end.
/// Before drawing, two runs of one material become one where either can move to the other past runs that it does not
/// overlap. What shows is as if it were drawn in painter's order. An opaque upright rectangle across the whole width of
/// the surface at its top or bottom, such as a bar, hides what came before it there: GL leaves those pixels alone, and
/// a run that lies wholly beneath it is not drawn at all. A large opaque upright rectangle elsewhere, such as a panel's
/// solid middle, hides what came before it too: a polygon wholly beneath it is left out, and an upright rectangle that
/// it partly covers is drawn as the strips around it. Such rectangles that meet along the whole of an edge, as the
/// parts of a panel do, hide as one. Needs a current GL context.
class Renderer {
public:
    void drawQuad(const Material& material, const Quad& quad, const Transform& toWorld = {}, Fill fill = Fill::Unknown);
    void drawQuads(const Material& material, std::span<const Quad> quads, const Transform& toWorld = {});
    /// Three indices into `vertices` for each triangle.
    void drawTriangles(const Material& material, std::span<const Vertex> vertices,
                       std::span<const std::uint16_t> indices, const Transform& toWorld = {});
    /// A convex polygon of up to 16 corners, in order either way round.
    void drawPolygon(const Material& material, std::span<const Vertex> corners, const Transform& toWorld = {});
    /// These two take a colour that is not premultiplied.
    void fillRect(const Rect& rect, Color4 color, const Transform& toWorld = {});
    void drawLine(Vec2 from, Vec2 to, float width, Color4 color, const Transform& toWorld = {});

    /// False when nothing inside the rectangle can show, so that a node can skip its work.
    bool isVisible(const Rect& rect, const Transform& toWorld) const {
        return clips_.bounds().intersects(toWorld.bounds(rect));
    }

    /// Runs `paint`, whose polygons are sampled alike: nearest only where each of them shows its texels one to a pixel,
    /// for the parts of one picture, whose seams must meet however it lies on the pixels.
    void drawAlike(const std::function<void()>& paint);
    /// Runs `paint`, whose polygons are texts: a run that holds one of them shown texel for pixel stays sampled
    /// nearest and never joins a filtered run to save a draw call, since a glyph between pixels would soften.
    void drawCrisp(const std::function<void()>& paint);

    /// Cuts what follows to a rectangle, within the clips already pushed. It costs no draw call.
    void pushClip(const Rect& rect, const Transform& toWorld) { clips_.push(rect, toWorld); }
    void popClip() { clips_.pop(); }

    /// The pixels of the surface that the world is shown in.
    const Rect& viewport() const { return viewport_; }
    /// How many pixels of the surface a world point covers, across and up.
    Vec2 pixelsPerPoint() const { return {viewport_.width / worldSize_.width, viewport_.height / worldSize_.height}; }
    /// Pixels of the surface to a point of a space that `toWorld` places, along its first axis.
    float pixelsPerPointOf(const Transform& toWorld) const {
        return std::hypot(toWorld.a, toWorld.b) * pixelsPerPoint().x;
    }

    /// Counted since `beginFrame`.
    const RenderStats& stats() const { return stats_; }
    /// With `countLayers` on, the pixels of each texture that was drawn since it was turned on, summed over frames;
    /// turning it on again starts a new count.
    void setCountingLayers(bool countLayers);
    const std::vector<LayerPixels>& layerPixels() const { return layers_; }
    /// While layers are counted, draws each blended call again off the screen over black, over white, and written
    /// over a third colour, to weigh which of its pixels need blending. Slow: for measuring.
    void setWeighingBlends(bool weigh) { weighingBlends_ = weigh; }

    /// Starts a frame on a surface of `surface` pixels and resets the statistics. The surface is cleared to black
    /// before the first draw call, unless the opaque polygons gathered by then cover every pixel of it.
    void beginFrame(Size surface);
    /// Shows the world from (0, 0) to `worldSize` in the given pixels of the surface.
    void setView(const Rect& viewport, Size worldSize);
    /// Draws what has been gathered, after clearing the surface if the frame has not done so yet.
    void flush();
    /// The lower left `width` by `height` pixels of the surface.
    Image readPixels(int width, int height);
    /// Runs `paint` on a cleared off-screen surface of one pixel a point, and returns the result. Usable mid-frame.
    Image renderOffscreen(int width, int height, Color4 background, const std::function<void()>& paint);

private:
    /// The surface cut into 8 by 8 cells, one bit of a mask each: two boxes that overlap share a cell, so where their
    /// masks share no bit they cannot overlap, which spares the search of a run's boxes.
    struct Cells {
        static constexpr int kAcross = 8;
        /// Cells a world point, across and up.
        Vec2 perPoint;

        /// The cells that the box touches, edges included; all of them where the box or the grid is not a number.
        std::uint64_t of(const Rect& box) const;
    };

    /// A run of one material, and the bounds of each of its polygons, against which a later one is checked.
    struct Run {
        Batch batch;
        Ref<Texture> texture;  ///< Keeps the run's texture until it is drawn.
        std::vector<Rect> boxes;
        /// Of each polygon, when it came in the frame and its first vertex.
        std::vector<std::uint32_t> orders;
        std::vector<std::uint16_t> firsts;
        Rect bounds;
        /// The cells that the first `cellsCounted` of its polygons' boxes touch, counted only once a later polygon
        /// is checked against the run, which most never are.
        mutable std::uint64_t cells = 0;
        mutable std::size_t cellsCounted = 0;
        double area = 0;  ///< Of its polygons, in world points.
        /// Whether it holds texts shown texel for pixel, which must stay sampled nearest.
        bool crisp = false;
        /// Outside it, what came later hides the run.
        Rect shown;

        /// The corners of its polygon of that index.
        std::span<const Vertex> polygon(std::size_t index) const;
        /// The cells that its polygons' boxes touch.
        std::uint64_t cellsOf(const Cells& grid) const;
        /// Whether one of its polygons overlaps the box.
        bool covers(const Rect& box, const Cells& grid) const;
        bool overlaps(const Run& other, const Cells& grid) const;
        /// Draws the other's polygons after its own, and leaves the other empty.
        void take(Run& other);
        void clear();
    };

    void addPolygon(const Material& material, std::span<const Vertex> corners, Fill fill = Fill::Unknown);
    /// Gathers a polygon that the clips have cut already, within `box`, sampled nearest where `nearest` allows it.
    void gather(const Material& material, std::span<const Vertex> shown, const Rect& box, Fill fill, bool nearest);
    /// Adds quads of four corners each that no clip cuts and that cannot hide what came before them, looking for
    /// their run once and again only where one of them overlaps what was gathered after it.
    void addWholeQuads(const Material& material, std::span<const Vertex> corners);
    /// Adds an uncut polygon within `box` to the run.
    void append(Run& run, std::span<const Vertex> corners, const Rect& box);
    /// The index of the run that a polygon of `vertexCount` corners within `box` joins, opened for it if need be:
    /// one of its material, sampled nearest or filtered as the polygon may be.
    std::size_t runFor(const Material& material, bool nearest, const Rect& box, std::size_t vertexCount);
    /// Whether the polygon shows its texels one to a pixel, so that sampling it nearest shows what filtering would.
    bool showsTexelForPixel(const Material& material, std::span<const Vertex> shown) const;
    /// Whether two runs of one material are worth drawing with one call where one of them must then be filtered.
    bool worthOneCall(const Run& one, const Run& other) const;
    /// Hides the part of the runs before `at` that the opaque band `box` covers, and tells where run `at` is now.
    std::size_t hideBeneath(const Rect& box, std::size_t at);
    /// The index of a new run drawn after the first `at` open runs and before the others.
    std::size_t openRun(const Material& material, bool nearest, std::size_t at);
    /// Joins two open runs of one material when one of them can move to the other past what it does not overlap.
    bool mergeOnePair();
    /// Closes the open runs without drawing them.
    void discardRuns();
    /// Closes an empty open run, keeping its storage.
    void dropRun(std::size_t at);

    /// Leaves out of the run what the opaque rectangles that came after its polygons hide.
    void leaveOutHidden(Run& run);

    void count(const Run& run);
    /// Adds to the layer what the blended run does to each pixel that it covers.
    void weighBlends(const Run& run, LayerPixels& layer);

    /// Draws what has been gathered, clearing the surface first where the frame must.
    void drawRuns();
    void clearSurface();
    /// Keeps an opaque polygon that writes its pixels whatever lies beneath, while the frame may leave out the clear.
    void keepSolid(std::span<const Vertex> corners, bool upright);
    void dropSolids();
    /// Whether the solid polygons kept, or the upright rectangles among them, cover every pixel of the world shown.
    bool solidsCoverTheWorld();
    /// Whether those of the solid polygons kept that `counts` takes cover every pixel of `area`.
    bool solidsCover(const Rect& area, const std::function<bool(std::size_t)>& counts);
    /// Whether the run holds one large solid polygon alone, and whether the solid polygons after it hide it wholly.
    bool isLoneLargeSolid(const Run& run) const;
    bool liesBeneathLaterSolids(const Run& run);

    GlDevice device_;
    ClipStack clips_;
    Rect viewport_;
    Size worldSize_;
    Cells cells_;
    RenderStats stats_;
    /// The first `openRuns_` are waiting to be drawn, in order; the others keep their storage for the next ones.
    std::vector<Run> runs_;
    std::size_t openRuns_ = 0;
    /// The corners of the quads of one `drawQuads`, placed in the world.
    std::vector<Vertex> placed_;
    /// The large opaque upright rectangles gathered since the last flush, and when each came.
    struct Cover {
        Rect box;
        std::uint32_t order = 0;
        bool cuts = true;  ///< Whether it cuts what it partly covers into strips, or only hides what it wholly covers.
    };
    std::vector<Cover> covers_;
    /// Those of them that overlap the run being drawn.
    std::vector<Cover> nearRun_;
    std::uint32_t polygonsGathered_ = 0;
    /// What is left of a polygon, and the run's batch as it is drawn, kept for the next runs.
    std::vector<Rect> pieces_;
    std::vector<Vertex> spareVertices_;
    std::vector<std::uint16_t> spareIndices_;
    /// What `drawAlike` holds back until it knows how its polygons are sampled: their materials, fills and where
    /// their corners begin, and the corners.
    struct HeldBack {
        Material material;
        Fill fill;
        std::uint32_t first;
    };
    bool holdingBack_ = false;
    bool drawingCrisp_ = false;
    std::vector<HeldBack> heldBack_;
    std::vector<Vertex> heldCorners_;
    bool countingLayers_ = false;
    bool weighingBlends_ = false;
    std::vector<LayerPixels> layers_;
    /// The frame's surface, which waits for its clear until the first draw call.
    Size surface_;
    bool clearPending_ = false;
    /// The corners of the solid polygons gathered before it, and where each polygon's corners begin.
    std::vector<Vec2> solidCorners_;
    std::vector<std::uint32_t> solidFirsts_;
    /// Whether each is an upright rectangle, and how many are.
    std::vector<std::uint8_t> solidUpright_;
    /// When each came in the frame.
    std::vector<std::uint32_t> solidOrders_;
    std::size_t uprightSolids_ = 0;
    /// For the test of the solids' cover: the heights at which their corners lie, and their spans between two.
    std::vector<float> solidHeights_;
    /// Of each solid, the heights of its lowest and highest corners.
    std::vector<Vec2> solidReaches_;
    struct SolidSpan {
        float leftLow, rightLow, leftHigh, rightHigh;
    };
    std::vector<SolidSpan> solidSpans_;
};

}  // namespace engine
