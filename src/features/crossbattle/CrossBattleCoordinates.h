#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Quad.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {
class BitmapTextNode;
struct BitmapFont;
}  // namespace engine

/// The coordinates of the tiles in view as one node: each label's letters are laid out once, where the label stands,
/// and a frame draws the labels that reach into the screen, each row of them straight from where they are kept.
/// Given rows for them, whole labels are drawn, at the font's own pixels, into a picture of labels as they come: each
/// takes a slot of a row as tall as the font's tallest letter shows, just as wide as what its own letters show, which
/// it gives back when it goes, and is then drawn as one quad of that picture, with the pixels of its letters. A label
/// that finds no slot, or whose letters fall between the font's pixels, is drawn as its words where they were given
/// first ("(20," and "20)"): each of them is drawn once, at the font's own pixels, into a picture of the words, and a
/// label shows each such word as one quad of that picture in place of a quad for each letter, with the same pixels. A
/// word not given, or one whose letters stand otherwise within a label, keeps its letters; a letter that shows nothing,
/// such as a space, is left out. The picture of the words is drawn into `room`, a clear part of the font's own sheet,
/// where they fit it: the words and the letters are then one texture, and the labels cost no draw call of their own.
/// Elsewhere it is a texture of its own.
class CrossBattleCoordinates : public engine::Node {
public:
    /// The picture of labels is `kLabelsWidth` pixels wide and `labelRows` rows tall; with no rows there is none.
    explicit CrossBattleCoordinates(std::string_view fontFile, const std::vector<std::string>& words = {},
                                    engine::SpriteFrame* room = nullptr, int labelRows = 0);

    static constexpr int kLabelsWidth = 1024;

    /// A label of `text` centred on `centre`, unless the tile has one already.
    void add(int tileId, std::string_view text, engine::Vec2 centre);
    void remove(int tileId);
    void clear();
    bool contains(int tileId) const { return labels_.contains(tileId); }
    std::size_t size() const { return labels_.size(); }
    /// Removes the labels of the tiles for which `keep` is false.
    template <class Keep>
    void keepOnly(Keep keep) {
        const auto erased = std::erase_if(labels_, [&](const auto& entry) {
            if (keep(entry.first)) return false;
            release(entry.second);
            return true;
        });
        if (erased > 0) stale_ = true;
    }
    /// How many quads the labels hand over when all of them are drawn: of letters, of whole words, and of whole labels.
    std::size_t letterQuadCount() const;
    std::size_t wordQuadCount() const;
    std::size_t labelQuadCount() const;
    /// Where the words are drawn from once they have been drawn: the font's sheet, or a texture of their own.
    const engine::Texture* wordsTexture() const { return wordsPicture_.get(); }
    /// The picture of labels, once a label has been drawn into it.
    const engine::Texture* labelsTexture() const { return labelsPicture_.get(); }

    void draw(engine::Renderer& renderer, const engine::Transform& toWorld) override;

private:
    struct Label {
        engine::Rect box;
        std::vector<engine::Quad> letters;
        std::vector<engine::Quad> words;
        /// Every letter that shows, for when the picture of the words cannot be made.
        std::vector<engine::Quad> spelt;
        /// Where the label has a slot in the picture of labels: its letters that show as laid out from the pen at
        /// (0, 0) and the box of what they show, the slot in the picture's pixels from its top left with the clear
        /// texel around the label, and its quad of the picture, which takes in that texel.
        std::vector<engine::Quad> shape;
        engine::Rect shapeBox;
        std::optional<engine::Rect> slot;
        engine::Quad whole;
        /// Whether it has been drawn into its slot.
        bool drawn = false;
    };
    /// A label's place among the quads drawn.
    struct Placed {
        engine::Rect box;
        std::size_t lettersEnd;
        std::size_t wordsEnd;
        std::size_t wholesEnd;
    };
    /// A free stretch of a row of the picture of labels, in its pixels.
    struct Span {
        int x;
        int width;
    };
    /// A word as laid out from the pen at (0, 0): its letters, and where it stands in the picture of the words.
    struct Word {
        std::vector<engine::Quad> letters;
        engine::Rect box;
        /// In the picture's pixels, from its top left.
        engine::Rect slot;
    };

    /// Lays the labels' quads end to end in the labels' order, in `color`.
    void place(engine::Color4 color);
    /// Whether a letter's picture is wholly clear, as a space's is, so that it shows nothing.
    bool isClear(const engine::Quad& letter) const;
    /// The part of a letter, where it stands, that is not clear; nothing for a clear one.
    std::optional<engine::Rect> inkOf(const engine::Quad& letter) const;
    /// Draws the words into their picture.
    void paintWords(engine::Renderer& renderer);
    /// Finds the label a slot in the picture of labels, if its letters stand on the font's pixels and a row has room.
    void findSlot(Label& label, std::span<const engine::Quad> letters, engine::Vec2 corner);
    /// Gives the label's slot back to its row.
    void release(const Label& label);
    /// Draws the labels that have a slot and are not yet drawn into it.
    void paintLabels(engine::Renderer& renderer);
    bool showsWhole(const Label& label) const { return label.slot && !labelsFailed_; }
    /// The quad of the word that the label's letters from `first` on spell, if they stand as the word's own do.
    std::optional<engine::Quad> asWord(const Word& word, std::span<const engine::Quad> letters) const;

    std::shared_ptr<const engine::BitmapFont> font_;
    /// Lays out each new label's letters.
    engine::Ref<engine::BitmapTextNode> layout_;
    std::map<int, Label> labels_;
    std::unordered_map<std::string, Word> words_;
    engine::Size wordsSize_;
    /// The room in the font's sheet that the words fit, if they are drawn there.
    engine::Ref<engine::SpriteFrame> room_;
    engine::Ref<engine::Texture> wordsPicture_;
    /// The picture of labels: its rows, each as tall as what the font's tallest letter shows and a clear texel above
    /// and below, and what is free in each of them.
    int labelRows_ = 0;
    int rowHeight_ = 0;
    std::vector<std::vector<Span>> freeSpans_;
    engine::Ref<engine::Texture> labelsPicture_;
    /// Whether a label has been given a slot since the labels were last drawn into the picture.
    bool labelsToPaint_ = false;
    /// Whether drawing into the picture of labels failed, so that the labels show their words.
    bool labelsFailed_ = false;
    std::vector<engine::Quad> letters_;
    std::vector<engine::Quad> wordQuads_;
    std::vector<engine::Quad> wholes_;
    std::vector<Placed> placed_;
    engine::Color4 placedColor_;
    /// Whether each letter's picture, by its texels' corners, is wholly clear, as found so far.
    mutable std::vector<std::pair<std::array<engine::Vec2, 2>, bool>> clearLetters_;
    /// The part of each letter's picture that is not clear, in its texels from its top left, as found so far.
    mutable std::vector<std::pair<std::array<engine::Vec2, 2>, std::optional<engine::Rect>>> letterInks_;
    /// Whether drawing the picture of the words failed, so that the labels show their letters.
    bool wordsFailed_ = false;
    /// Whether the labels have changed since they were placed.
    bool stale_ = true;
};
