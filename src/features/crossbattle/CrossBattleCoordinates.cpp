#include "features/crossbattle/CrossBattleCoordinates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <utility>

#include "engine/render/Renderer.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/BitmapTextNode.h"

using namespace engine;

namespace {

/// The picture of the words is this wide; the words stand in rows, with clear pixels between them, so that filtering
/// at a word's edge reads nothing of its neighbours, as at a letter's edge in the font.
constexpr float kPictureWidth = 1024;
constexpr float kGap = 2;
/// Around each label in the picture of labels, the texel that filtering at its edge reads, kept clear.
constexpr int kBorder = 1;
/// How far apart two places may lie and still be one: well under a pixel of the font.
constexpr float kSamePlace = 1e-3f;

bool isWhole(float value) {
    return std::abs(value - std::round(value)) < kSamePlace;
}

bool isNear(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) < kSamePlace && std::abs(a.y - b.y) < kSamePlace;
}

Rect boxOf(std::span<const Quad> quads) {
    float left = INFINITY;
    float bottom = INFINITY;
    float right = -INFINITY;
    float top = -INFINITY;
    for (const Quad& quad : quads) {
        for (const Vertex* corner : {&quad.topLeft, &quad.bottomLeft, &quad.topRight, &quad.bottomRight}) {
            left = std::min(left, corner->position.x);
            bottom = std::min(bottom, corner->position.y);
            right = std::max(right, corner->position.x);
            top = std::max(top, corner->position.y);
        }
    }
    return {left, bottom, right - left, top - bottom};
}

/// The part of an image from (x, y), counted from its top left.
Image partOf(const Image& image, int x, int y, int width, int height) {
    Image part(width, height);
    for (int row = 0; row < height; ++row) {
        const auto from = image.row(y + row).subspan(static_cast<std::size_t>(x), static_cast<std::size_t>(width));
        std::ranges::copy(from, part.row(row).begin());
    }
    return part;
}

/// The words of a label, split at its spaces.
std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

}  // namespace

CrossBattleCoordinates::CrossBattleCoordinates(std::string_view fontFile, const std::vector<std::string>& words,
                                               SpriteFrame* room, int labelRows)
    : font_(BitmapFont::load(fontFile)), layout_(makeRef<BitmapTextNode>("", fontFile)) {
    if (!font_) return;
    if (labelRows > 0) {
        labelRows_ = labelRows;
        // A label keeps only the rows and columns that its letters show, with a clear texel around them.
        for (const auto& [character, glyph] : font_->glyphs) {
            const auto letter = font_->picture->quad(glyph.rect, {{}, glyph.rect.size() * (1 / font_->pixelsPerPoint)});
            const auto ink = letter ? inkOf(*letter) : std::nullopt;
            if (ink)
                rowHeight_ =
                    std::max(rowHeight_, static_cast<int>(std::ceil(ink->height * font_->pixelsPerPoint - kSamePlace)));
        }
        freeSpans_.assign(static_cast<std::size_t>(labelRows), {Span{0, kLabelsWidth}});
    }
    // Each word goes where its letters fall on the font's own pixels, so that the picture holds the font's pixels as
    // they are; a word whose letters fall between pixels keeps its letters.
    const float pixels = font_->pixelsPerPoint;
    std::vector<std::pair<std::string, Word>> kept;
    for (const std::string& text : words) {
        if (text.empty() || std::ranges::any_of(kept, [&](const auto& word) { return word.first == text; })) continue;
        layout_->setText(text);
        Word word{.letters = layout_->quads()};
        if (word.letters.empty()) continue;
        word.box = boxOf(word.letters);
        const bool onPixels = std::ranges::all_of(word.letters, [&](const Quad& quad) {
            const Vec2 from = (quad.bottomLeft.position - word.box.origin()) * pixels;
            return isWhole(from.x) && isWhole(from.y);
        });
        const Size size = word.box.size() * pixels;
        if (!onPixels || !isWhole(size.width) || !isWhole(size.height) || size.width + 2 * kGap > kPictureWidth)
            continue;
        word.slot = {0, 0, std::round(size.width), std::round(size.height)};
        kept.emplace_back(text, std::move(word));
    }
    if (kept.empty()) return;
    // In rows of the picture's width, each word to the right of the last.
    const auto arrange = [&kept](float width) {
        Vec2 pen{kGap, kGap};
        float rowHeight = 0;
        for (auto& [text, word] : kept) {
            if (pen.x + word.slot.width + kGap > width) pen = {kGap, pen.y + rowHeight + kGap};
            word.slot.x = pen.x;
            word.slot.y = pen.y;
            rowHeight = std::max(rowHeight, word.slot.height);
            pen.x += word.slot.width + kGap;
        }
        return Size{width, std::ceil(pen.y + rowHeight + kGap)};
    };
    const bool roomInSheet =
        room && room->texture() == font_->picture->texture() && std::ranges::all_of(kept, [room](const auto& word) {
            return word.second.slot.width + 2 * kGap <= room->rect().width;
        });
    if (roomInSheet) {
        wordsSize_ = arrange(room->rect().width);
        if (wordsSize_.height <= room->rect().height) room_ = room;
    }
    if (!room_) wordsSize_ = arrange(kPictureWidth);
    for (auto& [text, word] : kept) words_.emplace(text, std::move(word));
}

