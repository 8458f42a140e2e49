/*
 * Lays out an HTML text with litehtml and rebuilds the result as child nodes of the page. The
 * `Painter` is the container litehtml calls back: creating the document asks it for fonts and
 * pictures, and `paint()` runs the layout, sizes the page and has the document drawn, which adds
 * the nodes. A picture that arrives later is stored, and the whole page is painted again. litehtml
 * counts whole CSS pixels down from the top, while nodes count points up from the bottom, so each
 * box is scaled by `kZoom` and flipped on its way.
 */
#include "shell/desktop/views/HtmlPage.h"

#include <cmath>
#include <deque>
#include <map>

#include <curl/curl.h>
#include <litehtml/litehtml.h>

#include "engine/http/HttpClient.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ColorLayer.h"
#include "engine/text/TextNode.h"
#include "platform/SupportPlatform.h"

using namespace engine;

namespace {

/// Design points to a CSS pixel, which makes the screen 480 of them wide, as on a phone.
constexpr float kZoom = 1.5f;
constexpr int kDefaultFontSize = 16;
// In CSS pixels, so the largest text is 96 * 1.5 = 144 points.
constexpr int kLargestFontSize = 96;
// There are two faces for the whole CSS range of weights: 500 is drawn plain, 600 and above bold.
constexpr int kBoldWeight = 600;

/// What the tags mean before a page's own styles apply.
constexpr const char* kBaseStyles = R"(
html, body, div, p, center, blockquote, pre, hr, ul, ol, dl, dt, dd, h1, h2, h3, h4, h5, h6,
section, article, header, footer, nav, main, form { display: block }
head, title, meta, link, style, script, template { display: none }
body { margin: 12px; color: #33261a }
p, ul, ol, dl, pre, blockquote { margin-top: 0.7em; margin-bottom: 0.7em }
h1, h2, h3, h4, h5, h6 { margin-top: 0.8em; margin-bottom: 0.4em }
h1, h2, h3, h4, h5, h6, b, strong, th, dt { font-weight: bold }
h1 { font-size: 1.6em } h2 { font-size: 1.3em } h3 { font-size: 1.1em } small { font-size: 0.85em }
a { color: #1f5c9e } a, u { text-decoration: underline }
center, th, caption { text-align: center }
br { display: inline-block } img { display: inline-block } pre { white-space: pre-wrap }
hr { margin: 8px 0; border-top: 1px solid #b8a47c }
ul, ol, dd, blockquote { padding-left: 28px } li { display: list-item }
ul { list-style-type: disc } ol { list-style-type: decimal }
table { display: table; border-collapse: separate; border-spacing: 2px } caption { display: table-caption }
thead { display: table-header-group } tbody { display: table-row-group } tfoot { display: table-footer-group }
tr { display: table-row } td, th { display: table-cell; padding: 2px; vertical-align: middle }
)";

// Rounds to the nearest pixel, so a length need not survive the way back: 100 points become 67
// pixels, which are 100.5 points.
int toPixels(float points) {
    return static_cast<int>(std::lround(points / kZoom));
}

Color4 toColor(const litehtml::web_color& color) {
    return {color.red, color.green, color.blue, color.alpha};
}

/// The absolute form of a link on the page at `base`. Nothing unless that is an http or https address.
std::optional<std::string> resolveLink(const std::string& base, const std::string& link) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl_url(), curl_url_cleanup);
    // Without a usable base, an absolute link still stands for itself.
    curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0);
    char* text = nullptr;
    // On a handle that already holds an address, curl resolves a relative one against it: `c.html`
    // on a page at `/a/b.html` becomes `/a/c.html`.
    if (curl_url_set(url.get(), CURLUPART_URL, link.c_str(), 0) != CURLUE_OK) return std::nullopt;
    if (curl_url_get(url.get(), CURLUPART_URL, &text, 0) != CURLUE_OK) return std::nullopt;
    // curl allocated the text, so `curl_free` must release it. The result is copied out before
    // that happens.
    const std::unique_ptr<char, void (*)(void*)> resolved(text, curl_free);
    return SupportPlatform::isWebLink(text) ? std::optional<std::string>(text) : std::nullopt;
}

}  // namespace

/// Answers the layout library's questions, and turns what it draws into children of the page.
class HtmlPage::Painter final : public litehtml::document_container {
public:
    // The styles must be in the context before the document is created, as they are applied while
    // it is parsed. Creation already calls back into this object, so it happens in the body, when
    // all members exist. `onResized` is not called for this first layout.
    Painter(HtmlPage& page, const std::string& html, std::string baseUrl, Size view, std::function<void()> onResized)
        : page_(page), baseUrl_(std::move(baseUrl)), view_(view), onResized_(std::move(onResized)) {
        context_.load_master_stylesheet(kBaseStyles);
        document_ = litehtml::document::createFromUTF8(html.c_str(), this, &context_);
        paint();
    }

