/*
 * Builds textured triangles straight from a font's glyph atlas so many outlined lines of text can
 * be drawn in two calls. Callers measure with glyphLineWidth, append whole lines or single glyphs,
 * then call drawGlyphBatch. Outline glyphs go into one array and fill glyphs into another, so the
 * order of drawing, not the order of adding, puts every outline under every letter. Both arrays
 * are drawn with the font's texture for the batch's size.
 */
#include "game/draw/glyph_batch.h"

namespace {

// One glyph's picture as a text draws it: a pixel of padding round it, and
// an outline glyph moved back by its thickness.
void addQuad(sf::VertexArray& va, const sf::Glyph& g, sf::Vector2f pen, sf::Color colour, float outline) {
    // The same pixel of padding widens both the screen rectangle and the texture rectangle, so the
    // sampled picture keeps its scale.
    constexpr float pad = 1.f;
    // The outline thickness is subtracted on every side, shifting the whole quad up and left by
    // it; fill glyphs pass 0 and are not moved.
    float left = pen.x + g.bounds.left - pad - outline, top = pen.y + g.bounds.top - pad - outline;
    float right = pen.x + g.bounds.left + g.bounds.width + pad - outline;
    float bottom = pen.y + g.bounds.top + g.bounds.height + pad - outline;
    float tx = float(g.textureRect.left) - pad, ty = float(g.textureRect.top) - pad;
    float tr = float(g.textureRect.left + g.textureRect.width) + pad;
    float tb = float(g.textureRect.top + g.textureRect.height) + pad;
    // Two triangles per glyph, left-top/right-top/left-bottom and
    // left-bottom/right-top/right-bottom, each vertex carrying its atlas coordinate in pixels.
    sf::Vertex quad[6] = {{{left, top}, colour, {tx, ty}},    {{right, top}, colour, {tr, ty}},
                          {{left, bottom}, colour, {tx, tb}}, {{left, bottom}, colour, {tx, tb}},
                          {{right, top}, colour, {tr, ty}},   {{right, bottom}, colour, {tr, tb}}};
    for (const sf::Vertex& v : quad) va.append(v);
}

}  // namespace

// Sums the kerning against the previous character plus each advance, blanks included; the first
// character is kerned against 0, and each byte is read as one character.
float glyphLineWidth(const GlyphBatch& batch, const std::string& text) {
    float width = 0.f;
    sf::Uint32 previous = 0;
    for (unsigned char c : text) {
        width += batch.font.getKerning(previous, c, batch.size) + batch.font.getGlyph(c, batch.size, false).advance;
        previous = c;
    }
    return width;
}

void addGlyph(GlyphBatch& batch, sf::Uint32 character, sf::Vector2f pen, sf::Color fill, sf::Color outline) {
    // With zero thickness no outline quads are added, and drawGlyphBatch then skips the empty
    // outline array.
    if (batch.outlineThickness > 0.f)
        addQuad(batch.outlines, batch.font.getGlyph(character, batch.size, false, batch.outlineThickness), pen,
                outline, batch.outlineThickness);
    addQuad(batch.letters, batch.font.getGlyph(character, batch.size, false), pen, fill, 0.f);
}

void addGlyphLine(GlyphBatch& batch, const std::string& text, sf::Vector2f pen, sf::Color fill,
                  sf::Color outline) {
    sf::Uint32 previous = 0;
    for (unsigned char c : text) {
        // Kerning goes on before the glyph and the advance after it, the same steps glyphLineWidth
        // sums, so a line centred by that width stays centred.
        pen.x += batch.font.getKerning(previous, c, batch.size);
        // Blanks have no picture (an outlined one comes out as a stray dot).
        if (c != ' ' && c != '\t') addGlyph(batch, c, pen, fill, outline);
        pen.x += batch.font.getGlyph(c, batch.size, false).advance;
        previous = c;
    }
}

void drawGlyphBatch(const GlyphBatch& batch, sf::RenderTarget& target) {
    // The texture is fetched at draw time, after every getGlyph call made for the batch.
    sf::RenderStates states(&batch.font.getTexture(batch.size));
    // An empty array is skipped, so a batch with no text costs no draw.
    if (batch.outlines.getVertexCount() > 0) target.draw(batch.outlines, states);
    if (batch.letters.getVertexCount() > 0) target.draw(batch.letters, states);
}