void CrossBattleCoordinates::add(int tileId, std::string_view text, Vec2 centre) {
    if (labels_.contains(tileId)) return;
    layout_->setText(text);
    const Size size = layout_->contentSize();
    // A label is centred on its place, as a text node anchored at its middle would be.
    const Vec2 corner = centre - Vec2{size.width / 2, size.height / 2};
    const Transform toLayer = Transform::translation(corner);
    Label& label = labels_[tileId];
    label.box = {corner, size};
    std::vector<Quad> letters;
    letters.reserve(layout_->quads().size());
    for (const Quad& quad : layout_->quads()) letters.push_back(quad.transformed(toLayer));
    std::ranges::copy_if(letters, std::back_inserter(label.spelt),
                         [this](const Quad& letter) { return !isClear(letter); });
    if (labelRows_ > 0) findSlot(label, layout_->quads(), corner);
    if (words_.empty()) {
        label.letters = label.spelt;
        stale_ = true;
        return;
    }
    // The letters come word by word, with those of a space, if it has any, between them.
    layout_->setText(" ");
    const std::size_t spaceLetters = layout_->quads().size();
    std::size_t at = 0;
    bool first = true;
    for (const std::string_view text : wordsOf(text)) {
        if (!std::exchange(first, false)) {
            const std::size_t end = std::min(at + spaceLetters, letters.size());
            label.letters.insert(label.letters.end(), letters.begin() + at, letters.begin() + end);
            at = end;
        }
        const auto known = words_.find(std::string(text));
        std::size_t count = 0;
        if (known != words_.end()) {
            count = known->second.letters.size();
        } else {
            layout_->setText(text);
            count = layout_->quads().size();
        }
        const std::size_t end = std::min(at + count, letters.size());
        const std::span<const Quad> spelt = std::span(letters).subspan(at, end - at);
        const auto whole = known != words_.end() ? asWord(known->second, spelt) : std::nullopt;
        if (whole) {
            label.words.push_back(*whole);
        } else {
            label.letters.insert(label.letters.end(), spelt.begin(), spelt.end());
        }
        at = end;
    }
    label.letters.insert(label.letters.end(), letters.begin() + at, letters.end());
    std::erase_if(label.letters, [this](const Quad& letter) { return isClear(letter); });
    stale_ = true;
}