    std::optional<std::string> linkAt(Vec2 local) const {
        const int x = toPixels(local.x);
        // Node space has its origin at the bottom of the page, litehtml at the top.
        const int y = toPixels(page_.contentSize().height - local.y);
        // Walks outwards from the innermost element, so a tap on bold text inside a link finds the
        // link. The nearest `href` decides, even when it resolves to nothing.
        for (auto element = document_->root()->get_element_by_point(x, y, x, y); element; element = element->parent()) {
            if (const char* href = element->get_attr("href")) return resolveLink(baseUrl_, href);
        }
        return std::nullopt;
    }

private:
    // What a font handle stands for.
    struct Font {
        TextFormat format;
        bool underlined = false;
    };

    // Rebuilds all nodes from the document; run once at the start and again for each picture that
    // arrives.
    void paint() {
        const int width = toPixels(view_.width);
        document_->render(width);
        page_.removeAllChildren();
        // Must follow `render`, which determines the height, and precede `draw`, because `place`
        // measures from the top edge of this size.
        page_.setContentSize({view_.width, std::max(view_.height, document_->height() * kZoom)});
        // The clip is the whole page and not the visible part, so scrolling needs no new drawing.
        const litehtml::position all(0, 0, width, toPixels(page_.contentSize().height));
        document_->draw(0, 0, 0, &all);
    }

    // Puts the node's lower left corner on that of the box. On a page 900 points high, a box at x
    // 10 whose bottom is at 30 lands at (15, 855). The node's size is left to the caller.
    void place(Node* node, const litehtml::position& box) {
        node->setAnchorPoint({0, 0});
        node->setPosition({box.x * kZoom, page_.contentSize().height - box.bottom() * kZoom});
        page_.addChild(node);
    }

    void fill(const litehtml::position& box, const litehtml::web_color& color) {
        if (color.alpha > 0) place(create<ColorLayer>(toColor(color), Size{box.width, box.height} * kZoom), box);
    }

    // Null for an unknown address as well as for a picture that is on its way or has failed.
    Texture* picture(const std::string& source) const {
        const auto found = pictures_.find(source);
        return found == pictures_.end() ? nullptr : found->second.get();
    }

    void onPictureFetched(const std::string& source, const HttpResponse& response) {
        auto image = response.ok() ? Image::decode(response.body) : std::nullopt;
        // The null entry made by `load_image` stays, so a failed picture is not fetched again by
        // this page.
        if (!image) return;
        pictures_[source] = makeRef<Texture>(std::move(*image));
        // Lays out anew, since `get_image_size` now reports the real size. It must come before
        // `onResized_`, whose receiver reads the new content size. That call follows every decoded
        // picture, even one that left the size as it was.
        paint();
        onResized_();
    }

    // Family and slant are ignored, and the metrics are derived from the size alone: 16 gives
    // ascent 16, descent 4, height 20 and x-height 8.
    litehtml::uint_ptr create_font(const char*, int size, int weight, litehtml::font_style, unsigned decoration,
                                   litehtml::font_metrics* metrics) override {
        size = std::clamp(size, 1, kLargestFontSize);
        metrics->ascent = size;
        metrics->descent = size / 4;
        metrics->height = metrics->ascent + metrics->descent;
        metrics->x_height = size / 2;
        // Underlined text needs its spaces drawn too, or the line would break between words.
        metrics->draw_spaces = (decoration & litehtml::font_decoration_underline) != 0;
        const FontStyle style = weight >= kBoldWeight ? FontStyle::Bold : FontStyle::Plain;
        fonts_.push_back({{.fontSize = size * kZoom, .style = style}, metrics->draw_spaces});
        // The index plus one: the first font is 1, and `font()` takes the one off again. A handle
        // of 0 names no font and makes `at` throw.
        return fonts_.size();
    }

    const Font& font(litehtml::uint_ptr handle) const { return fonts_.at(handle - 1); }

    int text_width(const char* text, litehtml::uint_ptr handle) override {
        // A space at the end of a line has no width, and here every space is a line of its own.
        const TextFormat& format = font(handle).format;
        // A size of 16 is 24 points; 24 * 0.28 = 6.72 points, which round to 4 pixels.
        if (std::string_view(text) == " ") return toPixels(format.fontSize * 0.28f);
        // Measures with a temporary node of the same kind and format that `draw_text` places, so
        // that layout and drawing agree.
        return toPixels(makeRef<TextNode>(text, format)->textSize().width);
    }

