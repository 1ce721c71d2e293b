#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/text/GlyphBitmap.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace engine {

// One font file: FreeType draws its glyphs, HarfBuzz shapes with it.
class FontFace {
public:
    FontFace(FT_LibraryRec_* library, const std::filesystem::path& file, int faceIndex);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool valid() const { return face_ && font_; }
    bool HasGlyph(char32_t c) const;
    // HarfBuzz at its design size: positions are in font units, unitsPerEm() to an em.
    hb_font_t* shaper() const { return font_; }
    float unitsPerEm() const { return unitsPerEm_; }
    // The glyph's coverage at a pixel size, drawn once and kept.
    const GlyphBitmap& Glyph(unsigned glyphIndex, int pixelSize);

private:
    FT_FaceRec_* face_ = nullptr;
    hb_font_t* font_ = nullptr;
    float unitsPerEm_ = 1000;
    std::unordered_map<std::uint64_t, GlyphBitmap> cache_;
};

// The fonts of the game, from Debian's Noto packages (or assets/fonts/ first): Latin and
// Cyrillic, Arabic, Japanese, each regular and bold. A missing font is one warning; text in its
// script is then drawn with whatever font has the letters, or not at all.
class FontSet {
public:
    enum class Script { Latin, Arabic, Japanese };

    static FontSet& Instance();
    // The face for a character: its script's font if it has the letter, else any font that has.
    FontFace* FaceFor(char32_t c, bool bold);
    static Script ScriptOf(char32_t c);

    ~FontSet();

private:
    FontSet();
    FontFace* Load(Script script, bool bold);
    FT_LibraryRec_* library_ = nullptr;
    std::unique_ptr<FontFace> faces_[3][2];
    bool tried_[3][2] = {};
};

}  // namespace engine