void CrossBattleCoordinates::findSlot(Label& label, std::span<const Quad> letters, Vec2 corner) {
    std::ranges::copy_if(letters, std::back_inserter(label.shape),
                         [this](const Quad& letter) { return !isClear(letter); });
    if (label.shape.empty()) return;
    std::optional<Rect> shown;
    for (const Quad& letter : label.shape) {
        const auto ink = inkOf(letter);
        if (!ink) continue;
        if (!shown) {
            shown = ink;
            continue;
        }
        const float left = std::min(shown->x, ink->x);
        const float bottom = std::min(shown->y, ink->y);
        shown = Rect{left, bottom, std::max(shown->maxX(), ink->maxX()) - left,
                     std::max(shown->maxY(), ink->maxY()) - bottom};
    }
    if (!shown) {
        label.shape.clear();
        return;
    }
    // As with the words, the label's letters must fall on the font's own pixels for the picture to hold them as they
    // are.
    const float pixels = font_->pixelsPerPoint;
    label.shapeBox = *shown;
    const bool onPixels = std::ranges::all_of(label.shape, [&](const Quad& quad) {
        const Vec2 from = (quad.bottomLeft.position - label.shapeBox.origin()) * pixels;
        return isWhole(from.x) && isWhole(from.y);
    });
    const Size size = label.shapeBox.size() * pixels;
    const int width = static_cast<int>(std::round(size.width));
    const int height = static_cast<int>(std::round(size.height));
    const int needed = width + 2 * kBorder;
    if (!onPixels || !isWhole(size.width) || !isWhole(size.height) || height > rowHeight_ || needed > kLabelsWidth) {
        label.shape.clear();
        return;
    }
    // The first free stretch, row by row, that the label fits; it takes the stretch's left end.
    for (std::size_t row = 0; row < freeSpans_.size() && !label.slot; ++row) {
        auto& spans = freeSpans_[row];
        const auto free = std::ranges::find_if(spans, [needed](const Span& span) { return span.width >= needed; });
        if (free == spans.end()) continue;
        label.slot =
            Rect{static_cast<float>(free->x), static_cast<float>(static_cast<int>(row) * (rowHeight_ + 2 * kBorder)),
                 static_cast<float>(needed), static_cast<float>(rowHeight_ + 2 * kBorder)};
        free->x += needed;
        free->width -= needed;
        if (free->width == 0) spans.erase(free);
    }
    if (!label.slot) {
        label.shape.clear();
        return;
    }
    const Size picture{static_cast<float>(kLabelsWidth), static_cast<float>(labelRows_ * (rowHeight_ + 2 * kBorder))};
    // The quad reaches half a texel beyond what the label shows, which takes in every pixel that filtering lets its
    // letters reach; so it reads the clear texel around the label, and nothing of whatever lies beyond its slot.
    const float inset = kBorder - 0.5f;
    const Rect uv{(label.slot->x + inset) / picture.width, (label.slot->y + inset) / picture.height,
                  static_cast<float>(width + 1) / picture.width, static_cast<float>(height + 1) / picture.height};
    const float half = 0.5f / pixels;
    label.whole = Quad::of(
        {corner + label.shapeBox.origin() - Vec2{half, half}, label.shapeBox.size() + Size{2 * half, 2 * half}}, uv);
    labelsToPaint_ = true;
}

void CrossBattleCoordinates::release(const Label& label) {
    if (!label.slot) return;
    const int row = static_cast<int>(label.slot->y) / (rowHeight_ + 2 * kBorder);
    auto& spans = freeSpans_[static_cast<std::size_t>(row)];
    const Span freed{static_cast<int>(label.slot->x), static_cast<int>(label.slot->width)};
    // Kept in order along the row, a freed stretch joins the free ones it meets.
    auto at = std::ranges::find_if(spans, [&](const Span& span) { return span.x > freed.x; });
    at = spans.insert(at, freed);
    if (const auto next = std::next(at); next != spans.end() && at->x + at->width == next->x) {
        at->width += next->width;
        spans.erase(next);
    }
    if (at != spans.begin()) {
        if (const auto before = std::prev(at); before->x + before->width == at->x) {
            before->width += at->width;
            spans.erase(at);
        }
    }
}