    void draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr handle, litehtml::web_color color,
                   const litehtml::position& box) override {
        auto* word = create<TextNode>(text, font(handle).format);
        word->setColor(toColor(color).rgb());
        place(word, box);
        // One pixel high, starting two above the bottom: in a box from 0 to 20 it covers 18 to 19.
        if (font(handle).underlined) fill({box.x, box.bottom() - 2, box.width, 1}, color);
    }

    // Every marker that comes here is a filled rectangle, whatever its shape.
    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override {
        fill(marker.pos, marker.color);
    }

    // litehtml draws `img` elements through here as well as backgrounds. The colour goes down
    // first and shows alone until the picture has arrived. The picture is placed once, without
    // repeating.
    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& ground) override {
        fill(ground.clip_box, ground.color);
        Texture* texture = picture(ground.image);
        if (!texture) return;
        const litehtml::size size = ground.image_size;
        auto* sprite = create<Sprite>();
        sprite->setTexture(texture);
        sprite->setContentSize(Size{size.width, size.height} * kZoom);
        place(sprite, {ground.position_x, ground.position_y, size.width, size.height});
    }

    void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& box,
                      bool) override {
        // The styles up to `hidden` draw nothing; all later ones, dotted and dashed included,
        // become a solid strip.
        const auto side = [this](const litehtml::border& border, const litehtml::position& strip) {
            if (border.width > 0 && border.style > litehtml::border_style_hidden) fill(strip, border.color);
        };
        // The strips lie inside the box: with a bottom border of 2, a box from 0 to 40 gets its
        // strip at 38.
        side(borders.top, {box.x, box.y, box.width, borders.top.width});
        side(borders.bottom, {box.x, box.bottom() - borders.bottom.width, box.width, borders.bottom.width});
        side(borders.left, {box.x, box.y, borders.left.width, box.height});
        side(borders.right, {box.right() - borders.right.width, box.y, borders.right.width, box.height});
    }

    void load_image(const char* address, const char*, bool) override {
        const std::string source = address;
        const auto url = resolveLink(baseUrl_, source);
        // The null entry is made before the request goes out, so a picture used twice is fetched
        // once. An address that does not resolve gets no entry.
        if (!url || !pictures_.try_emplace(source).second) return;
        // The guard drops a response that comes after the page is gone, and with it this painter.
        // `source` is kept as written, because `picture` looks it up in that form.
        HttpClient::get().send({*url}, page_.lifetime().guard([this, source](const HttpResponse& response) {
            onPictureFetched(source, response);
        }));
    }

    // Zero until the picture is there. Afterwards one picture pixel counts as one CSS pixel, or
    // 1.5 points.
    void get_image_size(const char* source, const char*, litehtml::size& size) override {
        const Texture* texture = picture(source);
        size.width = texture ? texture->width() : 0;
        size.height = texture ? texture->height() : 0;
    }

    void get_client_rect(litehtml::position& client) const override {
        client = {0, 0, toPixels(view_.width), toPixels(view_.height)};
    }

    void get_media_features(litehtml::media_features& media) const override {
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = toPixels(view_.width);
        media.height = media.device_height = toPixels(view_.height);
    }

    // These are typographic points, 72 to the inch against 96 CSS pixels: 12 become 16, and 10
    // become 13, rounded down.
    int pt_to_px(int points) const override { return points * 4 / 3; }
    int get_default_font_size() const override { return kDefaultFontSize; }
    const char* get_default_font_name() const override { return "sans-serif"; }
    // A relative base is resolved against the current one, which stays if the result is no web
    // address.
    void set_base_url(const char* url) override { baseUrl_ = resolveLink(baseUrl_, url ? url : "").value_or(baseUrl_); }

    // What a view of plain pages can do without.
    void delete_font(litehtml::uint_ptr) override {}
    void set_caption(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void transform_text(std::string&, litehtml::text_transform) override {}
    void import_css(std::string&, const std::string&, std::string&) override {}
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    void get_language(std::string&, std::string&) const override {}
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override {
        // Null leaves the element to litehtml's own classes.
        return nullptr;
    }

    HtmlPage& page_;
    std::string baseUrl_;
    Size view_;
    std::function<void()> onResized_;
    // Entries are never removed, since `delete_font` does nothing, so a handle stays valid as long
    // as the painter.
    std::deque<Font> fonts_;
    /// By the address as the page writes it; null until it has arrived.
    std::map<std::string, Ref<Texture>> pictures_;
    litehtml::context context_;
    // Declared last so that it is destroyed first, while the context and the fonts it refers to
    // still exist.
    litehtml::document::ptr document_;
};

// The layout is complete when this returns, so the content size can be read at once.
HtmlPage::HtmlPage(const std::string& html, const std::string& baseUrl, Size view, std::function<void()> onResized)
    : painter_(std::make_unique<Painter>(*this, html, baseUrl, view, std::move(onResized))) {}

// Defined here because deleting the `Painter` needs its full type.
HtmlPage::~HtmlPage() = default;

std::optional<std::string> HtmlPage::linkAt(Vec2 world) const {
    return painter_->linkAt(convertToNodeSpace(world));
}
