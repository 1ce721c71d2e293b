/*
 * Finds a font face that can show a character and renders its glyphs to coverage bitmaps. FaceFor
 * sorts the character into a script, and Load opens that script's file on first need and remembers
 * the outcome; the FontFace then keeps each bitmap it has rendered. The faces share one FreeType
 * library, which has to outlive them. Nothing here takes a lock although lookups change these
 * caches, so calls must not overlap between threads.
 */
#include "platform/text/FontSet.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <cstring>

#include "platform/log/Log.h"

namespace engine {
namespace {
struct FontFiles {
    const char* regular;
    const char* bold;
};
// Load indexes this table by the numeric value of Script, so the rows must stay in that enum's
// order.
constexpr FontFiles kFiles[] = {{"NotoSans-Regular.ttf", "NotoSans-Bold.ttf"},
                                {"NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf"},
                                {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc"}};
// Searched in order, so a font among the game's assets wins over an installed one.
const std::filesystem::path kFolders[] = {std::filesystem::path(TUFTKINS_ASSET_DIR) / "fonts",
                                          "/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto"};

std::filesystem::path FindFontFile(const char* name) {
    for (const auto& folder : kFolders)
        if (std::filesystem::exists(folder / name)) return folder / name;
    return {};
}
}  // namespace

FontFace::FontFace(FT_LibraryRec_* library, const std::filesystem::path& file, int faceIndex) {
    if (FT_New_Face(library, file.c_str(), faceIndex, &face_) != 0) {
        face_ = nullptr;
        return;
    }
    // FreeType and HarfBuzz open the same file and face index, so glyph numbers from one are valid
    // in the other. The font holds its own reference to the face, and the face to the blob, so the
    // local references are released below.
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, faceIndex);
    font_ = hb_font_create(face);
    unitsPerEm_ = static_cast<float>(hb_face_get_upem(face));
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

FontFace::~FontFace() {
    if (font_) hb_font_destroy(font_);
    if (face_) FT_Done_Face(face_);
}

// FreeType returns glyph index 0 for a character the font lacks.
bool FontFace::HasGlyph(char32_t c) const { return face_ && FT_Get_Char_Index(face_, c) != 0; }

const GlyphBitmap& FontFace::Glyph(unsigned glyphIndex, int pixelSize) {
    // The size fills the upper 32 bits and the glyph index the lower, so size 24 with glyph 5
    // cannot meet size 5 with glyph 24.
    const std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | glyphIndex;
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    // The entry is made before rendering, so a glyph that fails stays cached as an empty bitmap
    // and is not tried again. The face must be valid.
    GlyphBitmap& out = cache_[key];
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize));
    if (FT_Load_Glyph(face_, glyphIndex, FT_LOAD_DEFAULT) != 0 || FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) != 0)
        return out;
    const FT_Bitmap& bitmap = face_->glyph->bitmap;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = face_->glyph->bitmap_left;
    out.top = face_->glyph->bitmap_top;
    out.coverage.resize(static_cast<std::size_t>(out.width) * out.height);
    // FreeType's rows may be padded to pitch bytes while coverage is packed at width, so rows are
    // copied one by one. The copy is needed because the next glyph loaded reuses the slot.
    for (int y = 0; y < out.height; ++y)
        std::memcpy(&out.coverage[static_cast<std::size_t>(y) * out.width], bitmap.buffer + y * bitmap.pitch, out.width);
    return out;
}

FontSet& FontSet::Instance() {
    static FontSet fonts;
    return fonts;
}

FontSet::FontSet() {
    if (FT_Init_FreeType(&library_) != 0) {
        library_ = nullptr;
        Log::Warning("FreeType could not start; no text will be drawn");
    }
}

// Members are destroyed only after this body, which would be too late for the faces, so they are
// reset by hand.
FontSet::~FontSet() {
    // The faces belong to the library: they go first.
    for (auto& weights : faces_)
        for (auto& face : weights) face.reset();
    if (library_) FT_Done_FreeType(library_);
}

FontSet::Script FontSet::ScriptOf(char32_t c) {
    // The last two ranges hold presentation forms, so text that ShapeArabic has already changed
    // still gets the Arabic font.
    if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0xFB50 && c <= 0xFDFF) ||
        (c >= 0xFE70 && c <= 0xFEFF))
        return Script::Arabic;
    if ((c >= 0x3000 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF))
        return Script::Japanese;
    return Script::Latin;
}

FontFace* FontSet::Load(Script script, bool bold) {
    const int s = static_cast<int>(script), b = bold ? 1 : 0;
    if (tried_[s][b]) return faces_[s][b].get();
    // Set before the search, so a missing font costs one search and one warning per script and
    // weight.
    tried_[s][b] = true;
    const char* name = bold ? kFiles[s].bold : kFiles[s].regular;
    const auto file = FindFontFile(name);
    if (library_ && !file.empty()) {
        auto face = std::make_unique<FontFace>(library_, file, 0);
        if (face->valid()) faces_[s][b] = std::move(face);
    }
    if (!faces_[s][b]) Log::Warning(std::string("Font not found: ") + name + " (install fonts-noto-core and fonts-noto-cjk)");
    return faces_[s][b].get();
}

FontFace* FontSet::FaceFor(char32_t c, bool bold) {
    const Script own = ScriptOf(c);
    // Having the glyph matters more than the weight: a bold character missing from the bold face
    // comes from the regular one before other scripts are tried.
    for (bool weight : {bold, !bold}) {
        if (FontFace* face = Load(own, weight); face && face->HasGlyph(c)) return face;
    }
    for (Script other : {Script::Latin, Script::Arabic, Script::Japanese})
        if (FontFace* face = Load(other, bold); face && face->HasGlyph(c)) return face;
    // No face tried has the character, so one without it is returned; the result is null when the
    // last Load fails too.
    if (FontFace* face = Load(own, bold)) return face;
    return Load(Script::Latin, false);
}

}  // namespace engine