bool CrossBattleCoordinates::isClear(const Quad& letter) const {
    const Texture* picture = font_->picture->texture();
    if (!picture) return false;
    // A font has few letters, and reading the sheet's pixels is dear, so each letter's picture is read once.
    const std::array texels{letter.topLeft.uv, letter.bottomRight.uv};
    const auto known = std::ranges::find(clearLetters_, texels, &std::pair<std::array<Vec2, 2>, bool>::first);
    if (known != clearLetters_.end()) return known->second;
    // With the texel beyond each edge, which filtering reads.
    const float left = std::min(letter.topLeft.uv.x, letter.bottomRight.uv.x) * static_cast<float>(picture->width());
    const float top = std::min(letter.topLeft.uv.y, letter.bottomRight.uv.y) * static_cast<float>(picture->height());
    const float right = std::max(letter.topLeft.uv.x, letter.bottomRight.uv.x) * static_cast<float>(picture->width());
    const float bottom = std::max(letter.topLeft.uv.y, letter.bottomRight.uv.y) * static_cast<float>(picture->height());
    const Rect part{std::floor(left) - 1, std::floor(top) - 1, std::ceil(right) - std::floor(left) + 2,
                    std::ceil(bottom) - std::floor(top) + 2};
    return clearLetters_.emplace_back(texels, picture->isClearWithin(part)).second;
}

std::optional<Rect> CrossBattleCoordinates::inkOf(const Quad& letter) const {
    const Texture* picture = font_->picture->texture();
    if (!picture) return std::nullopt;
    const Vec2 from{std::min(letter.topLeft.uv.x, letter.bottomRight.uv.x) * static_cast<float>(picture->width()),
                    std::min(letter.topLeft.uv.y, letter.bottomRight.uv.y) * static_cast<float>(picture->height())};
    const Vec2 to{std::max(letter.topLeft.uv.x, letter.bottomRight.uv.x) * static_cast<float>(picture->width()),
                  std::max(letter.topLeft.uv.y, letter.bottomRight.uv.y) * static_cast<float>(picture->height())};
    const int left = static_cast<int>(std::round(from.x));
    const int top = static_cast<int>(std::round(from.y));
    const int right = static_cast<int>(std::round(to.x));
    const int bottom = static_cast<int>(std::round(to.y));
    if (right <= left || bottom <= top) return std::nullopt;
    const std::array texels{letter.topLeft.uv, letter.bottomRight.uv};
    auto known = std::ranges::find(letterInks_, texels, &decltype(letterInks_)::value_type::first);
    if (known == letterInks_.end()) {
        int inkLeft = right;
        int inkTop = bottom;
        int inkRight = left;
        int inkBottom = top;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                if (picture->alphaAt(x, y) == 0) continue;
                inkLeft = std::min(inkLeft, x);
                inkTop = std::min(inkTop, y);
                inkRight = std::max(inkRight, x + 1);
                inkBottom = std::max(inkBottom, y + 1);
            }
        }
        std::optional<Rect> ink;
        if (inkRight > inkLeft) {
            ink = Rect{static_cast<float>(inkLeft - left), static_cast<float>(inkTop - top),
                       static_cast<float>(inkRight - inkLeft), static_cast<float>(inkBottom - inkTop)};
        }
        known = letterInks_.insert(letterInks_.end(), {texels, ink});
    }
    if (!known->second) return std::nullopt;
    // From the letter's texels to where it stands, its top left first.
    const Rect& ink = *known->second;
    const float shownLeft = std::min(letter.topLeft.position.x, letter.bottomRight.position.x);
    const float shownTop = std::max(letter.topLeft.position.y, letter.bottomRight.position.y);
    const float perTexel = (std::max(letter.topLeft.position.x, letter.bottomRight.position.x) - shownLeft) /
                           static_cast<float>(right - left);
    return Rect{shownLeft + ink.x * perTexel, shownTop - ink.maxY() * perTexel, ink.width * perTexel,
                ink.height * perTexel};
}

std::optional<Quad> CrossBattleCoordinates::asWord(const Word& word, std::span<const Quad> letters) const {
    if (letters.size() != word.letters.size()) return std::nullopt;
    const Vec2 offset = letters.front().bottomLeft.position - word.letters.front().bottomLeft.position;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const Quad& own = word.letters[i];
        const Quad& shown = letters[i];
        for (const auto corner : {&Quad::topLeft, &Quad::bottomLeft, &Quad::topRight, &Quad::bottomRight}) {
            if (!isNear((own.*corner).position + offset, (shown.*corner).position) ||
                !isNear((own.*corner).uv, (shown.*corner).uv))
                return std::nullopt;
        }
    }
    // In the font's sheet, the picture of the words starts at its room's corner.
    const Vec2 corner = room_ ? room_->rect().origin() : Vec2{};
    const Size texture = room_ ? room_->texture()->size() : wordsSize_;
    const Rect uv{(corner.x + word.slot.x) / texture.width, (corner.y + word.slot.y) / texture.height,
                  word.slot.width / texture.width, word.slot.height / texture.height};
    return Quad::of({word.box.origin() + offset, word.box.size()}, uv);
}

