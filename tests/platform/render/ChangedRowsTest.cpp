// Two lists of a frame differ only in the rows that the quads in which they differ cover; lists
// that do not pair up item for item are drawn whole.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "platform/render/ChangedRows.h"

namespace {

using engine::DrawList;
using engine::RowSpan;

// A 100x100 frame with three untextured quads: 10x10 at rows 10..20, 40..50 and 70..80.
DrawList ThreeSquares() {
    DrawList list;
    list.width = list.height = 100;
    for (float y : {10.0f, 40.0f, 70.0f}) {
        engine::TexturedQuad quad;
        quad.origin = {20, y};
        quad.across = {10, 0};
        quad.up = {0, 10};
        list.AddQuad(quad, nullptr, {});
    }
    return list;
}

engine::QuadDraw& Quad(DrawList& list, std::size_t i) { return std::get<engine::QuadDraw>(list.items[i]); }

// Square i moved by (dx, dy), its covered pixels with it, as listing it there gives.
void Move(DrawList& list, std::size_t i, float dx, float dy) {
    engine::TexturedQuad quad = Quad(list, i).quad;
    quad.origin = quad.origin + engine::Vector2{dx, dy};
    DrawList moved;
    moved.width = list.width, moved.height = list.height;
    moved.AddQuad(quad, nullptr, {});
    list.items[i] = moved.items.front();
}

struct Case {
    const char* what;
    std::function<void(DrawList&)> change;
    std::optional<std::vector<RowSpan>> rows;
};

TEST(ChangedRowsTest, AreTheRowsOfTheChangedQuadsBeforeAndAfter) {
    const Case cases[] = {
        {"nothing changed", [](DrawList&) {}, std::vector<RowSpan>{}},
        {"a square moved down within its rows and beyond", [](DrawList& l) { Move(l, 1, 0, -5); },
         std::vector<RowSpan>{{35, 50}}},
        {"a square moved sideways", [](DrawList& l) { Move(l, 1, 30, 0); }, std::vector<RowSpan>{{40, 50}}},
        {"a square moved far: both places", [](DrawList& l) { Move(l, 1, 0, 20); },
         std::vector<RowSpan>{{40, 50}, {60, 70}}},
        {"two squares recoloured", [](DrawList& l) { Quad(l, 0).quad.tint = {1, 0, 0, 1}, Quad(l, 2).quad.tint = {0, 0, 1, 1}; },
         std::vector<RowSpan>{{10, 20}, {70, 80}}},
        {"a square's light changed", [](DrawList& l) { Quad(l, 2).light.lit = true; }, std::vector<RowSpan>{{70, 80}}},
        {"a square left out: the whole frame", [](DrawList& l) { l.items.pop_back(); }, std::nullopt},
        {"a glyph for a square: the whole frame", [](DrawList& l) { l.items[1] = engine::GlyphDraw{}; }, std::nullopt},
        {"another background: the whole frame", [](DrawList& l) { l.background = {1, 1, 1, 1}; }, std::nullopt},
        {"another size: the whole frame", [](DrawList& l) { l.height = 90; }, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawList after = ThreeSquares();
        c.change(after);
        EXPECT_EQ(engine::ChangedRows(ThreeSquares(), after), c.rows);
    }
}

}  // namespace