void CrossBattleCoordinates::remove(int tileId) {
    const auto found = labels_.find(tileId);
    if (found == labels_.end()) return;
    release(found->second);
    labels_.erase(found);
    stale_ = true;
}

void CrossBattleCoordinates::clear() {
    labels_.clear();
    if (labelRows_ > 0) freeSpans_.assign(static_cast<std::size_t>(labelRows_), {Span{0, kLabelsWidth}});
    stale_ = true;
}

std::size_t CrossBattleCoordinates::letterQuadCount() const {
    std::size_t count = 0;
    for (const auto& [tileId, label] : labels_) {
        if (!showsWhole(label)) count += wordsFailed_ ? label.spelt.size() : label.letters.size();
    }
    return count;
}

std::size_t CrossBattleCoordinates::wordQuadCount() const {
    std::size_t count = 0;
    if (wordsFailed_) return 0;
    for (const auto& [tileId, label] : labels_) count += showsWhole(label) ? 0 : label.words.size();
    return count;
}

std::size_t CrossBattleCoordinates::labelQuadCount() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(labels_, [this](const auto& entry) { return showsWhole(entry.second); }));
}

void CrossBattleCoordinates::place(Color4 color) {
    letters_.clear();
    wordQuads_.clear();
    wholes_.clear();
    placed_.clear();
    for (const auto& [tileId, label] : labels_) {
        if (showsWhole(label)) {
            wholes_.emplace_back(label.whole).setColor(color);
        } else {
            for (const Quad& quad : wordsFailed_ ? label.spelt : label.letters)
                letters_.emplace_back(quad).setColor(color);
            if (!wordsFailed_) {
                for (const Quad& quad : label.words) wordQuads_.emplace_back(quad).setColor(color);
            }
        }
        placed_.push_back({label.box, letters_.size(), wordQuads_.size(), wholes_.size()});
    }
    placedColor_ = color;
    stale_ = false;
}

void CrossBattleCoordinates::paintWords(Renderer& renderer) {
    // Drawn white and opaque, a word takes the label's colour from its quad as the letters do.
    const Material look = material(font_->picture->texture());
    const float pixels = font_->pixelsPerPoint;
    const Image picture = renderer.renderOffscreen(
        static_cast<int>(std::ceil(wordsSize_.width)), static_cast<int>(std::ceil(wordsSize_.height)), kTransparent,
        [&] {
            for (const auto& [text, word] : words_) {
                // The picture's rows count down from its top, the surface's up from its bottom.
                const Vec2 at{word.slot.x, wordsSize_.height - word.slot.maxY()};
                const Transform toSlot = Transform::translation(at) * Transform::scaling(pixels, pixels) *
                                         Transform::translation(-word.box.origin());
                std::vector<Quad> letters = word.letters;
                for (Quad& quad : letters) quad.setColor(Color4(kWhite));
                renderer.drawQuads(look, letters, toSlot);
            }
        });
    if (picture.size().empty()) {
        wordsFailed_ = true;
        stale_ = true;
        return;
    }
    if (room_) {
        const Rect& place = room_->rect();
        room_->texture()->update(static_cast<int>(place.x), static_cast<int>(place.y), picture);
        wordsPicture_ = room_->texture();
        return;
    }
    wordsPicture_ = makeRef<Texture>(picture);
    wordsPicture_->setName("coordinates' words");
}

void CrossBattleCoordinates::paintLabels(Renderer& renderer) {
    labelsToPaint_ = false;
    // Only the rows that hold a label still to be drawn are drawn, one under the other, each label where it stands in
    // its row; each label's slot then goes into the picture on its own, leaving its neighbours as they are.
    const int rowPitch = rowHeight_ + 2 * kBorder;
    std::vector<int> rows;
    for (const auto& [tileId, label] : labels_) {
        if (label.slot && !label.drawn) rows.push_back(static_cast<int>(label.slot->y) / rowPitch);
    }
    if (rows.empty()) return;
    std::ranges::sort(rows);
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    const auto bandOf = [&rows, rowPitch](const Rect& slot) {
        return static_cast<int>(std::ranges::lower_bound(rows, static_cast<int>(slot.y) / rowPitch) - rows.begin());
    };
    const int height = static_cast<int>(rows.size()) * rowPitch;
    // Drawn white and opaque, a label takes its colour from its quad as the letters do.
    const Material look = material(font_->picture->texture());
    const float pixels = font_->pixelsPerPoint;
    std::vector<Quad> letters;
    const Image drawn = renderer.renderOffscreen(kLabelsWidth, height, kTransparent, [&] {
        for (const auto& [tileId, label] : labels_) {
            if (!label.slot || label.drawn) continue;
            // The picture's rows count down from its top, the surface's up from its bottom.
            const float top = static_cast<float>(bandOf(*label.slot) * rowPitch + kBorder);
            const Vec2 at{label.slot->x + kBorder, static_cast<float>(height) - top - label.shapeBox.height * pixels};
            const Transform toSlot = Transform::translation(at) * Transform::scaling(pixels, pixels) *
                                     Transform::translation(-label.shapeBox.origin());
            letters = label.shape;
            for (Quad& quad : letters) quad.setColor(Color4(kWhite));
            renderer.drawQuads(look, letters, toSlot);
        }
    });
    stale_ = true;
    if (drawn.size().empty()) {
        labelsFailed_ = true;
        return;
    }
    if (!labelsPicture_) {
        labelsPicture_ = makeRef<Texture>(Image(kLabelsWidth, labelRows_ * rowPitch));
        labelsPicture_->setName("coordinates' labels");
    }
    for (auto& [tileId, label] : labels_) {
        if (!label.slot || label.drawn) continue;
        const Rect& slot = *label.slot;
        labelsPicture_->update(
            static_cast<int>(slot.x), static_cast<int>(slot.y),
            partOf(drawn, static_cast<int>(slot.x), bandOf(slot) * rowPitch, static_cast<int>(slot.width), rowPitch));
        label.drawn = true;
    }
}

void CrossBattleCoordinates::draw(Renderer& renderer, const Transform& toWorld) {
    if (!font_ || labels_.empty()) return;
    if (!words_.empty() && !wordsPicture_ && !wordsFailed_) paintWords(renderer);
    if (labelsToPaint_ && !labelsFailed_) paintLabels(renderer);
    const Color4 color = displayedColor().premultiplied();
    if (stale_ || color != placedColor_) place(color);
    const Material lettersLook = material(font_->picture->texture());
    const Material wordsLook = material(wordsPicture_.get());
    const Material labelsLook = material(labelsPicture_.get());
    // The labels in view lie in rows; each run of them goes to the renderer as it is kept.
    const auto drawRun = [&](std::size_t from, const Placed* last) {
        const std::size_t lettersFrom = from == 0 ? 0 : placed_[from - 1].lettersEnd;
        const std::size_t wordsFrom = from == 0 ? 0 : placed_[from - 1].wordsEnd;
        const std::size_t wholesFrom = from == 0 ? 0 : placed_[from - 1].wholesEnd;
        if (last->wholesEnd > wholesFrom)
            renderer.drawQuads(labelsLook, std::span(wholes_).subspan(wholesFrom, last->wholesEnd - wholesFrom),
                               toWorld);
        if (last->wordsEnd > wordsFrom)
            renderer.drawQuads(wordsLook, std::span(wordQuads_).subspan(wordsFrom, last->wordsEnd - wordsFrom),
                               toWorld);
        if (last->lettersEnd > lettersFrom)
            renderer.drawQuads(lettersLook, std::span(letters_).subspan(lettersFrom, last->lettersEnd - lettersFrom),
                               toWorld);
    };
    std::size_t begin = 0;
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        if (renderer.isVisible(placed_[i].box, toWorld)) continue;
        if (begin < i) drawRun(begin, &placed_[i - 1]);
        begin = i + 1;
    }
    if (begin < placed_.size()) drawRun(begin, &placed_.back());
}
